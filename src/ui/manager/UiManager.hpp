#pragma once

#include "engine/scene/Bound.hpp"
#include "world/PartSet.hpp"

#include <cstdint>

namespace solvarin {

class CaptchaManager;
class DiscipleList;
class HudLinks;
class InvitationPrompts;
class PopupCatalogue;
class PopupRegistry;
class RedDotList;
class UiCatalogues;
class UiHub;
struct PlayerProperties;

/// The page of the missions tab that is on show: main, side, hidden or daily.
enum class Enum_StateUINhiemVu : std::int32_t { NV_CHINH, NV_PHU, NV_AN, NV_NGAY };

/// Whose equipment or collection is meant: the master's or the disciple's.
enum class TypeBST : std::int32_t { BST_SUPHU = 1, BST_DETU = 2 };

/// The root of the in-game interface. Like `GameManager`, it owns parts that are made on first use.
class UiManager final : public Component {
public:
    /// Builds the HUD and opens the first popups, once the local character exists.
    void Init();

    UiHub& Hub();
    PopupCatalogue& Popups();
    /// The same popups, for the generic opening: `Screens().Open<PopupKhuVuc>()`, `Screens().CloseAllPopup()`.
    PopupRegistry& Screens();
    HudLinks& Hud();
    InvitationPrompts& Prompts();
    UiCatalogues& Catalogues();
    RedDotList& RedDots();
    DiscipleList& Disciples();
    CaptchaManager& GetCaptChaManager();

    /// The selected player, or null when the target is no player.
    const PlayerProperties* GetInforTarget() const;

    /// The scene's layers, from back to front.
    Node& GetCanvasInfo() const { return *canvasInfo; }
    Node& GetCanvasInfoFreze() const { return *panelCanvasInfoFreze; }
    Node& GetPopupLayer() const { return *panelUiInGame; }

    /// Whether `Init` opens the prompt for the second-level password.
    bool GetCheckPassLv2() const { return _checkPassLv2; }
    void SetCheckPassLv2(bool check) { _checkPassLv2 = check; }

    Enum_StateUINhiemVu GetStateUINhiemVu() const { return _stateUINhiemVuNow; }
    void SetStateUINV(Enum_StateUINhiemVu state) { _stateUINhiemVuNow = state; }

    /// The local character's id, as the chat tells its own lines by it; set at every map join.
    std::int64_t GetMyId() const { return myplayerId; }
    void SetMyID(std::int64_t id) { myplayerId = id; }

    /// For whom the bag page was last shown.
    TypeBST GetStateBST() const { return _stateBST; }
    void SetStateBST(TypeBST state) { _stateBST = state; }

private:
    void SubscribeToWorld();
    void OpenFirstPopups();

    template <class T>
    T& Part() {
        return _parts.Get<T>(*this);
    }

    Bound<Node> canvasInfo{this, "canvasInfo"};
    Bound<Node> panelCanvasInfoFreze{this, "panelCanvasInfoFreze"};
    Bound<Node> panelUiInGame{this, "panelUiInGame"};
    Enum_StateUINhiemVu _stateUINhiemVuNow = Enum_StateUINhiemVu::NV_CHINH;
    TypeBST _stateBST{};
    std::int64_t myplayerId = 0;
    bool _checkPassLv2 = false;
    PartSet _parts;
};

/// The running world's interface. Throws outside the world scene.
UiManager& Ui();

} // namespace solvarin

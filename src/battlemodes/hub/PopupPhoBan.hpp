#pragma once

#include "battlemodes/model/PhoBanPanelData.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/TabHost.hpp"
#include "world/TypeBattle.hpp"

#include <optional>
#include <span>
#include <string_view>

namespace solvarin {

class PhoBanTab;

/// The battle-mode hub: one header for each mode down the side, and the mode's tab beside them. It holds no rule of
/// its own: it makes the tabs on first use, switches between them and hands each state from the server to the tab
/// of the mode chosen last.
class PopupPhoBan final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupPhoBan", "UI/Popup/PhoBan/PopupPhoBan"};

    /// The time tower, where every opening lands.
    static constexpr int FirstHeader = 0;

    struct Header {
        std::string_view caption;
        PopupRow tab;
        /// The mode that the header makes current; the boss hunts, whose tabs hear their own news, leave it.
        std::optional<TypeBattle> mode;
        /// The tab serves several modes and is told which.
        bool toldMode = false;
    };
    static std::span<const Header> Headers();

    void Init(UiManager& ui) override;
    /// Always lands on the time tower, which asks for its state again.
    void Show() override;
    void Dispose() override;

    /// A header's tap: closes the tab that is open and opens the header's.
    void OnClickHeader(int header);

    /// Hands one state to the tab of the current mode. A state that names another mode is an answer to a header left
    /// behind, and is dropped.
    void ActionHandle(const PhoBanPanelData& payload);

    /// The mode of the last header that has one; none before the first.
    TypeBattle ActionState() const { return phoBanActionState; }
    /// The tab of a header, made if need be; null while this client lacks it.
    PhoBanTab* GetTab(int header);
    TabHost& Tabs() const { return *tabholder; }

protected:
    void OnOpen() override;

private:
    void OpenHeader(int header);

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Node> headerBar{this, "headerBar"};
    Bound<TabHost> tabholder{this, "tabholder"};
    TypeBattle phoBanActionState{};
};

} // namespace solvarin

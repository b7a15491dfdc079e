#pragma once

#include "core/catalogues/DragonWishCatalogue.hpp"
#include "core/catalogues/LazyCatalogue.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/CountdownLabel.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

/// The summoner's wishes: the dragon's offers, shown after it has risen, one button each. A choice goes to the
/// server, which grants it, and closes the popup; the countdown only shows how long the dragon waits.
class PopupUocRongThan final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupUocRongThan", "UI/Popup/Npc/PopupUocRongThan"};
    static constexpr std::string_view WishTemplate = "UI/Popup/Npc/WishButton";
    static constexpr std::int64_t PanelDelayMs = 2350;
    static constexpr std::int32_t CountdownSeconds = 60;

    void Init(UiManager& ui) override;
    void Dispose() override;

    /// Offers the wishes of a dragon type; a type without wishes offers none.
    void Show(std::int32_t type);
    using PopupBase::Show;

    std::size_t WishCount() const { return listQua.size(); }

protected:
    void OnOpen() override;

private:
    Routine ShowPanelLater();

    Bound<Node> content{this, "content"};
    Bound<Node> obj{this, "obj"};
    Bound<CountdownLabel> timeDemNguoc{this, "timeDemNguoc"}; ///< cleared at the end; the popup stays open
    std::vector<Ref<Button>> btnWish;
    LazyCatalogue<ListDieuUoc> listDieuUocs{ListDieuUoc::Catalogue};
    std::vector<GiftDieuUoc> listQua;
    RoutineHandle _panel;
};

} // namespace solvarin

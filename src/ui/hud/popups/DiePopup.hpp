#pragma once

#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"

namespace solvarin {

/// Offers the fallen player the way home, revival in place, or to wait. In most maps it goes home by itself.
class DiePopup final : public PopupBase {
public:
    static constexpr PopupRow Row{"DiePopup", "UI/Popup/DiePopup", PopupLayer::FixedHud};

    void Init(UiManager& ui) override;
    void Show() override;

    // Fold the three choices into one button, and unfold them.
    void Hide() { ShowChoices(false); }
    void ShowMore() { ShowChoices(true); }

private:
    void ShowChoices(bool shown);
    Routine CountDown();

    Bound<Button> btnDie{this, "btnDie"};
    Bound<Button> btnWait{this, "btnWait"};
    Bound<Button> btnRev{this, "btnRev"};
    Bound<Button> btnFreeRev{this, "btnFreeRev"};
    Bound<Label> txtTime{this, "txtTime"};
};

} // namespace solvarin

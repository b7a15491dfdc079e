#pragma once

#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/CountdownLabel.hpp"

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
    /// Counts the seconds to going home on the button, and then goes, in the maps where the fallen do.
    void CountDown();
    /// The button may be folded away, and its label with it, when the time is up.
    void OnFixedStep() override;
    void GoHome();

    Bound<Button> btnDie{this, "btnDie"};
    Bound<Button> btnWait{this, "btnWait"};
    Bound<Button> btnRev{this, "btnRev"};
    Bound<Button> btnFreeRev{this, "btnFreeRev"};
    Bound<Label> txtTime{this, "txtTime"};
    Bound<CountdownLabel> timeToHome{this, "txtTime"};
    bool isHomeDue = false;
};

} // namespace solvarin

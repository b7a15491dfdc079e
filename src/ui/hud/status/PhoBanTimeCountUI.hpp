#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "ui/widgets/CountdownLabel.hpp"

namespace solvarin {

/// The time left in a battle mode: a clock, and for the last seconds a large number.
class PhoBanTimeCountUI final : public UiComponent {
public:
    /// Replaces a countdown that is running; no time hides it.
    void SetupTime(float seconds);

private:
    /// Both count; which of them shows changes at the last seconds.
    void OnFixedStep() override;
    void ShowClock();

    Bound<Node> time1Obj{this, "time1Obj"};
    Bound<Node> time2Obj{this, "time2Obj"};
    Bound<CountdownLabel> txtTime1{this, "txtTime1"};
    Bound<CountdownLabel> txtTime2{this, "txtTime2"};
};

} // namespace solvarin

#include "ui/hud/status/PhoBanTimeCountUI.hpp"

namespace solvarin {
namespace {

constexpr std::int64_t MsPerSecond = 1000;
/// From here on the time is a large number in the middle.
constexpr std::int64_t EndingMs = 15'000;

} // namespace

void PhoBanTimeCountUI::SetupTime(float seconds) {
    const auto milliseconds = Truncate<std::int64_t>(static_cast<double>(seconds) * MsPerSecond);
    for (CountdownLabel* clock : {txtTime1.Get(), txtTime2.Get()}) {
        clock->Start(milliseconds);
    }
    ShowClock();
}

void PhoBanTimeCountUI::OnFixedStep() {
    ShowClock();
}

void PhoBanTimeCountUI::ShowClock() {
    const std::int64_t left = txtTime2->RemainingMs();
    const bool isEnding = left <= EndingMs;
    time1Obj->SetActive(left > 0 && isEnding);
    time2Obj->SetActive(!isEnding);
}

} // namespace solvarin

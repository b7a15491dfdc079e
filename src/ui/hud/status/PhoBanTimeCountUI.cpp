#include "ui/hud/status/PhoBanTimeCountUI.hpp"

#include "core/text/TimeFormat.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

constexpr std::int64_t EndingMs = 15'000;

} // namespace

void PhoBanTimeCountUI::SetupTime(float seconds) {
    time.Set(Truncate<std::int64_t>(static_cast<double>(seconds) * StepCountdown::MsPerSecond));
    Redraw();
}

void PhoBanTimeCountUI::OnFixedStep() {
    if (time.Step()) {
        Redraw();
    }
}

void PhoBanTimeCountUI::Redraw() {
    const bool isEnding = time.LeftMs() <= EndingMs;
    time1Obj->SetActive(time.IsRunning() && isEnding);
    time2Obj->SetActive(!isEnding);
    if (isEnding) {
        txtTime1->SetText(fmt::format("{}s", time.Seconds()));
    } else {
        txtTime2->SetText(UtilityCode::ConvertTime_Dot(time.Seconds()));
    }
}

} // namespace solvarin

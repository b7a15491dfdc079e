#include "world/map/DauThanVisual.hpp"

#include "characters/visual/overhead/PlateSpacing.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Time.hpp"

#include <fmt/format.h>

#include <array>

namespace solvarin {
namespace {

constexpr std::array CapacityByLevel{5, 7, 9, 11, 13, 16, 20, 20, 20};
constexpr std::int32_t BeansPerGrowth = 20;
constexpr std::int32_t GrowthSeconds = 60;
constexpr std::int64_t MsPerSecond = 1000;

} // namespace

void DauThanVisual::Init(const DauThanPB& pb) {
    // Its words stand over it like a name: kept on the screen, and clear of the plates of those who pass.
    Service<PlateSpacing>().AddFixed(*_timeRemain, true);
    _dauThanPB = pb;
    _value = pb.Number;
    _timerMs = std::max<std::int64_t>(pb.Time, 0);
    _isCounting = !IsFull();
    ShowNumber();
    ShowTime();
}

void DauThanVisual::SetActive(bool active) {
    _obj->SetActive(active);
}

std::int32_t DauThanVisual::GetMaxHat(std::int32_t lv) {
    return lv >= 1 && lv <= std::ssize(CapacityByLevel) ? CapacityByLevel[lv - 1] : 1;
}

std::int32_t DauThanVisual::GetHatPerMin(std::int32_t) {
    return BeansPerGrowth;
}

std::int32_t DauThanVisual::AddHat(std::int32_t lv) {
    const std::int32_t capacity = GetMaxHat(lv);
    _value = std::min(SaturatingAdd(_value, GetHatPerMin(lv)), capacity);
    ShowNumber();
    ShowTime();
    return _value < capacity ? GrowthSeconds : 0;
}

void DauThanVisual::OnFixedStep() {
    if (!_isCounting) {
        return;
    }
    _timerMs -= Time::FixedStepMs;
    if (_timerMs <= 0) {
        _timerMs = AddHat(_dauThanPB.Lv) * MsPerSecond;
    }
    _isCounting = !IsFull();
    ShowTime();
}

void DauThanVisual::ShowNumber() {
    _number->SetText(fmt::format("{} / {}", _value, GetMaxHat(_dauThanPB.Lv)));
}

void DauThanVisual::ShowTime() {
    if (IsFull()) {
        _timeRemain->SetText("Cây đã đầy hạt, hãy thu hoạch!");
    } else {
        const std::int64_t seconds = SaturatingAdd(_timerMs, MsPerSecond - 1) / MsPerSecond;
        _timeRemain->SetText(fmt::format_int(seconds).c_str());
    }
}

} // namespace solvarin

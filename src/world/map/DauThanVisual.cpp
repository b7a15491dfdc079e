#include "world/map/DauThanVisual.hpp"

#include "characters/visual/overhead/PlateSpacing.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Time.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/widgets/UiSystem.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace solvarin {
namespace {

constexpr std::array CapacityByLevel{5, 7, 9, 11, 13, 16, 20, 20, 20};
constexpr std::int32_t BeansPerGrowth = 20;
constexpr std::int32_t GrowthSeconds = 60;
constexpr std::int64_t MsPerSecond = 1000;
/// Window pixels kept between a moved text and the panel it clears, so that a view that moved since does not bring
/// it back under.
constexpr float PanelGap = 2;
/// A change of the move smaller than this, in world units, is the rounding of the bounds and is not made.
constexpr float MinShift = 1e-3f;

} // namespace

float ShiftClearOfPanels(const Rect& bounds, std::span<const Rect> panels, float width) {
    const auto under = [&](float dx) {
        const Rect moved{{bounds.min.x + dx, bounds.min.y}, {bounds.max.x + dx, bounds.max.y}};
        return std::ranges::find_if(panels, [&](const Rect& panel) { return panel.Overlaps(moved); });
    };
    if (under(0) == panels.end()) {
        return 0;
    }
    // Each step passes one more panel, which may leave the text under another; none is met twice.
    const auto clearing = [&](bool rightward) -> std::optional<float> {
        float dx = 0;
        for (std::size_t step = 0; step <= panels.size(); ++step) {
            const auto panel = under(dx);
            if (panel == panels.end()) {
                const bool onWindow = bounds.min.x + dx >= 0 && bounds.max.x + dx <= width;
                return onWindow && std::abs(dx) <= bounds.Width() ? std::optional(dx) : std::nullopt;
            }
            dx = rightward ? panel->max.x + PanelGap - bounds.min.x : panel->min.x - PanelGap - bounds.max.x;
        }
        return std::nullopt;
    };
    const std::optional<float> right = clearing(true);
    const std::optional<float> left = clearing(false);
    if (right && left) {
        return std::abs(*left) < std::abs(*right) ? *left : *right;
    }
    return right.value_or(left.value_or(0));
}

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

void DauThanVisual::OnLateFrame() {
    if (!_obj->IsActiveInHierarchy()) {
        return;
    }
    // The tree stands at the edge of its village, where on a wide window the column of the quests or the pad of the
    // joystick lies over its words: they step aside to where the player reads them.
    KeepClearOfPanels(*_timeRemainHolder, *_timeRemain, _timeRemainShift);
    KeepClearOfPanels(*_numberHolder, *_number, _numberShift);
}

void DauThanVisual::KeepClearOfPanels(Node& holder, const WorldText& text, float& shift) {
    const Rect view = VisibleWorld();
    const Affine toWindow = ViewToWindow(view);
    Rect atRest = text.WorldBounds();
    atRest.min.x -= shift;
    atRest.max.x -= shift;
    const float width = Service<Window>().Size().x;
    const float pixels = ShiftClearOfPanels(toWindow.Bounds(atRest), Service<UiSystem>().ScreenRects(), width);
    const float wanted = pixels * view.Width() / width;
    if (std::abs(wanted - shift) < MinShift) {
        return;
    }
    holder.SetLocalPosition(LocalOffset(holder, {wanted, 0}));
    shift = wanted;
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

/*
 * Counts down to an end time on the clock of fixed steps and writes the rest into the label of its
 * own node. Start sets the end; OnFrame redraws until nothing is left, then stops and raises
 * Ended. Redraw skips a second it has already written, so Start and SetPattern first reset that
 * memory.
 */
#include "ui/widgets/CountdownLabel.hpp"

#include "core/text/TimeFormat.hpp"
#include "engine/base/Math.hpp"
#include "engine/base/Time.hpp"
#include "engine/templates/Element.hpp"
#include "engine/text/Markup.hpp"
#include "engine/widgets/Label.hpp"

namespace solvarin {
namespace {

constexpr std::int64_t MsPerSecond = 1000;

std::string PlainSeconds(std::int64_t seconds) {
    return std::to_string(seconds);
}

/// The time of the last fixed step, which is all that a countdown sees.
std::int64_t StepClockMs() {
    return Time::FixedStepCount() * Time::FixedStepMs;
}

} // namespace

void CountdownLabel::Configure(const Element& element) {
    _pattern = element.Text("pattern", "{}");
    if (element.Has("ended")) {
        _endedText = element.Text("ended");
    }
    _format = element.Choice<Format>("format",
                                     {{"clock", UtilityCode::ConvertTime_Dot},
                                      {"h:m:s", UtilityCode::ConvertTime_Plain},
                                      {"words", UtilityCode::ConvertTime},
                                      {"short", UtilityCode::ConvertTimesimplify},
                                      {"seconds", PlainSeconds}},
                                     UtilityCode::ConvertTime_Dot);
    _rounding = element.Choice(
        "round", {{"up", Rounding::Up}, {"down", Rounding::Down}, {"nearest", Rounding::Nearest}}, Rounding::Up);
}

void CountdownLabel::Start(std::int64_t milliseconds) {
    // A negative length counts as 0, and a huge one stops at the largest time instead of
    // overflowing.
    _endMs = SaturatingAdd(StepClockMs(), std::max<std::int64_t>(milliseconds, 0));
    _shownSeconds.reset();
    Redraw();
}

std::int64_t CountdownLabel::RemainingMs() const {
    return _endMs ? std::max<std::int64_t>(*_endMs - StepClockMs(), 0) : 0;
}

std::int64_t CountdownLabel::ShownSeconds() const {
    const std::int64_t remaining = RemainingMs();
    // With 1200 ms left, Up shows 2 (2199 / 1000), while Nearest (1700 / 1000) and Down both show
    // 1.
    return SaturatingAdd(remaining, static_cast<std::int64_t>(_rounding)) / MsPerSecond;
}

void CountdownLabel::SetPattern(std::string pattern) {
    _pattern = std::move(pattern);
    _shownSeconds.reset();
    if (_endMs) {
        Redraw();
    }
}

void CountdownLabel::OnEnable() {
    // A label shown again tells the time at once.
    if (_endMs) {
        Redraw();
    }
}

void CountdownLabel::OnFrame() {
    if (!_endMs) {
        return;
    }
    Redraw();
    if (RemainingMs() == 0) {
        // Stops before telling, so that a listener may call Start again without its new end being
        // erased.
        Stop();
        Ended();
    }
}

void CountdownLabel::Redraw() {
    const std::int64_t seconds = ShownSeconds();
    // The end is remembered as -1, which no running second equals, so the final text still
    // replaces a 0 already on show.
    const bool isOver = RemainingMs() == 0;
    // Rounded down or to the nearest, the last second shows 0 before the time is over.
    if (std::exchange(_shownSeconds, isOver ? -1 : seconds) == (isOver ? -1 : seconds)) {
        return;
    }
    const bool saysEnded = isOver && _endedText;
    GetNode().GetOrAddComponent<Label>().SetText(saysEnded ? *_endedText : Markup::Format(_pattern, _format(seconds)));
}

} // namespace solvarin

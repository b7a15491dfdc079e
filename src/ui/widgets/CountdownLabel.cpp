#include "ui/widgets/CountdownLabel.hpp"

#include "core/text/TimeFormat.hpp"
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

} // namespace

void CountdownLabel::Configure(const Element& element) {
    _pattern = element.Text("pattern", "{}");
    _endedText = element.Text("ended");
    _format = element.Choice<Format>("format",
                                     {{"clock", UtilityCode::ConvertTime_Dot},
                                      {"words", UtilityCode::ConvertTime},
                                      {"short", UtilityCode::ConvertTimesimplify},
                                      {"seconds", PlainSeconds}},
                                     UtilityCode::ConvertTime_Dot);
}

void CountdownLabel::Start(std::int64_t milliseconds) {
    _endMs = SaturatingAdd(Time::RealMs(), std::max<std::int64_t>(milliseconds, 0));
    _shownSeconds.reset();
    Redraw();
}

std::int64_t CountdownLabel::RemainingMs() const {
    return _endMs ? std::max<std::int64_t>(*_endMs - Time::RealMs(), 0) : 0;
}

void CountdownLabel::SetPattern(std::string pattern) {
    _pattern = std::move(pattern);
    _shownSeconds.reset();
}

void CountdownLabel::OnFrame() {
    if (!_endMs) {
        return;
    }
    Redraw();
    if (RemainingMs() == 0) {
        Stop();
        Ended();
    }
}

void CountdownLabel::Redraw() {
    // Rounded up, so that 0 shows only when the time is over.
    const std::int64_t seconds = SaturatingAdd(RemainingMs(), MsPerSecond - 1) / MsPerSecond;
    if (std::exchange(_shownSeconds, seconds) == seconds) {
        return;
    }
    const bool saysEnded = seconds == 0 && !_endedText.empty();
    GetNode().GetOrAddComponent<Label>().SetText(saysEnded ? _endedText : Markup::Format(_pattern, _format(seconds)));
}

} // namespace solvarin

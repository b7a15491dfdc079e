#pragma once

#include "engine/base/Event.hpp"
#include "engine/scene/Node.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace solvarin {

/// Makes its label count down: `<Label component="CountdownLabel" pattern="Còn {}" format="words" ended="Đã hết"/>`.
/// Formats: `clock` (01:02:05), `h:m:s` (1:2:5), `words` (1 Giờ 2 Phút 5 Giây), `short` (1h), `seconds`. An empty
/// `ended` clears the label at the end; without one it shows the pattern with 0. The time passes by the engine's
/// fixed steps, also while the label is hidden. A second is shown until it is over (`round="up"`, the
/// default, so that 0 shows only at the end), from its start (`round="down"`, as a clock counts the whole seconds
/// left), or from its middle (`round="nearest"`).
class CountdownLabel : public Component {
public:
    /// Replaces a countdown that is running. One of no length ends in the next frame.
    void Start(std::int64_t milliseconds);

    /// Leaves the text as it is, and tells nobody.
    void Stop() { _endMs.reset(); }

    bool IsCounting() const { return _endMs.has_value(); }
    std::int64_t RemainingMs() const;
    /// The seconds that the label shows.
    std::int64_t ShownSeconds() const;

    /// Markup in which `{}` stands for the time; a running countdown shows it at once.
    void SetPattern(std::string pattern);

    /// The time is up. A hidden label says so when it is next shown.
    Event<> Ended;

protected:
    void Configure(const Element& element) override;

private:
    using Format = std::string (*)(std::int64_t seconds);

    void OnEnable() override;
    void OnFrame() override;
    void Redraw();

    /// The milliseconds added before the whole seconds are taken.
    enum class Rounding : std::int64_t { Down = 0, Nearest = 500, Up = 999 };

    Format _format = nullptr;
    Rounding _rounding = Rounding::Up;
    std::string _pattern;
    std::optional<std::string> _endedText;
    /// On the clock of the fixed steps.
    std::optional<std::int64_t> _endMs;
    std::optional<std::int64_t> _shownSeconds;
};

} // namespace solvarin

#pragma once

#include "engine/base/Event.hpp"
#include "engine/scene/Node.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace solvarin {

/// Makes its label count down: `<Label component="CountdownLabel" pattern="Còn {}" format="words" ended="Đã hết"/>`.
/// Formats: `clock` (01:02:05), `words` (1 Giờ 2 Phút 5 Giây), `short` (1h), `seconds`. Time passes while it is hidden.
class CountdownLabel : public Component {
public:
    /// Replaces a countdown that is running. One of no length ends in the next frame.
    void Start(std::int64_t milliseconds);

    /// Leaves the text as it is, and tells nobody.
    void Stop() { _endMs.reset(); }

    bool IsCounting() const { return _endMs.has_value(); }
    std::int64_t RemainingMs() const;

    /// Markup in which `{}` stands for the time.
    void SetPattern(std::string pattern);

    /// The time is up. A hidden label says so when it is next shown.
    Event<> Ended;

protected:
    void Configure(const Element& element) override;

private:
    using Format = std::string (*)(std::int64_t seconds);

    void OnFrame() override;
    void Redraw();

    Format _format = nullptr;
    std::string _pattern;
    std::string _endedText;
    std::optional<std::int64_t> _endMs;
    std::optional<std::int64_t> _shownSeconds;
};

} // namespace solvarin

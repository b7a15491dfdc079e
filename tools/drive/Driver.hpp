#pragma once

#include "engine/input/Key.hpp"
#include "tools/drive/Screen.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace solvarin {

/// A step that couldn't be carried out. The message ends with the texts that were visible.
class StepFailure : public std::runtime_error {
public:
    explicit StepFailure(const std::string& problem);
};

/// Plays the running client as a player would, through the devices' events. Times are those of the engine's clock.
/// A step that fails throws a `StepFailure`.
class Driver {
public:
    using Milliseconds = std::chrono::milliseconds;

    static constexpr Milliseconds Patience{10'000};

    virtual ~Driver() = default;

    /// Runs one frame of the client, at whatever pace.
    virtual void RunFrame() = 0;

    void Wait(Milliseconds duration);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                   Milliseconds timeout = Patience);
    Node& WaitFor(const Target& target, Milliseconds timeout = Patience);
    void WaitUntilGone(const Target& target, Milliseconds timeout = Patience);

    /// Waits until the target stands still and nothing covers it, scrolling to it if need be.
    void Tap(const Target& target);
    void TapAt(Vec2 windowPoint);
    void TapWorld(Vec2 worldPoint);

    /// Presses on the target, moves by `distance` window pixels (y up), rests for `hold` and lets go.
    void Drag(const Target& target, Vec2 distance, Milliseconds hold = {});

    /// Taps a text field and replaces its content.
    void Type(const Target& target, std::string_view text);

    void PressKey(Key key, Milliseconds hold = {});
    void HoldKey(Key key);
    void ReleaseKey(Key key);

    bool Shows(const Target& target) const;
    std::vector<std::string> Texts() const { return Screen::Texts(); }

    /// Waits for the target, and returns what can be read on and under it.
    std::string TextOf(const Target& target);

    void Shot(const std::filesystem::path& file) const;

    /// Builds a template of the client's own over what it shows, to look at a screen that no road leads to yet.
    void Show(std::string_view templatePath);

private:
    bool RunUntil(const std::function<bool()>& condition, Milliseconds timeout);
    Vec2 Reach(const Target& target);
    void SetPressed(bool pressed, Vec2 windowPoint);
};

} // namespace solvarin

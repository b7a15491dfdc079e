#pragma once

#include "engine/base/Math.hpp"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace solvarin {

class Input;
class Sprite;

struct WindowSettings {
    std::string title;
    int width = 1280;
    int height = 720;
    bool headless = false; ///< Nothing appears on a display; frames are rasterised only for screenshots.
    /// The display that a headless window pretends to be on, in points; with none, any size fits.
    int displayWidth = 0;
    int displayHeight = 0;
};

/// The game's window and what the desktop offers through it: `Service<Window>()`. Until it is opened it acts as a
/// headless window of the default size.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Throws when there is no display to open it on.
    void Open(const WindowSettings& settings);

    /// Hands the devices' events to `input`. Returns false when the player has asked to close the window.
    bool Poll(Input& input);

    /// Sleeps until the next frame is due, and for longer while the window is minimised.
    void WaitForNextFrame(int framesPerSecond);

    /// In pixels, of which a dense display has more than one to the desktop's point.
    Vec2 Size() const { return _size; }

    /// Whether a frame would be seen: the window is on a display and not minimised.
    bool IsShown() const;

    bool IsFullScreen() const;

    /// Sizes in points, as the desktop counts them; centres the window on its display.
    void SetResolution(int width, int height, bool fullScreen);
    Vec2 SizeInPoints() const { return _size / _pixelsPerPoint; }

    /// The largest size in points that the window can take on its display, its frame and the desktop's bars aside.
    Vec2 DisplayRoom() const;

    /// Whether the player has dragged the window to another size since the last call.
    bool TakeResizeByHand() { return std::exchange(_resizedByHand, false); }

    /// Keeps the screen saver away.
    void SetKeepAwake(bool awake);

    /// Shows a sprite as the mouse cursor, with `hotSpot` in canvas units from its top left corner; null for the arrow.
    void SetCursor(const Sprite* sprite, Vec2 hotSpot = {});

    std::string Clipboard() const;
    void SetClipboard(std::string_view text);

    /// Turns typing and the input method on; its candidates appear beside `field`, which is in window pixels.
    void StartTextInput(const Rect& field);
    void StopTextInput();

    /// For the render device. A headless window has none until it is asked for.
    SDL_Window* Native();

private:
    void StartSubsystem(uint32_t subsystem);
    void CreateNative(const char* title, int width, int height, uint32_t flags);
    void ReadSize();
    void Translate(const SDL_Event& event, Input& input);
    void TranslateTouch(const SDL_Event& event, Input& input);
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* _native = nullptr;
    SDL_Cursor* _cursor = nullptr;
    std::vector<uint32_t> _subsystems;
    bool _headless = true;
    Vec2 _size{1280, 720};
    float _pixelsPerPoint = 1;
    Vec2 _mousePosition;
    Vec2 _displayRoom{}; ///< of a headless window; none when zero
    Vec2 _asked{};       ///< the size in points that was last asked for by code
    bool _resizedByHand = false;
    std::vector<int64_t> _fingers; ///< The system's id of each finger that is down, by pointer id.
    std::string _headlessClipboard;
    std::chrono::steady_clock::time_point _nextFrame;
};

} // namespace solvarin

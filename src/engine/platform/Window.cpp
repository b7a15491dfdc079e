#include "engine/platform/Window.hpp"

#include "engine/input/Input.hpp"
#include "engine/platform/KeyCodes.hpp"
#include "engine/render/Pixels.hpp"
#include "engine/render/Sprite.hpp"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <thread>

namespace solvarin {
namespace {

using Kind = InputEvent::Kind;

constexpr int MinimumWidth = 640;
constexpr int MinimumHeight = 360;
constexpr int MinimisedFrameRate = 20;
constexpr int64_t NoFinger = -1;
/// Taken off the display's height for the title bar when the desktop does not say how tall it is.
constexpr int TitleBarAllowance = 40;
/// What a headless window fits in when it is given no display.
constexpr float Unlimited = 1 << 15;

/// Frames fall due a little early, so that the display's own beat sets the pace wherever it matches the target.
constexpr double PacingSlack = 0.98;

/// A block this large or larger is mapped on its own, and handed back whole when it is freed.
constexpr int LargestHeapBlock = 1 << 20;
/// Free room at the top of the heap that is kept for the next frame rather than handed back.
constexpr int KeptHeapTop = 4 << 20;
/// One heap that all the threads share.
constexpr int Heaps = 1;

/// The C library raises the size from which it maps blocks on their own to the largest block freed so far. Once a
/// bundle of many megabytes has been read whole to check its digest, every picture, sound and texture of a few
/// megabytes would be carved from the heap among the driver's long-lived blocks, and what they leave when freed
/// could not be handed back: about 15 MiB of the crowd's peak. Nor does every thread get a heap of its own, as the
/// library would give to each of the threads that unpack pictures and of the driver's: each heap keeps what its thread
/// freed, about 10 MiB of the crowd's peak in all, and those threads seldom ask for memory. A game's window lives as
/// long as the program, so this is where the program settles it.
void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, KeptHeapTop);
    mallopt(M_ARENA_MAX, Heaps);
#endif
}

std::optional<MouseButton> ButtonOf(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

Key KeyOf(const SDL_Keysym& symbol) {
    // The digit row is known by its place, since some layouts put letters on it.
    if (symbol.scancode >= SDL_SCANCODE_1 && symbol.scancode <= SDL_SCANCODE_0) {
        return KeyFromCode(SDLK_0 + (symbol.scancode - SDL_SCANCODE_1 + 1) % 10);
    }
    return KeyFromCode(symbol.sym);
}

} // namespace

Window::~Window() {
    if (_cursor) {
        SDL_FreeCursor(_cursor);
    }
    if (_native) {
        SDL_DestroyWindow(_native);
    }
    for (const uint32_t subsystem : _subsystems) {
        SDL_QuitSubSystem(subsystem);
    }
}

void Window::Open(const WindowSettings& settings) {
    _headless = settings.headless;
    _size = {static_cast<float>(settings.width), static_cast<float>(settings.height)};
    _asked = _size;
    _displayRoom = {static_cast<float>(settings.displayWidth), static_cast<float>(settings.displayHeight)};
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, _headless ? "1" : "0");
    if (_headless) {
        StartSubsystem(SDL_INIT_EVENTS);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        return;
    }

    KeepLargeBlocksApart();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    StartSubsystem(SDL_INIT_VIDEO);

    // SDL falls back on drivers that show nothing; unless one was asked for, that would look like a hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("There is no display to open the window on");
    }

    // It opens hidden, so that it is never seen larger than its display before it has been fitted.
    CreateNative(settings.title.c_str(), settings.width, settings.height,
                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    const Vec2 room = DisplayRoom();
    SDL_SetWindowSize(_native, static_cast<int>(std::min(_asked.x, room.x)),
                      static_cast<int>(std::min(_asked.y, room.y)));
    SDL_SetWindowPosition(_native, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(_native);
    SDL_SetWindowMinimumSize(_native, MinimumWidth, MinimumHeight);
    SDL_StopTextInput();
    ReadSize();
}

bool Window::Poll(Input& input) {
    bool open = true;
    SDL_Event event;
    while (!_subsystems.empty() && SDL_PollEvent(&event)) {
        open &= event.type != SDL_QUIT;
        Translate(event, input);
    }
    return open;
}

void Window::WaitForNextFrame(int framesPerSecond) {
    using Clock = std::chrono::steady_clock;
    const int rate = _headless || IsShown() ? std::max(framesPerSecond, 1) : MinimisedFrameRate;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(PacingSlack / rate));
    _nextFrame = std::max(_nextFrame + period, Clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

bool Window::IsShown() const {
    return !_headless && (SDL_GetWindowFlags(_native) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool Window::IsFullScreen() const {
    return !_headless && (SDL_GetWindowFlags(_native) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetResolution(int width, int height, bool fullScreen) {
    _asked = {static_cast<float>(width), static_cast<float>(height)};
    if (_headless) {
        _size = _asked;
        return;
    }
    SDL_SetWindowFullscreen(_native, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_SetWindowSize(_native, width, height);
    if (!fullScreen) {
        const int display = std::max(SDL_GetWindowDisplayIndex(_native), 0);
        SDL_SetWindowPosition(_native, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
    ReadSize();
}

Vec2 Window::DisplayRoom() const {
    if (_headless || !_native) {
        return {_displayRoom.x > 0 ? _displayRoom.x : Unlimited, _displayRoom.y > 0 ? _displayRoom.y : Unlimited};
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(_native), 0), &usable) != 0) {
        return {Unlimited, Unlimited};
    }
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(_native, &top, &left, &bottom, &right) != 0 || top == 0) {
        top = TitleBarAllowance;
    }
    return {static_cast<float>(std::max(usable.w - left - right, MinimumWidth)),
            static_cast<float>(std::max(usable.h - top - bottom, MinimumHeight))};
}

void Window::SetKeepAwake(bool awake) {
    if (_headless) {
        return;
    }
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Window::SetCursor(const Sprite* sprite, Vec2 hotSpot) {
    if (_headless) {
        return;
    }
    SDL_Cursor* cursor = nullptr;
    if (sprite) {
        Pixels image = sprite->Image();
        while (static_cast<float>(image.width) > 1.5f * sprite->Size().x && image.width > 1) {
            image = image.Halved();
        }
        image.Unpremultiply();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.data.data(), image.width, image.height, 32,
                                                                  image.width * 4, SDL_PIXELFORMAT_RGBA32);
        cursor = SDL_CreateColorCursor(surface, static_cast<int>(hotSpot.x), static_cast<int>(hotSpot.y));
        SDL_FreeSurface(surface);
    }
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    if (_cursor) {
        SDL_FreeCursor(_cursor);
    }
    _cursor = cursor;
}

std::string Window::Clipboard() const {
    if (_headless) {
        return _headlessClipboard;
    }
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void Window::SetClipboard(std::string_view text) {
    if (_headless) {
        _headlessClipboard = text;
    } else {
        SDL_SetClipboardText(std::string(text).c_str());
    }
}

void Window::StartTextInput(const Rect& field) {
    if (_headless) {
        return;
    }
    const auto points = [this](float pixels) { return static_cast<int>(pixels / _pixelsPerPoint); };
    const SDL_Rect place{points(field.min.x), points(_size.y - field.max.y), points(field.Width()),
                         points(field.Height())};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void Window::StopTextInput() {
    if (!_headless) {
        SDL_StopTextInput();
    }
}

SDL_Window* Window::Native() {
    if (!_native) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        StartSubsystem(SDL_INIT_VIDEO);
        // Screenshots are drawn into a texture, so this window's size is of no account.
        CreateNative("", 16, 16, SDL_WINDOW_HIDDEN);
    }
    return _native;
}

void Window::StartSubsystem(uint32_t subsystem) {
    if (SDL_InitSubSystem(subsystem) != 0) {
        throw std::runtime_error(fmt::format("Can't reach the display: {}", SDL_GetError()));
    }
    _subsystems.push_back(subsystem);
}

void Window::CreateNative(const char* title, int width, int height, uint32_t flags) {
    // Two-dimensional drawing tests no depth, and SDL would ask for a depth buffer as large as the window, which a
    // driver drawing in memory keeps for nothing: 3.5 MiB at 1280 x 720.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _native = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | SDL_WINDOW_OPENGL);
    if (!_native) {
        throw std::runtime_error(fmt::format("Can't open the window: {}", SDL_GetError()));
    }
}

void Window::ReadSize() {
    int width = 0;
    int height = 0;
    int points = 0;
    SDL_GL_GetDrawableSize(_native, &width, &height);
    SDL_GetWindowSize(_native, &points, nullptr);
    _size = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    _pixelsPerPoint = _size.x / static_cast<float>(std::max(points, 1));
}

void Window::Translate(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            input.Post({.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp,
                        .key = KeyOf(event.key.keysym),
                        .repeat = event.key.repeat != 0,
                        .shift = (event.key.keysym.mod & KMOD_SHIFT) != 0,
                        .control = (event.key.keysym.mod & KMOD_CTRL) != 0});
            break;
        case SDL_TEXTINPUT:
            input.Post({.kind = Kind::Text, .text = event.text.text});
            break;
        case SDL_TEXTEDITING:
            input.Post({.kind = Kind::Composition, .text = event.edit.text});
            break;
        case SDL_MOUSEMOTION:
            _mousePosition = ToPixels(event.motion.x, event.motion.y);
            input.Post({.kind = Kind::PointerMove, .position = _mousePosition});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = ButtonOf(event.button.button)) {
                _mousePosition = ToPixels(event.button.x, event.button.y);
                input.Post({.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                            .shift = (SDL_GetModState() & KMOD_SHIFT) != 0,
                            .button = *button,
                            .clicks = event.button.clicks,
                            .position = _mousePosition});
            }
            break;
        case SDL_MOUSEWHEEL:
            input.Post({.kind = Kind::Wheel,
                        .position = _mousePosition,
                        .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            TranslateTouch(event, input);
            break;
        case SDL_WINDOWEVENT:
            if (!_headless && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                ReadSize();
                // The code's own changes come back as events too; only another size is the player's.
                const Vec2 points = SizeInPoints();
                _resizedByHand |=
                    !IsFullScreen() && (std::abs(points.x - _asked.x) > 1 || std::abs(points.y - _asked.y) > 1);
            } else if (!_headless && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.ReleaseAll();
            }
            break;
        default:
            break;
    }
}

void Window::TranslateTouch(const SDL_Event& event, Input& input) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    auto finger = std::ranges::find(_fingers, touch.fingerId);
    Kind kind = Kind::PointerMove;
    if (event.type == SDL_FINGERDOWN) {
        // A finger on a touchpad moves the mouse; it is no pointer of its own.
        if (!_headless && SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
            return;
        }
        kind = Kind::PointerDown;
        finger = std::ranges::find(_fingers, NoFinger);
        if (finger == _fingers.end()) {
            finger = _fingers.emplace(finger);
        }
        *finger = touch.fingerId;
    } else if (finger == _fingers.end()) {
        return;
    } else if (event.type == SDL_FINGERUP) {
        kind = Kind::PointerUp;
        *finger = NoFinger;
    }
    input.Post({.kind = kind,
                .pointer = static_cast<int>(finger - _fingers.begin()) + 1,
                .position = {touch.x * _size.x, (1 - touch.y) * _size.y}});
}

Vec2 Window::ToPixels(int x, int y) const {
    return {static_cast<float>(x) * _pixelsPerPoint, _size.y - static_cast<float>(y) * _pixelsPerPoint};
}

} // namespace solvarin

#if __has_feature(address_sanitizer)
// The graphics driver keeps memory in its globals. Were it unloaded, the leak checker would report all of that.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

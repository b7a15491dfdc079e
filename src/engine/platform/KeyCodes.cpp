#include "engine/platform/KeyCodes.hpp"

#include <SDL_keycode.h>

namespace solvarin {
namespace {

/// Keys that follow each other in both numberings.
struct KeyRun {
    Key first;
    SDL_Keycode firstCode;
    int count = 1;
};

constexpr KeyRun Runs[] = {
    {Key::A, SDLK_a, 26},
    {Key::Alpha0, SDLK_0, 10},
    {Key::F1, SDLK_F1, 12},
    {Key::Space, SDLK_SPACE},
    {Key::Return, SDLK_RETURN},
    {Key::KeypadEnter, SDLK_KP_ENTER},
    {Key::Escape, SDLK_ESCAPE},
    {Key::Tab, SDLK_TAB},
    {Key::Backspace, SDLK_BACKSPACE},
    {Key::Delete, SDLK_DELETE},
    {Key::Insert, SDLK_INSERT},
    {Key::Home, SDLK_HOME},
    {Key::End, SDLK_END},
    {Key::PageUp, SDLK_PAGEUP},
    {Key::PageDown, SDLK_PAGEDOWN},
    {Key::UpArrow, SDLK_UP},
    {Key::DownArrow, SDLK_DOWN},
    {Key::LeftArrow, SDLK_LEFT},
    {Key::RightArrow, SDLK_RIGHT},
    {Key::LeftShift, SDLK_LSHIFT},
    {Key::RightShift, SDLK_RSHIFT},
    {Key::LeftControl, SDLK_LCTRL},
    {Key::RightControl, SDLK_RCTRL},
    {Key::LeftAlt, SDLK_LALT},
    {Key::RightAlt, SDLK_RALT},
};

} // namespace

Key KeyFromCode(int32_t code) {
    for (const KeyRun& run : Runs) {
        if (code >= run.firstCode && code < run.firstCode + run.count) {
            return static_cast<Key>(static_cast<int>(run.first) + code - run.firstCode);
        }
    }
    return Key::None;
}

int32_t CodeOfKey(Key key) {
    for (const KeyRun& run : Runs) {
        const int offset = static_cast<int>(key) - static_cast<int>(run.first);
        if (offset >= 0 && offset < run.count) {
            return run.firstCode + offset;
        }
    }
    return SDLK_UNKNOWN;
}

} // namespace solvarin

#include "engine/platform/VirtualDevices.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/KeyCodes.hpp"
#include "engine/platform/Window.hpp"
#include "engine/text/Utf8.hpp"

#include <SDL_events.h>

#include <cmath>
#include <stdexcept>

namespace solvarin::VirtualDevices {
namespace {

void Push(SDL_Event event) {
    if (SDL_PushEvent(&event) < 0) {
        throw std::runtime_error(SDL_GetError());
    }
}

SDL_Point FromTop(Vec2 position) {
    return {static_cast<int>(std::lround(position.x)),
            static_cast<int>(std::lround(Service<Window>().Size().y - position.y))};
}

} // namespace

void SetKey(Key key, bool down, bool control) {
    Push({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                  .keysym = {.sym = CodeOfKey(key), .mod = static_cast<Uint16>(control ? KMOD_LCTRL : KMOD_NONE)}}});
}

void Type(std::string_view text) {
    for (size_t index = 0; index < text.size();) {
        const size_t start = index;
        Utf8::Next(text, index);
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        text.copy(event.text.text, index - start, start);
        Push(event);
    }
}

void MoveMouse(Vec2 position) {
    const SDL_Point point = FromTop(position);
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = point.x, .y = point.y}});
}

void SetMouseButton(MouseButton button, bool down, Vec2 position) {
    constexpr Uint8 Codes[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const SDL_Point point = FromTop(position);
    Push({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                     .button = Codes[static_cast<size_t>(button)],
                     .clicks = 1,
                     .x = point.x,
                     .y = point.y}});
}

void TurnWheel(float notches) {
    Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}});
}

void Touch(int finger, InputEvent::Kind phase, Vec2 position) {
    Uint32 type = SDL_FINGERMOTION;
    if (phase != InputEvent::Kind::PointerMove) {
        type = phase == InputEvent::Kind::PointerDown ? SDL_FINGERDOWN : SDL_FINGERUP;
    }
    const Vec2 size = Service<Window>().Size();
    Push({.tfinger = {.type = type, .fingerId = finger, .x = position.x / size.x, .y = 1 - position.y / size.y}});
}

} // namespace solvarin::VirtualDevices

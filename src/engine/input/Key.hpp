#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace solvarin {

// clang-format off
/// A key of the keyboard. Its name, as stored in preferences and written in scripts, is its spelling here.
enum class Key : uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, KeypadEnter, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count
};
// clang-format on

std::string_view KeyName(Key key);

/// Ignores case, and also takes "1" for `Alpha1`, "Left" for `LeftArrow` and "Enter" for `Return`.
std::optional<Key> ParseKey(std::string_view name);

} // namespace solvarin

/*
 * Turns a key into its name and a name back into its key through one table, in which a name's
 * position is the value of its key, so table and enum must keep the same order; the assertion
 * compares only their lengths.
 */
#include "engine/input/Key.hpp"

#include "engine/text/Utf8.hpp"

#include <iterator>
#include <string>

namespace solvarin {
namespace {

// clang-format off
constexpr std::string_view Names[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Return", "KeypadEnter", "Escape", "Tab", "Backspace", "Delete", "Insert", "Home", "End",
    "PageUp", "PageDown",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt"};
// clang-format on

static_assert(std::size(Names) == static_cast<size_t>(Key::Count));

} // namespace

std::string_view KeyName(Key key) {
    // `Count` and values above it have no entry and read as "None".
    return key < Key::Count ? Names[static_cast<size_t>(key)] : Names[0];
}

std::optional<Key> ParseKey(std::string_view name) {
    const std::string wanted = Utf8::ToLower(name);
    if (wanted == "enter") {
        return Key::Return;
    }
    for (size_t index = 0; index < std::size(Names); ++index) {
        const std::string known = Utf8::ToLower(Names[index]);
        // Both sides are in lower case by now, hence the spelling of the affixes: "1" is tried as
        // "alpha1", "Up" as "uparrow".
        if (known == wanted || known == "alpha" + wanted || known == wanted + "arrow") {
            return static_cast<Key>(index);
        }
    }
    return std::nullopt;
}

} // namespace solvarin

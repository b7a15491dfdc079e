/*
 * Builds the key bindings from the stored preferences, starting from the defaults in the struct
 * and replacing those for which a readable key name is stored.
 */
#include "characters/input/KeyBindings.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/Preferences.hpp"

namespace solvarin {

namespace {

// Load visits just these rows, so a binding with no row here keeps its default. Each name is the
// preference's own key; after a rename, a choice stored under the old name is no longer found.
constexpr std::pair<std::string_view, Key KeyBindings::*> Stored[] = {
    {"KeyInputAtk1", &KeyBindings::Atk1},
    {"KeyInputAtk2", &KeyBindings::Atk2},
    {"KeyInputAtk3", &KeyBindings::Atk3},
    {"KeyInputAtk4", &KeyBindings::Atk4},
    {"KeyInputAtk5", &KeyBindings::Atk5},
    {"KeyInputAtk6", &KeyBindings::Atk6},
    {"KeyInputAtk7", &KeyBindings::Atk7},
    {"KeyInputAtk8", &KeyBindings::Atk8},
    {"KeyInputAtk9", &KeyBindings::Atk9},
    {"KeyInputAtk10", &KeyBindings::Atk10},
    {KeyBindings::JumpPreference, &KeyBindings::Jump},
    {"KeyInputDash", &KeyBindings::Dash},
    {"KeyInputGoUp", &KeyBindings::VectorUp},
    {"KeyInputGoDown", &KeyBindings::VectorDown},
    {"KeyInputGoLeft", &KeyBindings::VectorLeft},
    {"KeyInputGoRight", &KeyBindings::VectorRight},
    {"KeyInputOpenMyStats", &KeyBindings::KeyOpenMyStats},
    {"KeyInputOpenAuto", &KeyBindings::KeyOpenAuto},
    {"KeyInputOpenCuongHoa", &KeyBindings::KeyOpenCuongHoa},
    {"KeyInputOpenCuaHang", &KeyBindings::KeyOpenCuaHang},
    {"KeyInputOpenSuKien", &KeyBindings::KeyOpenSuKien},
    {"KeyInputOpenPhoBan", &KeyBindings::KeyOpenPhoBan},
};

} // namespace

KeyBindings KeyBindings::Load() {
    KeyBindings bindings;
    for (const auto& [preference, binding] : Stored) {
        // With KeyInputDash holding text that ParseKey rejects, Dash stays Z.
        bindings.*binding = ParseKey(Service<Preferences>().GetString(preference)).value_or(bindings.*binding);
    }
    return bindings;
}

} // namespace solvarin

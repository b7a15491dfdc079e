#pragma once
#include "engine/input/Key.hpp"

#include <string_view>

namespace solvarin {

/// Which key does what. Each binding is kept among the preferences by its key's name.
struct KeyBindings {
    static constexpr std::string_view JumpPreference = "KeyInputJump";

    /// What is not stored, or names no key, keeps its default.
    static KeyBindings Load();

    Key Atk1 = Key::Alpha1;
    Key Atk2 = Key::Alpha2;
    Key Atk3 = Key::Alpha3;
    Key Atk4 = Key::Alpha4;
    Key Atk5 = Key::Alpha5;
    Key Atk6 = Key::Alpha6;
    Key Atk7 = Key::Alpha7;
    Key Atk8 = Key::Alpha8;
    Key Atk9 = Key::Alpha9;
    Key Atk10 = Key::Alpha0;
    Key Jump = Key::Space;
    Key Dash = Key::Z;
    Key VectorUp = Key::UpArrow;
    Key VectorDown = Key::DownArrow;
    Key VectorLeft = Key::LeftArrow;
    Key VectorRight = Key::RightArrow;
    Key KeyOpenMyStats = Key::F1;
    Key KeyOpenAuto = Key::F2;
    Key KeyOpenCuongHoa = Key::F3;
    Key KeyOpenCuaHang = Key::F4;
    Key KeyOpenSuKien = Key::F5;
    Key KeyOpenPhoBan = Key::F6;
};

} // namespace solvarin

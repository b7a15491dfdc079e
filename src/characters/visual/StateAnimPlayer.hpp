#pragma once
#include <cstdint>
#include <string>

namespace solvarin {

/// What a figure is playing. A skill's state is its index times 100, plus a variant; secret art n is `ZSkill` + n.
enum class StateAnimPlayer : std::int32_t {
    Combo1 = 100,
    Combo2,
    Combo3,
    Combo5,
    Skill1_1,
    Skill1_2,
    Skill2_1 = 200,
    Skill4_1 = 400,
    Skill5_1 = 500,
    Idle = 100'000,
    Run,
    Jump,
    Fall,
    Fall_end,
    Fly,
    Die,
    Hit,
    Fly_VanBay,
    ZSkill = 10'000'000,
};

/// The state's name, which is also its clip's; the number of one that has none.
std::string ToString(StateAnimPlayer state);

} // namespace solvarin

/*
 * Turns a state into the name of its clip by the range in which its number lies. The named ranges
 * are tested first, then the secret arts, and the remaining numbers are split into skill and
 * variant.
 */
#include "characters/visual/StateAnimPlayer.hpp"

#include <fmt/core.h>

#include <array>
#include <string_view>

namespace solvarin {

std::string ToString(StateAnimPlayer state) {
    using enum StateAnimPlayer;
    // Both tables are indexed by distance from their first state, so they must keep the order of
    // the enum.
    constexpr std::array<std::string_view, 9> Locomotion{"Idle", "Run", "Jump", "Fall",      "Fall_end",
                                                         "Fly",  "Die", "Hit",  "Fly_VanBay"};
    constexpr std::array<std::string_view, 6> Basic{"Combo1", "Combo2", "Combo3", "Combo5", "Skill1_1", "Skill1_2"};
    constexpr std::int32_t StatesPerSkill = 100;
    constexpr std::int32_t VariantsPerSkill = 7;

    const auto number = static_cast<std::int32_t>(state);
    if (state >= Idle && state <= Fly_VanBay) {
        return std::string(Locomotion[number - static_cast<std::int32_t>(Idle)]);
    }
    if (state >= Combo1 && state <= Skill1_2) {
        return std::string(Basic[number - static_cast<std::int32_t>(Combo1)]);
    }
    if (state > ZSkill) {
        return fmt::format("ZSkill{}", number - static_cast<std::int32_t>(ZSkill));
    }
    const std::int32_t variant = number % StatesPerSkill;
    const auto first = static_cast<StateAnimPlayer>(number - variant);
    // 503 becomes Skill5_4, while 507 and 401 have no name and stay plain numbers.
    if (state == Skill4_1 || ((first == Skill2_1 || first == Skill5_1) && variant < VariantsPerSkill)) {
        return fmt::format("Skill{}_{}", number / StatesPerSkill, variant + 1);
    }
    return std::to_string(number);
}

} // namespace solvarin

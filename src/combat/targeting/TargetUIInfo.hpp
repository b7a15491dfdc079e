#pragma once

#include <cstdint>
#include <string>

namespace solvarin {

enum class TypeTarget : std::int32_t {
    None = 0,
    Player = 1,
    Enemy = 2,
    UeTho = 3, ///< A disciple.
};

/// What the target panel shows of the selected unit. Its texts are plain, not markup.
struct TargetUIInfo {
    std::int64_t Id = 0; ///< 0 for a monster; the id of the selection travels beside the record.
    solvarin::TypeTarget TypeTarget{};
    std::string TargetName;
    std::int64_t TargetIdAvatar = 0; ///< A monster's skin or a character's avatar.
    std::int64_t CurrentHp = 0;
    std::int64_t MaxHp = 0;
    std::int64_t Level = 0;
    std::string TypeNameEnemy; ///< A monster's rank.
};

} // namespace solvarin

#pragma once

#include "combat/targeting/TargetUIInfo.hpp"
#include "engine/base/Object.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

class Node;
struct DeTuData;

/// A disciple's mode as it travels on the wire.
enum class Enum_StateDeTu : std::int32_t { VE_NHA, TAN_CONG, BAO_VE, DI_THEO, HOP_THE };

/// The same modes as the local disciple obeys them: go home, attack, defend, follow and fuse.
enum class Enum_DeTuLogic : std::int32_t { VeNha, TanCong, BaoVe, DiTheo, HopThe };

/// What a disciple's body is doing.
enum class Enum_StateUeTho : std::int32_t { None, Dispose, Idle, Flow, Run, Attack, Die, Hit, Stun, Fly };

/// What a disciple on the map keeps of its `DeTuData`.
struct Data_UeThoProperties {
    explicit Data_UeThoProperties(const DeTuData& data);

    std::int64_t id;
    std::int64_t playerId;  ///< The master.
    std::string playerName; ///< The disciple's own name.
    std::int32_t infoId;
    std::int32_t characterId;
    std::int32_t skinId;
    std::int32_t classId;
    std::int32_t thamBayId;
    std::int32_t timeCooldownDanhThuong; ///< Milliseconds between basic attacks.
    std::int32_t cx;                     ///< Where it was put, in server units.
    std::int32_t cy;
    std::int64_t currentHp;
    std::int64_t maxHp;
    std::int64_t currentMana;
    std::int64_t maxMana;
    std::int32_t level;
    std::vector<std::int32_t> listSkillByEquip;
};

/// One skill of the local disciple.
struct CooldownSkillModel {
    std::int32_t idSkill = 0;
    std::int64_t timeCanUse = 0; ///< In `Time::RealMs`.
    std::int32_t manaCost = 0;
};

/// What a disciple aims at; false for nothing, and once that unit has left the map.
struct UeTho_Target_Model {
    explicit operator bool() const { return static_cast<bool>(posTarget); }

    TypeTarget type = TypeTarget::None;
    std::int64_t idTarget = 0;
    Ref<Node> posTarget;
};

} // namespace solvarin

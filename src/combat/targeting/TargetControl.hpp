#pragma once

#include "combat/targeting/TargetUIInfo.hpp"
#include "engine/base/Callback.hpp"
#include "engine/base/Math.hpp"
#include "protocol/RecordsFwd.hpp"
#include "world/WorldPart.hpp"

namespace solvarin {

class Node;
struct PlayerProperties;

/// A unit on the map, or none.
struct TargetUnit {
    explicit operator bool() const { return node != nullptr; }

    TypeTarget kind = TypeTarget::None;
    std::int64_t id = 0;
    Node* node = nullptr;
};

/// The target as seen from the local character: choosing one nearby, and getting within reach of it.
/// Reached as `Game().Targeting()`; what the target is, `Game().OnClick()` tells.
class TargetControl : public WorldPart {
public:
    using WorldPart::WorldPart;

    /// A unit has been selected.
    void OnClickSelectTarget(const TargetUIInfo& info, std::int64_t id);
    void SetHpBarIntoTarget(const TargetUIInfo& info, std::int64_t id);

    /// The nearest unit. The others pass over the present target.
    void SwitchTargetNear();
    void OnClickSwitchTargetNear();
    void OnClickSwitchTargetEnemyNear();
    void OnClickSwitchTargetPlayerNear();
    void OnClickSwitchTargetPlayerPkNear();
    void OnClickSwitchTargetNearBossOrUeTho();

    // Called every fixed step, they act twice a second.
    /// Replaces a target that is gone.
    void AutoCheckTargetNear();
    /// Auto-play's choice when it fights back: a flagged player, or else a monster.
    void AutoCheckTargetPkNear();
    /// Drops a target that has vanished or is too far, and returns whether there is none now.
    bool CheckTargetRunOut();

    bool IsCantAtk() const;
    bool IsMyPK() const;
    bool CanHitPlayer(std::int32_t flagId) const;
    /// Whether the unit lives, and the PK rules let the local character attack it.
    bool CanHit(TypeTarget kind, std::int64_t id) const;
    /// Null unless the target is a player on the map.
    const PlayerProperties* GetInfoTargetCurrent() const;
    Node* ReturnPositionTarget() const;

    /// What `idTargetDe` names: a player, else a disciple, else a monster.
    TargetUnit ReturnTransTargetDeTu() const;
    /// Zero for a disciple that is not on the map.
    Vec2 GetPosUeTho(std::int64_t id) const;
    /// Null for a unit that is not on the map. A disciple goes by its own id.
    Node* FindUnit(TypeTarget kind, std::int64_t id) const;
    /// False as well for a unit that is not on the map.
    bool IsAlive(TypeTarget kind, std::int64_t id) const;

    // Whether a skill revives, and whether it acts on its caster.
    bool IsSkillHoiSinh(std::int32_t idSkill) const;
    bool IsSkillTuBuff(std::int32_t idSkill) const;
    /// Whether the target is within the skill's range. If not, the character goes there and then calls back.
    bool CheckOnRangeCast(std::int32_t idSkill, Callback<> callback);
    /// The same, but it jumps there, which it can do once a second. True without a target.
    bool CheckToTeleport(std::int32_t idSkill);

    /// The server puts a player somewhere else.
    void PlayerHandleTepeport(const UpdatePosPB& pb);

    /// The target of the local player's disciple, which writes it.
    std::int64_t idTargetDe = 0;

private:
    void SearchNearest(bool clickSwitch, TypeTarget kind);
    bool IsCheckDue(std::int64_t& lastCheck) const;

    std::int64_t _lastFrameCheckTarget = 0;
    std::int64_t _lastFrameCheckTargetPk = 0;
    std::int64_t _lastTickTeleport = 0;
};

} // namespace solvarin

#pragma once

#include "combat/targeting/TargetUIInfo.hpp"
#include "engine/base/Math.hpp"
#include "world/WorldPart.hpp"

#include <vector>

namespace solvarin {

class Node;
class OnClickTarget;

/// Holds the local player's target and searches for others; reached as `Game().OnClick()`.
/// Screens observe it through the hub's `AddSubSelectTarget` and `AddSubOffTarget`.
class OnClickManager : public WorldPart {
public:
    /// How far the searches reach and a target is kept, in world units.
    static constexpr float Radius = 1000;

    using WorldPart::WorldPart;

    /// Makes the unit the target. Units go through `TargetControl::OnClickSelectTarget`.
    void CallSub_SelectTarget(const TargetUIInfo& info, std::int64_t id);
    void CallSub_OffTarget();

    bool IsNoTarget() const { return _idTargetSelecting <= 0; }
    std::int64_t IdTargetCurrent() const { return _idTargetSelecting; }
    TypeTarget TypeTargetCurrent() const { return _infoTargetCurrent.TypeTarget; }
    const TargetUIInfo& InfoTargetCurrent() const { return _infoTargetCurrent; }
    bool TargetIsPlayer() const { return TypeTargetCurrent() == TypeTarget::Player; }
    bool TargetIsEnemy() const { return TypeTargetCurrent() == TypeTarget::Enemy; }
    /// The target is a player who fights all-out.
    bool TargetIsPlayerPk() const;
    bool TargetCurrentIsEnemyDie() const { return TargetIsEnemy() && _infoTargetCurrent.CurrentHp <= 0; }
    /// Whether there is a target that the PK rules allow attacking.
    bool CoTheTanCongMucTieu() const;
    /// Null without a target, and when it has left the map.
    Node* ReturnTransformTarget() const;

    // Searches around a point. One that finds nothing keeps the target.
    /// The nearest unit, of any kind for `None`; with `clickSwitch`, not the present target.
    void ClickTarget(Vec2 from, bool clickSwitch, TypeTarget kind);
    /// Whether a unit may be or stay the target: while the player plays by hand, only what the camera shows, so that
    /// the target frame never names a unit out of sight; auto-play seeks across the whole map.
    static bool IsInSight(const Node& unit);
    // Each call takes the nearest that it has not visited yet, and starts over when none is left.
    void ClickFindPlayerByButton(Vec2 from);
    void ClickTargetUeThoOrBoss(Vec2 from);
    /// Turns on a player nearby who has raised a flag. Returns whether it did.
    bool AutoOnClickPlayerPkNear();
    /// For the disciple: the nearest unit that is not its master's target; with `isTanSat`, a monster.
    OnClickTarget* UeThoGetObjAttackNearPlayer(Vec2 from, TypeTarget kind, float distance, bool isTanSat) const;

    /// During a duel only these units can be selected. An empty list lifts that.
    void SetTargetForus(const std::vector<const OnClickTarget*>& focus);
    bool IsFocus(const OnClickTarget& target) const;

    // News about units, which matters when it is about the target.
    void WhenRemoveOnePlayer(std::int64_t id);
    void WhenChangeHpCurOnePlayer(std::int64_t id, std::int64_t hp);
    void WhenChangeHpMaxOnePlayer(std::int64_t id, std::int64_t max);
    void WhenRemoveOneEnemy(std::int64_t idInMap);
    // These three go by the id alone, and serve disciples as well.
    void WhenChangeHpCurOneEnemy(std::int64_t id, std::int64_t hp);
    void WhenChangeCurOneEnemy(std::int64_t id, std::int64_t hp, std::int64_t max, std::int64_t level);
    void WhenChangeHpMaxOne(std::int64_t id, std::int64_t max);

    // Tell the server that the local character has cast at the target.
    void WhenCreateSkillLocal(std::int32_t idSkill) const;
    void WhenCreateBiThuatLocal(std::int32_t idSkill) const;

private:
    bool IsCurrent(TypeTarget kind, std::int64_t id) const;
    bool IsCurrent(const OnClickTarget& unit) const;
    bool IsCandidate(const OnClickTarget& unit) const;
    bool WasVisited(const OnClickTarget& unit) const;
    void Take(OnClickTarget* found);
    void Visit(OnClickTarget* found);
    void Refresh();

    Ref<OnClickTarget> _onClickCurrent;
    TargetUIInfo _infoTargetCurrent;
    std::int64_t _idTargetSelecting = 0;
    /// Auto-play searches at every step; the log hears only of the first that fails.
    bool _foundNothing = false;
    /// Both by unit id.
    std::vector<std::int64_t> _isFocusPK;
    std::vector<std::int64_t> _listCheckAround;
};

} // namespace solvarin

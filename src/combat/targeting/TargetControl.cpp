/*
 * Selects units near the local character, keeps the health bar on the chosen one, drops a target
 * that is gone, and brings the character within a skill's reach. The selection itself lives in
 * OnClickManager: the methods here ask it for the current target and pass it searches that start
 * from the character's position. FindUnit and IsAlive turn a kind and an id into a node or a
 * living state, and the other lookups build on them. The timers kept here count fixed frames, so
 * they compare only with FixedFrame.
 */
#include "combat/targeting/TargetControl.hpp"

#include "characters/MyPlayer.hpp"
#include "characters/PlayerManager.hpp"
#include "characters/disciples/DiscipleControl.hpp"
#include "characters/disciples/UeThoManager.hpp"
#include "characters/input/InputCodec.hpp"
#include "characters/target/HpBar.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "combat/targeting/OnClickManager.hpp"
#include "core/catalogues/PkFlag.hpp"
#include "protocol/records/MovementRecords.hpp"
#include "world/GameManager.hpp"
#include "world/enemies/Enemy.hpp"
#include "world/enemies/EnemyManager.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {

namespace {

// The header's "twice a second" makes 25 steps half a second, and so 50 steps a whole one.
constexpr std::int64_t StepsBetweenChecks = 25;
constexpr std::int64_t StepsBetweenJumps = 50;
/// Just over a character's hair.
constexpr float HpBarHeight = 2.35f;
/// Over its name, which hangs lower.
constexpr float DiscipleHpBarHeight = 2.55f;

// RangeCast is in hundredths of a map unit: 250 gives 2.5. The cast comes before the division,
// which would otherwise drop the fraction.
float RangeOf(const SkillProperties& skill) {
    return static_cast<float>(skill.RangeCast) / 100;
}

} // namespace

TargetControl& GameManager::Targeting() {
    return Part<TargetControl>();
}

void TargetControl::OnClickSelectTarget(const TargetUIInfo& info, std::int64_t id) {
    // The bar is filled and placed before OnClick is told of the selection.
    SetHpBarIntoTarget(info, id);
    _game.OnClick().CallSub_SelectTarget(info, id);
}

// The fill comes from the record, but the unit is looked up by the separate id, because the
// record's own Id is 0 for a monster.
void TargetControl::SetHpBarIntoTarget(const TargetUIInfo& info, std::int64_t id) {
    HpBar& bar = _game.TargetHpBar();
    bar.UpdateFill(info.CurrentHp, info.MaxHp);
    if (info.TypeTarget == TypeTarget::Enemy) {
        // An enemy that is not on the map leaves the bar where it was, with only its fill changed.
        if (const Enemy* enemy = _game.Enemies().GetEnemyByIdInMap(id)) {
            bar.SetLocalPos(*enemy);
        }
    } else if (info.TypeTarget == TypeTarget::Player) {
        const Player* player = _game.Players().GetPlayerById(id);
        bar.Follow(player ? player->GetVisualTransform() : nullptr, HpBarHeight);
    } else {
        // A disciple is followed here. TypeTarget::None comes here too, and FindUnit gives null
        // for it.
        bar.Follow(FindUnit(info.TypeTarget, id), DiscipleHpBarHeight);
    }
}

// With clickSwitch true the search passes over the present target; false allows it again. Nothing
// happens while the local character has no body, since there is no position to search from.
void TargetControl::SearchNearest(bool clickSwitch, TypeTarget kind) {
    if (const Ref<Node>& me = _game.Me().body) {
        _game.OnClick().ClickTarget(me->Position(), clickSwitch, kind);
    }
}

void TargetControl::SwitchTargetNear() {
    SearchNearest(false, TypeTarget::None);
}

void TargetControl::OnClickSwitchTargetNear() {
    SearchNearest(true, TypeTarget::None);
}

void TargetControl::OnClickSwitchTargetEnemyNear() {
    SearchNearest(true, TypeTarget::Enemy);
}

void TargetControl::OnClickSwitchTargetPlayerNear() {
    SearchNearest(true, TypeTarget::Player);
}

void TargetControl::OnClickSwitchTargetPlayerPkNear() {
    if (const Ref<Node>& me = _game.Me().body) {
        _game.OnClick().ClickFindPlayerByButton(me->Position());
    }
}

void TargetControl::OnClickSwitchTargetNearBossOrUeTho() {
    if (const Ref<Node>& me = _game.Me().body) {
        _game.OnClick().ClickTargetUeThoOrBoss(me->Position());
    }
}

// Takes the timer by reference so that each automatic check keeps its own, and stamps it only when
// the check is due. With a last check at frame 100, frame 124 is refused, while frame 125 passes
// and is stored.
bool TargetControl::IsCheckDue(std::int64_t& lastCheck) const {
    if (_game.FixedFrame() < lastCheck + StepsBetweenChecks) {
        return false;
    }
    lastCheck = _game.FixedFrame();
    return true;
}

void TargetControl::AutoCheckTargetNear() {
    // The timer has to be tested first: CheckTargetRunOut drops the target as a side effect, so it
    // must not run on the steps between checks.
    if (IsCheckDue(_lastFrameCheckTarget) && CheckTargetRunOut()) {
        SwitchTargetNear();
    }
}

void TargetControl::AutoCheckTargetPkNear() {
    OnClickManager& selection = _game.OnClick();
    // The conditions run in order. A due check first tries for a flagged player; only if that
    // fails, and the present target is neither a flagged player nor an enemy, is the nearest enemy
    // sought. The timer is stamped whichever way this ends.
    if (IsCheckDue(_lastFrameCheckTargetPk) && !selection.AutoOnClickPlayerPkNear() && !selection.TargetIsPlayerPk() &&
        !selection.TargetIsEnemy()) {
        OnClickSwitchTargetEnemyNear();
    }
}

// Not a plain test: when it returns true it has already cleared the selection through
// CallSub_OffTarget. A missing local body counts as a lost target too.
bool TargetControl::CheckTargetRunOut() {
    OnClickManager& selection = _game.OnClick();
    const Node* target = selection.ReturnTransformTarget();
    const Ref<Node>& me = _game.Me().body;
    // A dead player stays, to be revived; a dead disciple only lies there.
    const bool isDeadDisciple =
        selection.TypeTargetCurrent() == TypeTarget::UeTho && !IsAlive(TypeTarget::UeTho, selection.IdTargetCurrent());
    // The null tests must stay ahead of Distance, which reads both nodes. A target at exactly
    // Radius is kept.
    if (target && me && !isDeadDisciple && Distance(target->Position(), me->Position()) <= OnClickManager::Radius &&
        OnClickManager::IsInSight(*target)) {
        return false;
    }
    selection.CallSub_OffTarget();
    return true;
}

bool TargetControl::IsCantAtk() const {
    return !_game.OnClick().CoTheTanCongMucTieu();
}

bool TargetControl::IsMyPK() const {
    return _game.Me().GetMyProperties().FlagID != PkFlag::Peace;
}

bool TargetControl::CanHitPlayer(std::int32_t flagId) const {
    return _game.Players().CoTheTanCongPlayerKhac(flagId);
}

// A disciple is decided by Disciples() alone, before the other tests. A player must be someone
// else and pass the flag rule, then be alive; an enemy need only be alive. None ends as false in
// IsAlive.
bool TargetControl::CanHit(TypeTarget kind, std::int64_t id) const {
    if (kind == TypeTarget::UeTho) {
        return _game.Disciples().ueThoCanHitUeTho(id);
    }
    if (kind == TypeTarget::Player && (_game.Me().IsMe(id) || !CanHitPlayer(_game.Players().GetFlagPlayer(id)))) {
        return false;
    }
    return IsAlive(kind, id);
}

const PlayerProperties* TargetControl::GetInfoTargetCurrent() const {
    const OnClickManager& selection = _game.OnClick();
    // The kind is tested before the id is looked up among the players, because an id alone does
    // not tell which kind of unit it names.
    const Player* player =
        selection.TargetIsPlayer() ? _game.Players().GetPlayerById(selection.IdTargetCurrent()) : nullptr;
    return player ? &player->GetProperties() : nullptr;
}

Node* TargetControl::ReturnPositionTarget() const {
    return _game.OnClick().ReturnTransformTarget();
}

TargetUnit TargetControl::ReturnTransTargetDeTu() const {
    // idTargetDe carries no kind, so the kinds are tried in turn and the first match wins. If a
    // player and an enemy both had id 7, the player would be returned.
    for (const TypeTarget kind : {TypeTarget::Player, TypeTarget::UeTho, TypeTarget::Enemy}) {
        if (Node* node = FindUnit(kind, idTargetDe)) {
            return {kind, idTargetDe, node};
        }
    }
    return {};
}

Vec2 TargetControl::GetPosUeTho(std::int64_t id) const {
    const Node* disciple = FindUnit(TypeTarget::UeTho, id);
    return disciple ? disciple->Position() : Vec2{};
}

Node* TargetControl::FindUnit(TypeTarget kind, std::int64_t id) const {
    switch (kind) {
        case TypeTarget::Player:
            return _game.Players().GetTransformPlayer(id);
        case TypeTarget::Enemy:
            return _game.Enemies().GetTransformEnemy(id);
        case TypeTarget::UeTho: {
            // The disciple may be absent, so it is tested before its transform is asked for.
            const UeTho* disciple = _game.UeThos().GetUeThoById(id);
            return disciple ? disciple->GetTransform() : nullptr;
        }
        default:
            return nullptr;
    }
}

// A dead unit and an absent one give the same answer. CheckTargetRunOut relies on that to drop a
// disciple that has left the map.
bool TargetControl::IsAlive(TypeTarget kind, std::int64_t id) const {
    switch (kind) {
        case TypeTarget::Player: {
            const Player* player = _game.Players().GetPlayerById(id);
            return player && !player->IsDie();
        }
        case TypeTarget::Enemy: {
            const Enemy* enemy = _game.Enemies().GetEnemyByIdInMap(id);
            return enemy && !enemy->GetEnemyIsDie();
        }
        case TypeTarget::UeTho: {
            const UeTho* disciple = _game.UeThos().GetUeThoById(id);
            return disciple && !disciple->IsDie();
        }
        default:
            return false;
    }
}

// An id without skill properties counts as no revival skill; the self-buff test below treats it
// the same way.
bool TargetControl::IsSkillHoiSinh(std::int32_t idSkill) const {
    const SkillProperties* skill = _game.Skills().GetSkillProperties(idSkill);
    return skill && skill->IsRevival();
}

bool TargetControl::IsSkillTuBuff(std::int32_t idSkill) const {
    const SkillProperties* skill = _game.Skills().GetSkillProperties(idSkill);
    return skill && skill->IsSelfBuff();
}

// True means that the caller may go on at once, and the callback is then not called. False means
// either that the walk has begun and taken over the callback, or that the skill, the target or the
// body is missing, in which case the callback is dropped.
bool TargetControl::CheckOnRangeCast(std::int32_t idSkill, Callback<> callback) {
    const SkillProperties* skill = _game.Skills().GetSkillProperties(idSkill);
    const Node* target = ReturnPositionTarget();
    const Ref<Node>& me = _game.Me().body;
    if (!skill || !target || !me) {
        return false;
    }
    if (Distance(me->Position(), target->Position()) > RangeOf(*skill)) {
        // The skill's range is passed along as well: with RangeCast 300 and a target 4 units away,
        // the walk is given a range of 3.
        _game.Players().GetMyPlayer().HandlerAutoMove(target->Position(), RangeOf(*skill),
                                                      skill->TypeAttack == AttackType::Melee, std::move(callback));
        return false;
    }
    _game.Players().FlipMyVisual(target->Position().x < me->Position().x);
    return true;
}

bool TargetControl::CheckToTeleport(std::int32_t idSkill) {
    const Node* target = ReturnPositionTarget();
    // This comes before the skill and body tests, so without a target the answer is true even for
    // an unknown skill.
    if (!target) {
        return true;
    }
    const SkillProperties* skill = _game.Skills().GetSkillProperties(idSkill);
    const Ref<Node>& me = _game.Me().body;
    if (!skill || !me) {
        return false;
    }
    const Vec2 from = me->Position();
    const Vec2 to = target->Position();
    // The character turns before range and waiting time are tested, so it faces the target even
    // when the jump is refused.
    _game.Players().FlipMyVisual(to.x < from.x);
    if (Distance(from, to) <= RangeOf(*skill)) {
        return true;
    }
    // Despite its name, the field holds the first frame at which the next jump is allowed. A jump
    // at frame 200 stores 250, so frame 249 is refused and frame 250 passes.
    if (_game.FixedFrame() < _lastTickTeleport) {
        return false;
    }
    _lastTickTeleport = _game.FixedFrame() + StepsBetweenJumps;
    // Lands one unit short of the target, on the side the character came from: for a target at x
    // 10, coming from 2 lands at 9 and coming from 15 lands at 11. With equal x it lands at 11.
    _game.Players().GetMyPlayer().JumpTeleport({from.x < to.x ? to.x - 1 : to.x + 1, to.y});
    return true;
}

void TargetControl::PlayerHandleTepeport(const UpdatePosPB& pb) {
    const Vec2 place = UtilityCode::DecodeVector2Server({pb.Cx, pb.Cy});
    Player* player = _game.Players().GetPlayerById(pb.idPlayer);
    // A player who is not on the map is ignored, and so is a position that does not decode to
    // finite numbers.
    if (player && place.IsFinite()) {
        player->HandleTeleport(place);
    }
}

} // namespace solvarin

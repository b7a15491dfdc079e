/*
 * Keeps one target as an id, a record of what the target frame shows (with the unit's kind), and a
 * reference to the unit if it is listed. Searches run through `Nearest()` with their own filter
 * and end in `Take()`, which drops the old target and lets the found unit select itself. The
 * button searches for players and for disciples or bosses pass through `Visit()` first, and share
 * its list of visited ids. News about units is matched against the target, written into the record
 * and passed on to the HP bar and the hub.
 */
#include "combat/targeting/OnClickManager.hpp"

#include "characters/PlayerManager.hpp"
#include "characters/target/HpBar.hpp"
#include "characters/target/OnClickTarget.hpp"
#include "combat/autoplay/AutoScript.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "core/catalogues/PkFlag.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/Camera.hpp"
#include "net/SendMsgUtils.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/enemies/Enemy.hpp"
#include "world/enemies/EnemyHandle.hpp"
#include "world/state/LocalCharacter.hpp"

#include <algorithm>

namespace solvarin {

namespace {

/// The search for players reaches this many radii.
constexpr float PlayerReach = 5;
/// A disciple wins over a boss that is up to this many times nearer.
constexpr float DiscipleReach = 4;
/// How far beyond the edge of the view a unit's feet may be while it counts as in sight, in world units.
constexpr float SightMargin = 0.5f;

/// The nearest selectable unit within `limit` that `accepts`; of two as near, the older.
template <class Filter>
OnClickTarget* Nearest(Vec2 from, float limit, Filter accepts, float discipleReach = 1) {
    OnClickTarget* best = nullptr;
    for (const Ref<OnClickTarget>& listed : OnClickTarget::ListClickTarget()) {
        OnClickTarget* unit = listed.Get();
        // A listed reference may be empty, so it is tested before its fields are read. The local
        // player's own disciple is left out of every search.
        if (!unit || !unit->CanTarget || unit->IsMyUeTho) {
            continue;
        }
        const float distance = Distance(from, unit->GetNode().Position());
        const float reach = unit->TypeClickTarget == TypeTarget::UeTho ? limit * discipleReach : limit;
        // The strict comparison and the shrinking limit do the choosing: with equal reach, units
        // at 8, 5 and 5 leave the first 5 as the result. The filter runs last, so only on units
        // near enough to matter.
        if (distance < reach && accepts(*unit)) {
            best = unit;
            limit = distance;
        }
    }
    return best;
}

// Null for a unit without an `EnemyHandle`. `IsOutOfPlay()` and `IsOfRank()` are then both false,
// so a player is never ruled out here for being dead.
const EnemyProperties* MonsterOf(const OnClickTarget& unit) {
    const auto* handle = unit.GetNode().GetComponent<EnemyHandle>();
    return handle ? &handle->GetEnemy().GetProperties() : nullptr;
}

bool IsOutOfPlay(const OnClickTarget& unit) {
    const EnemyProperties* monster = MonsterOf(unit);
    return monster && (!monster->active || monster->HeathPointCur <= 0 || unit.EnemyIsDie());
}

bool IsOfRank(const OnClickTarget& unit) {
    const EnemyProperties* monster = MonsterOf(unit);
    return monster && monster->TypeEnemy != TypeEnemy::IdleEnemy && monster->TypeEnemy != TypeEnemy::CommonEnemy;
}

bool Holds(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

OnClickManager& GameManager::OnClick() {
    return Part<OnClickManager>();
}

void OnClickManager::CallSub_SelectTarget(const TargetUIInfo& info, std::int64_t id) {
    // Selecting the present target again does nothing: its record is not overwritten and the hub
    // is not told. Changed numbers go through `Refresh()` instead.
    if (IsCurrent(info.TypeTarget, id)) {
        return;
    }
    if (_onClickCurrent) {
        _onClickCurrent->Unselect();
    }
    _onClickCurrent = nullptr;
    // Id and record must be set before the loop, because `IsCurrent()` compares with them. If no
    // listed unit matches, the target still stands, only without a unit to mark.
    _idTargetSelecting = id;
    _infoTargetCurrent = info;
    for (const Ref<OnClickTarget>& unit : OnClickTarget::ListClickTarget()) {
        if (unit && IsCurrent(*unit)) {
            _onClickCurrent = unit;
        }
    }
    if (_onClickCurrent) {
        _onClickCurrent->MarkSelected();
    }
    _game.Hub().NotifySelectTarget(_infoTargetCurrent);
}

void OnClickManager::CallSub_OffTarget() {
    if (_onClickCurrent) {
        _onClickCurrent->Unselect();
    }
    _onClickCurrent = nullptr;
    // The id and the kind are cleared together, as some tests read the one and some the other. HP
    // and level keep the old target's values until the next selection.
    _infoTargetCurrent.TypeTarget = TypeTarget::None;
    _idTargetSelecting = 0;
    _game.TargetHpBar().Follow(nullptr, 0);
    _game.Hub().NotifyOffTarget();
}

void OnClickManager::Refresh() {
    _game.Targeting().SetHpBarIntoTarget(_infoTargetCurrent, _idTargetSelecting);
    _game.Hub().NotifySelectTarget(_infoTargetCurrent);
}

bool OnClickManager::IsCurrent(TypeTarget kind, std::int64_t id) const {
    // Both must match, so that monster 7 is not taken for player 7.
    return id == _idTargetSelecting && kind == TypeTargetCurrent();
}

bool OnClickManager::IsCurrent(const OnClickTarget& unit) const {
    return IsCurrent(unit.TypeClickTarget, unit.TargetId);
}

bool OnClickManager::TargetIsPlayerPk() const {
    return TargetIsPlayer() && _game.Players().GetFlagPlayer(_idTargetSelecting) == PkFlag::AllOut;
}

bool OnClickManager::CoTheTanCongMucTieu() const {
    if (IsNoTarget()) {
        return false;
    }
    // A player must still be known, alive and attackable under the flag rules. A monster passes by
    // being the target, whatever its HP; `TargetCurrentIsEnemyDie()` tests that. Other kinds are
    // left to `CanHit()`.
    if (TargetIsPlayer()) {
        const Player* player = _game.Players().GetPlayerById(_idTargetSelecting);
        return player && player->CurHp() > 0 && !player->TrangTraiKhongTheTanCong &&
               _game.Players().CoTheTanCongPlayerKhac(player->GetIdFlag());
    }
    return TargetIsEnemy() || _game.Targeting().CanHit(TypeTargetCurrent(), _idTargetSelecting);
}

Node* OnClickManager::ReturnTransformTarget() const {
    return _game.Targeting().FindUnit(TypeTargetCurrent(), _idTargetSelecting);
}

bool OnClickManager::IsCandidate(const OnClickTarget& unit) const {
    return IsFocus(unit) && !IsOutOfPlay(unit);
}

bool OnClickManager::WasVisited(const OnClickTarget& unit) const {
    return Holds(_listCheckAround, unit.TargetId);
}

void OnClickManager::ClickTarget(Vec2 from, bool clickSwitch, TypeTarget kind) {
    // Asking for another kind drops the target before the search, so a search that then fails
    // leaves no target at all.
    if (kind != TypeTarget::None && kind != TypeTargetCurrent() && !IsNoTarget()) {
        CallSub_OffTarget();
    }
    const AutoScript& settings = Service<AutoScript>();
    // 0 stands for no restriction. With auto-farm on and `AutoAttackEnemyId` at 12, only units
    // whose enemy id is 12 pass; with auto-farm off the setting is ignored.
    const std::int32_t lockedKind = settings.AutoFarm ? settings.AutoAttackEnemyId : 0;
    Take(Nearest(from, Radius, [&](const OnClickTarget& unit) {
        const bool isOfKind = kind == TypeTarget::None || kind == unit.TypeClickTarget;
        const bool isWanted = lockedKind == 0 || unit.GetEnemyId() == lockedKind;
        return isOfKind && isWanted && !(clickSwitch && IsCurrent(unit)) && IsCandidate(unit) &&
               IsInSight(unit.GetNode());
    }));
}

bool OnClickManager::IsInSight(const Node& unit) {
    return Service<AutoScript>().AutoFarm || VisibleWorld().Expanded(SightMargin).Contains(unit.Position());
}

void OnClickManager::ClickFindPlayerByButton(Vec2 from) {
    const PlayerManager& players = _game.Players();
    // With players A and B in reach, A nearer, repeated calls give A, then B, then nothing, which
    // clears the list and keeps B. The next call gives A again.
    Visit(Nearest(from, PlayerReach * Radius, [&](const OnClickTarget& unit) {
        const Player* player =
            unit.TypeClickTarget == TypeTarget::Player ? players.GetPlayerById(unit.TargetId) : nullptr;
        return player && players.CoTheTanCongPlayerKhac(player->GetIdFlag()) && !IsCurrent(unit) && !WasVisited(unit) &&
               IsCandidate(unit);
    }));
}

void OnClickManager::ClickTargetUeThoOrBoss(Vec2 from) {
    const auto accepts = [this](const OnClickTarget& unit) {
        if (IsCurrent(unit) || !IsCandidate(unit)) {
            return false;
        }
        if (unit.TypeClickTarget == TypeTarget::UeTho) {
            return _game.Targeting().CanHit(TypeTarget::UeTho, unit.TargetId) && !WasVisited(unit);
        }
        // Bosses are not checked against the visited ids, so one may be found again while its id
        // is still listed.
        return IsOfRank(unit);
    };
    Visit(Nearest(from, Radius, accepts, DiscipleReach));
}

void OnClickManager::Take(OnClickTarget* found) {
    if (found) {
        // Dropping the target first matters even when the same unit was found: otherwise
        // `CallSub_SelectTarget()` would return early for it.
        CallSub_OffTarget();
        found->OnClickSelect();
    } else if (!_foundNothing) {
        Log::Info("Không có mục tiêu hợp lệ.");
    }
    // A success re-arms the message: miss, miss, hit, miss logs twice.
    _foundNothing = !found;
}

void OnClickManager::Visit(OnClickTarget* found) {
    if (!found) {
        // An empty result ends the round, and the next search may return to units already visited.
        _listCheckAround.clear();
    } else if (!WasVisited(*found)) {
        _listCheckAround.push_back(found->TargetId);
    }
    Take(found);
}

bool OnClickManager::AutoOnClickPlayerPkNear() {
    // A player who is already the target is not replaced; the search is skipped and the result is
    // false.
    Player* player = TargetIsPlayer() ? nullptr : _game.Players().GetPlayerPkNear();
    if (!player || player->IsDie() || player->GetIdFlag() == PkFlag::Peace) {
        return false;
    }
    player->OnPlayerSelected();
    return true;
}

OnClickTarget* OnClickManager::UeThoGetObjAttackNearPlayer(Vec2 from, TypeTarget kind, float distance,
                                                           bool isTanSat) const {
    return Nearest(from, distance, [&](const OnClickTarget& unit) {
        const bool isOfKind = kind == TypeTarget::None || kind == unit.TypeClickTarget;
        // The conditions add up: `isTanSat` together with the kind `Player` accepts nothing.
        return isOfKind && (!isTanSat || unit.TypeClickTarget == TypeTarget::Enemy) && !IsCurrent(unit);
    });
}

void OnClickManager::SetTargetForus(const std::vector<const OnClickTarget*>& focus) {
    _isFocusPK.clear();
    for (const OnClickTarget* unit : focus) {
        // Null entries are skipped, so a list of nothing but nulls also lifts the restriction.
        if (unit) {
            _isFocusPK.push_back(unit->TargetId);
        }
    }
}

bool OnClickManager::IsFocus(const OnClickTarget& target) const {
    return _isFocusPK.empty() || Holds(_isFocusPK, target.TargetId);
}

void OnClickManager::WhenRemoveOnePlayer(std::int64_t id) {
    if (IsCurrent(TypeTarget::Player, id)) {
        CallSub_OffTarget();
    }
}

void OnClickManager::WhenChangeHpCurOnePlayer(std::int64_t id, std::int64_t hp) {
    // The call below compares ids only. Testing the kind here keeps news of a player from changing
    // a monster that has the same id.
    if (TargetIsPlayer()) {
        WhenChangeHpCurOneEnemy(id, hp);
    }
}

void OnClickManager::WhenChangeHpMaxOnePlayer(std::int64_t id, std::int64_t max) {
    if (TargetIsPlayer()) {
        WhenChangeHpMaxOne(id, max);
    }
}

void OnClickManager::WhenRemoveOneEnemy(std::int64_t idInMap) {
    if (IsCurrent(TypeTarget::Enemy, idInMap)) {
        // The bar is emptied before the switch, while this monster is still the target; after it,
        // the record may belong to another unit.
        _infoTargetCurrent.CurrentHp = 0;
        _game.Targeting().SetHpBarIntoTarget(_infoTargetCurrent, idInMap);
        _game.Targeting().OnClickSwitchTargetEnemyNear();
    }
}

void OnClickManager::WhenChangeHpCurOneEnemy(std::int64_t id, std::int64_t hp) {
    WhenChangeCurOneEnemy(id, hp, _infoTargetCurrent.MaxHp, _infoTargetCurrent.Level);
}

void OnClickManager::WhenChangeHpMaxOne(std::int64_t id, std::int64_t max) {
    // The values that the news does not mention are filled in from the record: at 300 of 500 HP, a
    // new maximum of 800 gives 300 of 800 at the same level.
    WhenChangeCurOneEnemy(id, _infoTargetCurrent.CurrentHp, max, _infoTargetCurrent.Level);
}

void OnClickManager::WhenChangeCurOneEnemy(std::int64_t id, std::int64_t hp, std::int64_t max, std::int64_t level) {
    // Without the first test, news carrying id 0 would match the cleared target.
    if (!IsNoTarget() && id == _idTargetSelecting) {
        _infoTargetCurrent.CurrentHp = hp;
        _infoTargetCurrent.MaxHp = max;
        _infoTargetCurrent.Level = level;
        Refresh();
    }
}

void OnClickManager::WhenCreateSkillLocal(std::int32_t idSkill) const {
    // Nothing is sent without a target. Otherwise one of the three ids is filled in according to
    // the kind, and the others are 0.
    if (TypeTargetCurrent() == TypeTarget::None) {
        return;
    }
    // A monster's id is of 32 bits; a disciple's, like a player's, goes whole.
    SendMsgUtils::SendInfoCreateBullet(
        _game.Me().GetMyId(), idSkill, TargetIsEnemy() ? static_cast<std::int32_t>(_idTargetSelecting) : 0,
        TargetIsPlayer() ? _idTargetSelecting : 0, TypeTargetCurrent() == TypeTarget::UeTho ? _idTargetSelecting : 0);
}

void OnClickManager::WhenCreateBiThuatLocal(std::int32_t idSkill) const {
    // Unlike a skill, an art is reported without a target too; all three ids are then 0.
    const auto idIf = [this](TypeTarget kind) { return TypeTargetCurrent() == kind ? _idTargetSelecting : 0; };
    SendMsgUtils::SendInfoCreateBulletBiThuat(_game.Me().GetMyId(), idSkill,
                                              static_cast<std::int32_t>(idIf(TypeTarget::Enemy)),
                                              idIf(TypeTarget::Player), idIf(TypeTarget::UeTho));
}

} // namespace solvarin

/*
 * Plays a monster in the scene: its patrol, animations, collider and death. HandlePoints starts a
 * leg towards a random patrol point; HandleUpdate takes in a patrol state that its caller has
 * advanced, moves the node and starts the next leg once the wait has run out. Attacks, hits and
 * stuns break off a leg through Pause. The parent is set from Init to Dispose alone, so calls that
 * read it belong in that span. The boss's handle adds a physics body, longer strides and
 * teleports.
 */
#include "world/enemies/EnemyHandle.hpp"

#include "characters/input/InputCodec.hpp"
#include "characters/target/OnClickTarget.hpp"
#include "engine/base/Random.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/tweens/Tweens.hpp"
#include "protocol/records/MovementRecords.hpp"
#include "world/GameManager.hpp"
#include "world/enemies/Enemy.hpp"
#include "world/enemies/EnemySkins.hpp"
#include "world/enemies/EnemyVisual.hpp"
#include "world/state/LocalCharacter.hpp"

#include <cmath>
#include <cstddef>

namespace solvarin {
namespace {

// Pauses in seconds. That of an action is only its limit: the end of the animation ends it.
constexpr float AttackPause = 2;
constexpr float BossPause = 1;
constexpr float SkillPause = 5;
constexpr float HitPause = 2;
constexpr float RopePause = 100;
constexpr float ReleasePause = 1;

constexpr float DeathSeconds = 1.5f;
/// In world units.
constexpr float CharacterHalfWidth = 0.35f;
/// Closer in height than this, a monster and the character stand on the same ground.
constexpr float SameLevel = 1;
constexpr std::int64_t BossHaste = 3;

/// Any of `count` indexes but `current`, which need not be among them.
int RandomOther(int count, int current) {
    if (current >= count) {
        // The current index can lie beyond the list after a teleport has replaced the points;
        // nothing needs leaving out then.
        return Random::Range(0, count);
    }
    // Draws from one index fewer and steps over the current one: with count 4 and current 1, a
    // draw of 0, 1 or 2 gives 0, 2 or 3. The count must be at least 2, which the callers see to.
    const int index = Random::Range(0, count - 1);
    return index < current ? index : index + 1;
}

} // namespace

void EnemyHandle::OnCreate() {
    _visual = GetNode().GetComponent<EnemyVisual>();
    _onClickTarget = GetNode().GetComponent<OnClickTarget>();
    _col = GetNode().GetComponent<CapsuleCollider>();
}

void EnemyHandle::Init(Enemy& parent) {
    const EnemyProperties& properties = parent.GetProperties();
    _parent = parent;
    _patrol = {};
    _indexPos = 0;
    _isDie = false;
    _isEnemyIdle = properties.TypeMove == 0;
    if (properties.TypeEnemy != TypeEnemy::IdleEnemy) {
        _posMove = properties.PosMove;
    }
    GetNode().SetPosition(properties.PosSpawn);
    _visual->Init(*this, properties);
    _onClickTarget->Init({&parent, &Enemy::OnEnemySelected}, properties.IdInMap);

    // The figure is measured after the visual's Init has set it up. Its height caps the width: a
    // figure 3 wide and 2 high gets a collider of 2 by 2.
    const Rect figure = _visual->FigureBounds();
    SizeCollider({std::min(figure.Width(), figure.Height()), figure.Height()});
    _col->SetOffset({0, figure.Center().y});
    _col->SetEnabled(true);
    HandlePoints();
}

void EnemyHandle::Dispose() {
    // Ends a CallWhenDead that still waits; its callback would otherwise come when the handle is
    // pooled or serves another monster.
    StopAllRoutines();
    _visual->Dispose();
    _onClickTarget->Dispose();
    _col->SetEnabled(false);
    _patrol = {};
    _posMove.clear();
    _parent = nullptr;
}

std::int64_t EnemyHandle::GetIdInMap() const {
    return _parent->GetEnemyIdInMap();
}

std::int64_t EnemyHandle::GetId() const {
    return _parent->GetEnemyIdType();
}

std::int64_t EnemyHandle::GetLevelEnemy() const {
    return _parent->GetLevel();
}

Node& EnemyHandle::GetTransformVisual() const {
    return _visual->GetTransformVisual();
}

void EnemyHandle::HandleUpdate(const Patrol& stepped) {
    // A handle begins a line, as every component does, so the offsets say which line a field lies on.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(EnemyHandle, _standoff) / 64 == (offsetof(EnemyHandle, _patrol) + sizeof(Patrol) - 1) / 64,
                  "what a fixed step reads first lies on one line");
#pragma clang diagnostic pop
    // A boss's pauses are so short that it would walk off in the middle of its warning.
    if (_isDie || IsWarning()) {
        return;
    }
    _patrol = stepped;
    if (_patrol.isMoving && WouldWalkIntoMe(_patrol.Position())) {
        // It stops in front of the local character instead of walking into it, and takes its pause there.
        Pause(static_cast<float>(Patrol::PauseMs) / 1000);
        _visual->PlayAnim(StateAnimEnemy::idle, true);
        return;
    }
    if (_patrol.isMoving) {
        ApplyMove(_patrol.Position());
        // A wait set while the patrol still counts as moving marks the end of the leg.
        if (_patrol.waitTime > 0) {
            _patrol.isMoving = false;
            _visual->PlayAnim(StateAnimEnemy::idle, true);
        }
    } else if (_patrol.waitTime <= 0) {
        HandlePoints();
    }
}

bool EnemyHandle::IsWarning() {
    // Once the visual says no, it is not asked again until the flag is raised anew.
    if (_mayBeWarning) {
        _mayBeWarning = _visual->IsWarning();
    }
    return _mayBeWarning;
}

bool EnemyHandle::WouldWalkIntoMe(Vec2 next) const {
    GameManager* game = GameManager::Instance();
    const Node* me = game && !IsBoss() ? game->Me().body.Get() : nullptr;
    if (!me) {
        return false;
    }
    const Vec2 mine = me->Position();
    if (!(std::abs(next.y - mine.y) < SameLevel)) {
        return false;
    }
    const Vec2 at = GetNode().Position();
    // A step that does not come closer is let through, so a monster that is already too near can
    // walk away. With a standoff of 1.35 and the character at 0, a step from 1.5 to 1.3 is stopped
    // and one from 1.0 to 1.2 is not.
    if (!(std::abs(next.x - mine.x) < std::abs(at.x - mine.x))) {
        return false;
    }
    // The two bodies side by side.
    return std::abs(next.x - mine.x) < _standoff;
}

// Sets both together, because WouldWalkIntoMe relies on the standoff fitting the collider: a width
// of 2 gives 1 + 0.35 = 1.35.
void EnemyHandle::SizeCollider(Vec2 size) {
    _col->SetSize(size);
    _standoff = size.x / 2 + CharacterHalfWidth;
}

void EnemyHandle::HandlePoints() {
    if (_isEnemyIdle || _posMove.size() < 2) {
        return;
    }
    _indexPos = RandomIndex();
    // After an interrupted leg the monster need not stand on a patrol point, so the leg starts
    // from its real position.
    _patrol.startPos = GetNode().Position();
    _patrol.targetPos = _posMove.at(_indexPos);
    _patrol.moveTime = 0;
    _patrol.isMoving = true;
    HandleFlip(_patrol.targetPos.x <= _patrol.startPos.x);
    _visual->PlayAnim(StateAnimEnemy::walk, true);
}

int EnemyHandle::RandomIndex() const {
    return RandomOther(static_cast<int>(_posMove.size()), _indexPos);
}

void EnemyHandle::ApplyMove(Vec2 position) {
    GetNode().SetPosition(position);
}

// Ends the leg and replaces any earlier wait, even a longer one; HandlePoints later picks a new
// target. Seconds become whole milliseconds, 1.5 giving 1500, and a negative time counts as 0.
void EnemyHandle::Pause(float seconds) {
    _patrol.isMoving = false;
    _patrol.waitTime = std::max(Truncate(seconds * 1000.0), 0);
}

void EnemyHandle::HandleAttack() {
    _visual->PlayAnim(StateAnimEnemy::atk, false);
    Pause(AttackPause);
}

void EnemyHandle::HandleUseSkill(std::int32_t idSkill) {
    // The id is an offset from atk, so 0 plays atk itself. A huge id stops at the integer's limit
    // instead of overflowing.
    const auto state = SaturatingAdd(idSkill, static_cast<std::int32_t>(StateAnimEnemy::atk));
    _visual->PlayAnim(static_cast<StateAnimEnemy>(state), false);
    Pause(SkillPause);
}

void EnemyHandle::HandleHit() {
    // A hit does not cut an attack animation short, yet it sets the pause either way.
    if (_visual->IsAnimAtkComplete()) {
        _visual->PlayAnim(StateAnimEnemy::hit, false);
    }
    Pause(HitPause);
}

void EnemyHandle::HandleCCStun(float timeCC) {
    // Tested here as well as in Enemy, because IEffect_Troi_ActiveEffect comes in without passing
    // through Enemy.
    if (_isDie) {
        return;
    }
    _visual->OffFxAtk();
    _visual->PlayAnim(StateAnimEnemy::idle, true);
    Pause(timeCC);
}

void EnemyHandle::HandleDie(Callback<> callback) {
    Pause(0);
    _isDie = true;
    _onClickTarget->Dispose();
    _visual->PlayAnim(StateAnimEnemy::die, false);
    _col->SetEnabled(false);
    StartRoutine(CallWhenDead(std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine's frame during the wait; a
// reference could dangle by then.
Routine EnemyHandle::CallWhenDead(Callback<> callback) {
    co_await WaitSeconds(DeathSeconds);
    callback();
}

void EnemyHandle::HandleFlip(bool faceLeft) {
    _visual->SetFlip(faceLeft);
}

void EnemyHandle::ActiveVisual(bool isShow) {
    _visual->ActiveVisual(isShow);
}

void EnemyHandle::Unselect() {
    _onClickTarget->Unselect();
}

void EnemyHandle::IEffect_Troi_ActiveEffect() {
    HandleCCStun(RopePause);
}

// Cuts the long RopePause down to one second, as a new pause replaces the old.
void EnemyHandle::IEffect_Troi_UnActiveEffect() {
    Pause(ReleasePause);
}

void EnemyBossHandle::OnCreate() {
    EnemyHandle::OnCreate();
    _rig = GetNode().GetComponent<Body>();
}

void EnemyBossHandle::Init(Enemy& parent) {
    // HandleDie leaves the body kinematic, and the pool may hand the same object out again.
    _rig->SetKind(BodyKind::Dynamic);
    EnemyHandle::Init(parent);
    // This and the next line have to follow the base Init, which sizes the collider from the
    // figure and resets the whole patrol, ratioStep included.
    FitCollider(parent.GetEnemyIdSkin());
    _patrol.ratioStep = BossHaste;
}

void EnemyBossHandle::FitCollider(std::int32_t skin) {
    if (skin == EnemySkins::Colossus) {
        _col->SetOffset({0, 4.5f});
        SizeCollider({8.6f, 8.6f});
    } else if (skin == EnemySkins::Giant) {
        _col->SetOffset({0, 3});
        SizeCollider({6.8f, 6.8f});
    }
}

void EnemyBossHandle::ApplyMove(Vec2 position) {
    // The patrol moves x alone and leaves the height to the physics body.
    GetNode().SetPosition({position.x, GetNode().Position().y});
}

int EnemyBossHandle::RandomIndex() const {
    // Only the even points, for longer strides.
    const int evenPoints = (static_cast<int>(_posMove.size()) + 1) / 2;
    // Five points give evenPoints 3, so indexes 0, 2 and 4; from 2 the next is 0 or 4. With one or
    // two points just index 0 is left.
    return evenPoints < 2 ? 0 : 2 * RandomOther(evenPoints, _indexPos / 2);
}

void EnemyBossHandle::HandleAttack() {
    constexpr float BelowTheMap = -1;
    constexpr Vec2 Rescue{0, 5};
    _visual->PlayAnim(StateAnimEnemy::atk, false);
    Pause(BossPause);
    // A boss that has fallen below the map is put back when it next attacks, with its speed
    // cleared so that the fall does not carry on.
    if (GetNode().Position().y <= BelowTheMap) {
        GetNode().SetPosition(Rescue);
        _rig->SetVelocity({});
    }
}

void EnemyBossHandle::HandleDie(Callback<> callback) {
    // The base turns the collider off, and a dynamic body would then drop through the floor while
    // the death plays.
    _rig->SetKind(BodyKind::Kinematic);
    _rig->SetVelocity({});
    EnemyHandle::HandleDie(std::move(callback));
}

float EnemyBossHandle::EnemyTpToTarget(const PBEnemyTP& pb) {
    // The server hides the manner of the move in the remainder of y.
    enum Manner { Blink, Leap, Dash };
    constexpr float MoveSeconds = 0.3f;
    constexpr float LeapHeight = 2;
    constexpr float BlinkHeight = 50; // In server units.

    Pause(BossPause);
    _move.Kill();
    const bool isAgile = _visual->GetDurationAnim("jump") >= 0;
    // A y of 301 leaves 1, a leap; 302 leaves 2, a dash; 300 leaves 0, a blink. A negative
    // remainder matches neither of the first two and blinks as well. Without a jump animation, a
    // boss blinks whatever y says.
    const int manner = isAgile ? pb.Cy % 3 : Blink;
    Vec2 onServer{static_cast<float>(pb.Cx), static_cast<float>(pb.Cy)};
    const Vec2 goal = UtilityCode::DecodeVector2Server(onServer);
    if (manner == Dash) {
        _visual->PlayAnim(StateAnimEnemy::walk, false);
        _move = Tweens::Move(this, GetNode(), goal, MoveSeconds).SetEase(Ease::Linear);
    } else if (manner == Leap) {
        _visual->PlayAnim(StateAnimEnemy::jump, false);
        _move = Tweens::Jump(this, GetNode(), goal, LeapHeight, MoveSeconds).SetEase(Ease::Linear);
    } else {
        // The goal is decoded already, so this shifts the blink and, through onServer, the patrol
        // points worked out below.
        onServer.y += BlinkHeight;
        _visual->PlayAnim(isAgile ? StateAnimEnemy::walk : StateAnimEnemy::idle, true);
        GetNode().SetPosition(UtilityCode::DecodeVector2Server(onServer));
        _efxSmoke->Play();
    }
    HandleFlip(!pb.dirRight);
    const TypeEnemy type = GetEnemy().GetTypeEnemy();
    _posMove = UtilityCode::ReturnPosMoveEnemy(onServer, static_cast<int>(type), BossHaste, type);
    return isAgile ? MoveSeconds : 0;
}

} // namespace solvarin

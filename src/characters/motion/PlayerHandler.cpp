/*
 * Moves one character on the map, the local player's or another's, on top of `CharacterMotor`.
 * Input and automatic moves exclude each other: a way point is kept in `_autoMove`, `OnFrame`
 * steers toward it until `HasArrived`, and `Arrive` clears it and runs its callback, while
 * accepted input drops it at once. `ApplyMovement` then carries the speed to the body, ends a
 * hover that has run out, brings back a fallen character and reports the position. `Init` comes
 * first, since it sets the owner that supplies the id; `Dispose` takes control away and forgets
 * the owner.
 */
#include "characters/motion/PlayerHandler.hpp"

#include "characters/Player.hpp"
#include "characters/target/OnClickTarget.hpp"
#include "characters/visual/PlayerVisual.hpp"
#include "engine/base/SlotStore.hpp"
#include "engine/base/Time.hpp"
#include "engine/scene/Node.hpp"
#include "engine/tweens/Tweens.hpp"
#include "net/SendMsgUtils.hpp"
#include "net/ToTarget.hpp"
#include "world/map/MapManager.hpp"

namespace solvarin {

namespace {

// Spaces out the messages of `HandleMyAutoMove` only; the steering itself follows each new target
// at once.
constexpr float SecondsBetweenWayPoints = 0.4f;
constexpr std::int32_t AutomaticMoveType = 2;

// Both limits are exclusive. After a report at step 100 the next can go out at step 131, and only
// if the character is then more than 0.1 away from the place last reported.
constexpr std::int64_t StepsBetweenReports = 30;
constexpr float LeastReportedMove = 0.1f;

/// One who has fallen below the map comes back at this height.
constexpr float MapBottom = -1;
constexpr float RescueHeight = 5;

/// A target at least this far down lies under the platform.
constexpr float BelowPlatform = 1;

// A melee attacker that arrives under its target is lifted, but stays clear of the map's top.
constexpr float MeleeReachUp = 0.5f;
constexpr float MeleeLift = 2;

// A position in the server's encoding, cut to whole numbers as the messages carry them.
struct ServerPoint {
    explicit ServerPoint(Vec2 position)
        : x(Truncate(UtilityCode::EncodeVector2Server(position).x)),
          y(Truncate(UtilityCode::EncodeVector2Server(position).y)) {}

    std::int32_t x;
    std::int32_t y;
};

} // namespace

void PlayerHandler::OnCreate() {
    CharacterMotor::OnCreate();
    _playerVisual = GetNode().GetComponent<PlayerVisual>();
    _onClickTarget = GetNode().GetComponent<OnClickTarget>();
}

void PlayerHandler::OnDestroy() {
    // Applying the movement walks a list of the players' handlers, which must not keep this one.
    if (_parent) {
        _parent->HandlerDestroyed();
    }
}

void PlayerHandler::Init(Player& owner) {
    _parent = owner;
    _autoMove = {};
    _blockInput = _isMe = _onAutoFarm = false;
    ResetMotion();
}

void PlayerHandler::Dispose() {
    TakeAwayControl();
    if (_playerVisual) {
        _playerVisual->ReturnSizeOrigin();
    }
    // From here on `GetID` answers 0 and `OnDestroy` has no owner to tell.
    _parent = nullptr;
    _onAutoFarm = false;
    _autoMove = {};
    _onClickTarget->Dispose();
    // Speeds changed for this character must not pass to the next one that uses the handler.
    Stats().ResetStats();
}

void PlayerHandler::HandleJoinMap() {
    // A teleport cut off here reaches neither its own `ReturnControl` nor its end callback, which
    // is why control is given back below.
    StopAllRoutines();
    Tweens::KillAll(this);
    BlockInput(false);
    ReturnControl();
}

void PlayerHandler::HandlePosSpawn(Vec2 pos, std::int32_t state) {
    PlaceAt(pos);
    if (state == FlyingState) {
        RenewFly();
    }
}

// Only the top is kept; it limits the lift of a melee attacker in `Arrive`.
void PlayerHandler::SetCheckEdge(const MapEdges& edge) {
    _topEdge = edge.top;
}

void PlayerHandler::SetIsMe(bool set) {
    _isMe = set;
    // The local character gets an empty callback, so a click on it selects nothing. The id comes
    // from the owner, so `Init` must have run, or the target is registered under 0.
    _onClickTarget->Init(set ? Callback<>() : Callback<>(this, &PlayerHandler::OnSelect), GetID());
}

void PlayerHandler::OnSelect() {
    if (_parent) {
        _parent->OnPlayerSelected();
    }
}

void PlayerHandler::OffSelected() {
    _onClickTarget->Unselect();
}

void PlayerHandler::ReturnControl() {
    CharacterMotor::ReturnControl();
    _playerVisual->ResetLockAtk();
}

void PlayerHandler::HandleInput(const FrameInput& input, bool isSystemInput) {
    // Refused input leaves a running automatic move untouched, because the return comes before the
    // clearing.
    if (_blockInput && !isSystemInput) {
        return;
    }
    // The callback of the dropped move is not called; whoever asked for it hears nothing of its
    // end.
    _autoMove = {};
    TakeInput(input);
}

void PlayerHandler::HandleIdle(Vec2 pos, std::int32_t state) {
    // In the air the whole message is passed over, the flying state included.
    if (!IsGrounded()) {
        return;
    }
    NudgeTo(pos);
    if (state == FlyingState) {
        RenewFly();
    }
}

void PlayerHandler::ApplyMovement() {
    // Components lie in stores that begin each on a line, so the offsets say which line a field lies on.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(PlayerHandler, _isMe) / CacheLine == offsetof(PlayerHandler, _autoMove) / CacheLine,
                  "whether it is the local player's and whether it moves of itself lie on one line");
#pragma clang diagnostic pop
    // Applied even without control; the hover, the rescue and the report below wait until control
    // is back.
    ApplySpeed();
    if (!HasControl()) {
        return;
    }
    // An automatic move keeps its flight until it ends, and is not lifted back from below the map
    // on its way.
    if (!_autoMove.Auto) {
        if (HoverHasRunOut() && !_onAutoFarm) {
            StopFly();
        }
        if (const Vec2 position = Position(); position.y <= MapBottom) {
            PlaceAt({position.x, RescueHeight});
        }
    }
    SendPositionStatic();
}

// Automatic moves.

void PlayerHandler::HandleMyAutoMove(Vec2 posTarget, float rangeCast, bool isMeele, Callback<> callback) {
    // Replaces any earlier move, whose callback is then not called.
    _autoMove = {
        .Auto = true, .RangeCast = rangeCast, .IsMeele = isMeele, .Target = posTarget, .Action = std::move(callback)};
    Wake(ComponentStep::Frame);
    RenewFly();
    // The new target is already set, so a call that comes too soon still changes the course and
    // only skips the message.
    if (Time::Now() < _timeDelayAutoMove) {
        return;
    }
    _timeDelayAutoMove = Time::Now() + SecondsBetweenWayPoints;
    const float speed = Stats().FlyingSpeed * Stats().MaxSpeed;
    // At the default stats the speed is 1.2 * 7 = 8.4, so a target 16.8 away takes about 2 seconds
    // and is sent as about 2000 milliseconds. A speed of 0 gives 0 instead of a division by zero.
    const float seconds = speed > 0 ? Distance(Position(), posTarget) / speed : 0;
    SendMsgUtils::SendDataMove({{.LocationX = posTarget.x,
                                 .LocationY = posTarget.y,
                                 .ArrivalTime = Truncate(seconds * 1000),
                                 .Type = AutomaticMoveType}});
}

void PlayerHandler::HandleAutoMove(const ToTarget& target) {
    // With no range given, arrival is decided by the stride alone, or by the target lying
    // underfoot.
    _autoMove = {.Auto = true, .Target = {target.LocationX, target.LocationY}};
    Wake(ComponentStep::Frame);
    RenewFly();
}

void PlayerHandler::OnFrame() {
    if (!_autoMove.Auto) {
        // Nothing to steer until an automatic move begins.
        Rest(ComponentStep::Frame);
        return;
    }
    if (HasArrived()) {
        Arrive();
        return;
    }
    const Vec2 way = _autoMove.Target - Position();
    // Meets the underfoot test in `HasArrived` at a depth of 1: from there down the character
    // drops through, while another player's character counts a lesser depth as reached.
    if (way.y <= -BelowPlatform && StandsOnPlatform()) {
        DropThroughPlatform();
    }
    Steer(way.Normalized());
}

bool PlayerHandler::HasArrived() const {
    // A new direction takes about two steps to reach the body, which would circle round any nearer point for good.
    const float reaction = 2 * std::max(Time::FixedDelta, Time::Delta());
    // With steps and frames of 0.02 seconds and default stats this is 8.4 * 0.04 = 0.336 units. It
    // is also the least range, so a `RangeCast` of 0 can still be met.
    const float stride = PlayerStats().FlyingSpeed * PlayerStats().MaxSpeed * reaction;
    const Vec2 way = _autoMove.Target - Position();
    const bool isUnderfoot = !_isMe && IsGrounded() && way.y < 0 && way.y > -BelowPlatform && std::abs(way.x) <= stride;
    return isUnderfoot || way.Length() <= std::max(_autoMove.RangeCast, stride);
}

void PlayerHandler::Arrive() {
    // The callback may well start the next move.
    const AutoMove move = std::exchange(_autoMove, {});
    if (const Vec2 position = Position(); move.IsMeele && move.Target.y - position.y >= MeleeReachUp) {
        // With the top at 10, an attacker at 7 whose target is at 8 would rise to 9 but is held at
        // 8, which is 2 below the top.
        NudgeTo({position.x, std::min(position.y + MeleeLift, _topEdge - MeleeLift)});
    }
    Steer({});
    if (_isMe) {
        // `SendIdle` reads the position when called, so it comes after the lift.
        SendIdle();
    }
    // Comes last, so that a move begun in the callback is not followed by the halt and idle report
    // of the finished one.
    move.Action();
}

void PlayerHandler::TeleportToTarget(Vec2 target, float duration, Callback<> callbackStart, Callback<> callbackEnd) {
    StartRoutine(Teleport(target, duration, std::move(callbackStart), std::move(callbackEnd)));
}

// The arguments are taken by value because the routine outlives the call that started it.
Routine PlayerHandler::Teleport(Vec2 target, float duration, Callback<> callbackStart, Callback<> callbackEnd) {
    TakeAwayControl();
    callbackStart();
    co_await WaitSeconds(duration);
    PlaceAt(target);
    // Control is back before the end callback runs, so the callback can already move the
    // character.
    ReturnControl();
    callbackEnd();
}

// Reports to the server.

void PlayerHandler::OnFlyToggled() {
    if (_isMe) {
        SendMsgUtils::BatTatFly(IsFlying());
    }
}

void PlayerHandler::SendTeleport() const {
    const ServerPoint point(Position());
    SendMsgUtils::PlayerTelePos(point.x, point.y);
}

void PlayerHandler::SendIdle() const {
    const ServerPoint point(Position());
    SendMsgUtils::UpdatePositionIdle(GetID(), point.x, point.y, IsFlying() ? FlyingState : 0);
}

void PlayerHandler::SendPositionStatic() {
    if (!_isMe || FixedFrame() <= _lastSend + StepsBetweenReports ||
        Distance(Position(), _lastPosSend) <= LeastReportedMove) {
        return;
    }
    _lastSend = FixedFrame();
    _lastPosSend = Position();
    const ServerPoint point(_lastPosSend);
    SendMsgUtils::UpdatePosStatic(point.x, point.y);
}

// The owner.

bool PlayerHandler::IsDie() const {
    return _parent && _parent->CurHp() <= 0;
}

std::int32_t PlayerHandler::GetIdFlag() const {
    return _parent ? _parent->GetIdFlag() : 0;
}

std::int64_t PlayerHandler::GetID() const {
    return _parent ? _parent->GetPlayerID() : 0;
}

TypeCharacter PlayerHandler::GetTypeCharacter() const {
    return _parent ? _parent->GetProperties().TypeCharacter : TypeCharacter::UNKNOW;
}

// Status effects.

bool PlayerHandler::FaceFlip() const {
    return _playerVisual->FaceFlip();
}

void PlayerHandler::IEffect_Shapeshifting_Active(std::int64_t idSkin) {
    _playerVisual->ChangeSkin(idSkin);
}

void PlayerHandler::IEffect_Shapeshifting_UnActive() {
    ChangeMaxSpeed(1);
}

bool PlayerHandler::IEffect_Shapeshifting_IsActive() const {
    return _playerVisual->GetHoaKhi();
}

Vec2 PlayerHandler::IEffect_Shapeshifting_GetPosCreateBullet() const {
    return _playerVisual->GetPosCreateBullet();
}

void PlayerHandler::IEffect_Fusion_ActiveEffect() {
    _playerVisual->ActiveFusion();
}

void PlayerHandler::IEffect_Fusion_UnActiveEffect() {
    _playerVisual->UnActiveFusion();
}

void PlayerHandler::IEffect_Troi_UnActiveEffect() {
    _playerVisual->UnActiveTroi();
}

void PlayerHandler::IEffect_TangHinh_ActiveEffect() {
    // The owner's flag and the look change together; without an owner neither does.
    if (_parent) {
        _parent->SetTrangThaiKhongTheTanCong(true);
        _playerVisual->ActiveTangHinhRemote();
    }
}

void PlayerHandler::IEffect_TangHinh_UnActiveEffect() {
    if (_parent) {
        _parent->SetTrangThaiKhongTheTanCong(false);
        _playerVisual->UnActiveTangHinh();
    }
}

// Changes the look alone; the flag that the remote form sets on the owner stays as it was.
void PlayerHandler::IEffect_TangHinh_ActiveEffect_Local() {
    _playerVisual->ActiveTangHinhLocal();
}

void PlayerHandler::IEffect_TangHinh_UnActiveEffect_Local() {
    _playerVisual->UnActiveTangHinhLocal();
}

} // namespace solvarin

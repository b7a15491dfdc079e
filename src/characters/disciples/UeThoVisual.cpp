/*
 * Plays a disciple's states as clips, flies its node by tweens and runs its delayed decisions by
 * the real clock. Changes of state pass through Enter, which sets shadow, targeting, falling and
 * clip together; SwitchAnim is the guarded way in, refusing the dead and the disposed. Init binds
 * the visual to a unit after clearing what the last use left running, and Release undoes the looks
 * before the node goes back to the pool. On each frame OnFrame first ends an attack whose time is
 * up and then runs the waits that are due.
 */
#include "characters/disciples/UeThoVisual.hpp"

#include "characters/disciples/UeTho.hpp"
#include "characters/input/InputCodec.hpp"
#include "core/PoolingObject.hpp"
#include "core/Units.hpp"
#include "core/WorldLayers.hpp"
#include "engine/Engine.hpp"
#include "engine/animation/RigData.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Time.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tweens/Tweens.hpp"

#include <array>

namespace solvarin {

namespace {

using State = Enum_StateUeTho;

// In units a second, so a flight of 5 units takes half a second.
constexpr float Speed = 10;
constexpr float ReportSeconds = 0.5f;
constexpr float ShortestWait = 0.05f;

constexpr float BaseScale = 0.7f;
constexpr float TransformedScale = 0.9f;
/// Lower than a character's, so that both names can be read when the two stand together.
constexpr float PlateHeight = 2.2f;
constexpr float TransformedPlateHeight = 3.5f;
// Skin ids from here up are costumes; ChangeSkin turns a lower one into 0, which shows the plain
// character type.
constexpr std::int64_t FirstCostume = 10000;

// Length of a combo step, and also the fallback for a listed attack whose clip has no length.
constexpr float ComboSeconds = 0.375f;
constexpr float RiseHeight = 1.5f;
constexpr float RiseSeconds = 1;

// This shape changes the combo's clips, the front light and the height at which bullets start,
// besides the size.
constexpr bool IsBeast(std::int64_t skinId) {
    return skinId == 10500 || skinId == 10516;
}

// This shape changes only the figure's size, the plate's height and what GetStateHoaKhongLo
// reports.
constexpr bool IsGiant(std::int64_t skinId) {
    return skinId == 10600 || skinId == 10601;
}

/// How a skill or a secret art is played. Any other is a step of the combo.
struct AttackLook {
    std::int32_t indexSkill = 0;
    std::string_view clip;
    /// The layer in front of the figure plays a clip of the same name.
    bool hasFront = false;
    /// The clip is fitted to this length; 0 leaves it as it is.
    float seconds = 0;
    /// The disciple keeps the last pose for so long.
    float hold = 0;
    bool rises = false;
};

// An index that is not listed, such as 1, falls through to the combo in Attack.
constexpr AttackLook SkillLooks[] = {
    {.indexSkill = 7, .clip = "Skill2_3", .hasFront = true, .seconds = 0.75f},
    {.indexSkill = 8, .clip = "Skill2_3", .hasFront = true, .seconds = 0.75f},
    {.indexSkill = 9, .clip = "Skill2_3", .hasFront = true, .seconds = 0.75f},
    {.indexSkill = 10, .clip = "Skill5_1", .hasFront = true},
    {.indexSkill = 11, .clip = "Skill5_4"},
    {.indexSkill = 12, .clip = "Skill5_5"},
};

// Looked up only for secret arts, whose indexes overlap with those of the skills: 7 is "ZSkill7"
// here and "Skill2_3" above.
constexpr AttackLook ArtLooks[] = {
    {.indexSkill = 1, .clip = "ZSkill1", .hold = 2},
    {.indexSkill = 2, .clip = "ZSkill2"},
    {.indexSkill = 3, .clip = "ZSkill3"},
    {.indexSkill = 4, .clip = "ZSkill4"},
    {.indexSkill = 5, .clip = "ZSkill5", .hold = 5},
    {.indexSkill = 6, .clip = "ZSkill6", .rises = true},
    {.indexSkill = 7, .clip = "ZSkill7"},
    {.indexSkill = 8, .clip = "ZSkill8", .hasFront = true},
    {.indexSkill = 9, .clip = "ZSkill9", .hasFront = true},
    {.indexSkill = 10, .clip = "ZSkill10", .hasFront = true},
    {.indexSkill = 11, .clip = "ZSkill11"},
    {.indexSkill = 12, .clip = "ZSkill12", .hasFront = true},
};

std::int64_t RealMsIn(float seconds) {
    // At least one millisecond, so that an action which queues itself again with no delay does not
    // come due at the same clock reading and hold RunDueActions in its loop. 0.25 gives 250, and
    // 0.0002 rounds to 0 and becomes 1.
    return Time::RealMs() + std::max(std::lround(seconds * 1000), 1L);
}

// The ray has no length limit and sees floors only; direction is -1 for down and 1 for up.
std::optional<CastHit> FloorFrom(Vec2 point, float direction) {
    return Physics::Raycast(point, {0, direction}, Physics::Unbounded,
                            QueryFilter::SolidOnly(Service<WorldLayers>().floors));
}

bool HasFloorUnder(Vec2 point) {
    // Starting slightly higher lets a point lying exactly on a surface find that surface.
    constexpr Vec2 Clearance{0, 0.05f};
    return FloorFrom(point + Clearance, -1).has_value();
}

} // namespace

std::optional<Vec2> UeThoVisual::AboveGround(Vec2 point) {
    if (HasFloorUnder(point)) {
        return point;
    }
    const std::optional<CastHit> surface = FloorFrom(point, 1);
    return surface ? std::optional(surface->point) : std::nullopt;
}

void UeThoVisual::OnCreate() {
    _onClickTarget = GetNode().GetComponent<OnClickTarget>();
    _rb = GetNode().GetComponent<Body>();
    GetNode().SetTag("Player");
}

void UeThoVisual::Init(UeTho& parent) {
    // UpdateData calls Init on a visual already in use, so the old flight, waits and click binding
    // must go first.
    Dispose();
    _parent = parent;
    const Data_UeThoProperties& data = parent.GetProperties();
    const Vec2 spot = UtilityCode::DecodeVector2Server(data.cx, data.cy);
    // The position comes before ChangeSkinFly and Enter, since both may look for a floor under the
    // node. A spot with no floor below or above is used as it is.
    GetNode().SetPosition(AboveGround(spot).value_or(spot));
    _plate->SetName(data.playerName);
    curentState = data.characterId;
    curentSkinId = data.skinId;
    ChangeType(curentState, curentSkinId);
    ChangeSkinFly(data.thamBayId);
    _onClickTarget->Init({&parent, &UeTho::OnUeThoSelected}, data.id);
    // Enter is called directly because the state is Dispose here, which SwitchAnim would refuse to
    // leave. Hit points of 0 or less start the disciple dead.
    Enter(data.currentHp < 1 ? State::Die : State::Idle);
}

void UeThoVisual::Dispose() {
    Interrupt();
    _onClickTarget->Dispose();
    // Written without Enter, so no clip starts; ReleaseAfter calls Enter itself, as its figure
    // stays in view.
    _state = State::Dispose;
    _parent = nullptr;
}

void UeThoVisual::Interrupt() {
    _waiting.clear();
    followTween.Kill();
    // Completed and not just stopped, because its last callback puts the body back on its node.
    _rise.Complete();
}

// Bubble, icons, ghost look, visibility and facing are reset here because Init does not touch
// them, and the next user of the node would inherit them. Returning the node comes last.
void UeThoVisual::Release() {
    Dispose();
    _plate->Clear();
    _bubble->StopChatBubble();
    _buffIcons->HideAll();
    _visual->SetGhost(false);
    ActiveVisual(true);
    SetFlip(true);
    PoolingObject::Instance()->ReturnObject(*this);
}

void UeThoVisual::ReleaseAfter(float seconds) {
    Dispose();
    Enter(State::Dispose);
    // Queued after Dispose, which empties the waiting list. An Init in the meantime cancels this
    // release in the same way.
    WaitNextAction(seconds, {this, &UeThoVisual::Release});
}

std::int64_t UeThoVisual::GetId() const {
    return _parent ? _parent->GetID() : 0;
}

std::int64_t UeThoVisual::GetPlayerId() const {
    return _parent ? _parent->GetPlayerID() : 0;
}

void UeThoVisual::OnFrame() {
    // The figure follows the mount's seat, and is written to only when the two differ.
    if (const Vec2 seat = _mount->RiderOffset(); seat != _visual->GetNode().LocalPosition()) {
        _visual->GetNode().SetLocalPosition(seat);
    }
    // By the clock, since a clip may be missing or be cut short by a change of shape.
    if (_state == State::Attack && Time::RealMs() >= _attackEndsAt && _parent) {
        // In UeTho this leads to SwitchAnim with Idle, which leaves the Attack state and so stops
        // this test from passing again.
        _parent->CallIdle();
    }
    // Run after the attack's end, so that a decision due in the same frame finds the attack
    // already over.
    RunDueActions();
}

// Timers.

void UeThoVisual::WaitNextAction(float seconds, Callback<> action) {
    _waiting.push_back({RealMsIn(seconds), std::move(action)});
}

void UeThoVisual::CallWaitNextAction(float seconds, Callback<> action) {
    // A delay of 0.03 runs the action inside this call, before the caller goes on; 0.1 queues it
    // for 100 ms.
    if (seconds > ShortestWait) {
        WaitNextAction(seconds, std::move(action));
    } else {
        action();
    }
}

void UeThoVisual::RunDueActions() {
    // An action may add waits, or cancel them all.
    while (!_waiting.empty()) {
        // The list is unsorted, so the earliest is searched for each time. Among equal times the
        // one queued first wins.
        const auto next = std::ranges::min_element(_waiting, {}, &Waiting::dueAt);
        // If the earliest is not due yet, none of the others is.
        if (next->dueAt > Time::RealMs()) {
            return;
        }
        // Taken out and erased before the call, because the action may add to the list or clear
        // it, which would leave the iterator dangling.
        const Callback<> action = std::move(next->action);
        _waiting.erase(next);
        action();
    }
}

// States and clips.

void UeThoVisual::SwitchAnim(State state) {
    // Neither Die nor Dispose can be left this way; Init and Revive call Enter directly for that.
    if (state != _state && GetStateCatHit()) {
        Enter(state);
    }
}

void UeThoVisual::Enter(State state) {
    // Set first, since GetStateCatHit and PlayAnim below read it.
    _state = state;
    _shadow->SetActive(state == State::Idle || state == State::Run || state == State::Die);
    _onClickTarget->CanTarget = GetStateCatHit();
    if (state == State::Die) {
        // The flight has to stop before the falling test below, so that one who dies in the air
        // drops to the floor.
        Interrupt();
        _fxFront->StopAll();
        // Back to the normal shape before PlayAnim starts the death clip, because a change of
        // shape swaps the rig and plays "Idle".
        IEffect_Shapeshifting_UnActive();
    }
    if (state == State::Idle || state == State::Die) {
        // An idle disciple still in flight stays out of gravity's hands; HandleMove turns falling
        // on when it arrives.
        SetFalling(!followTween.IsPlaying());
    }
    PlayAnim();
}

void UeThoVisual::PlayAnim() {
    // A rider on a mount keeps the idle pose in flight; only one without a mount gets the "Fly"
    // clip and its effect.
    const bool fliesUnaided = _state == State::Fly && !_mount->IsSet();
    _efxFly->SetActive(fliesUnaided);
    switch (_state) {
        case State::Dispose:
        case State::Idle:
        case State::Fly:
            _visual->Play(fliesUnaided ? "Fly" : "Idle", {.loop = true});
            break;
        case State::Run:
            _visual->Play("Run", {.loop = true});
            break;
        case State::Die:
            _visual->Play("Die");
            break;
        case State::Hit:
            _visual->Play("Hit");
            _visual->Queue("Idle", {.loop = true});
            break;
        case State::None:
        case State::Flow:
        case State::Stun:
        // Attack starts its own clip, so the one that is playing is left alone in these states.
        case State::Attack:
            break;
    }
}

// Ignored while another attack runs, so attacks neither overlap nor queue. The look comes from the
// table for skills or arts, or from the combo, and decides the clip, its speed and when OnFrame
// ends the attack.
void UeThoVisual::Attack(std::int32_t indexSkill, bool isSecretArt) {
    if (_state == State::Attack || !GetStateCatHit()) {
        return;
    }
    Enter(State::Attack);
    const auto looks = isSecretArt ? std::span<const AttackLook>(ArtLooks) : SkillLooks;
    const auto listed = std::ranges::find(looks, indexSkill, &AttackLook::indexSkill);
    const bool isCombo = listed == looks.end();
    const AttackLook look =
        isCombo ? AttackLook{.clip = NextComboClip(), .hasFront = true, .seconds = ComboSeconds} : *listed;

    const float length = _visual->ClipLength(look.clip);
    // A fixed length wins, then the clip's own, then ComboSeconds. With "Skill2_3" fitted to 0.75,
    // a clip of 1.5 seconds plays at speed 2.
    _timeAnim = look.seconds > 0 ? look.seconds : length > 0 ? length : ComboSeconds;
    // The hold lengthens the attack but not _timeAnim: a clip of 1 second with a hold of 2 ends
    // after 3 seconds, while GetTimeAnim gives 1.
    _attackEndsAt = RealMsIn(_timeAnim + look.hold);
    _visual->Play(look.clip, {.speed = length / _timeAnim});

    _fxFront->StopAll();
    if (look.hasFront) {
        // Every step of the combo shares the front clip "Combo1", whichever body clip was picked.
        RunFxAtk(isCombo ? "Combo1" : look.clip);
    }
    if (look.rises) {
        // Called after _timeAnim is set, since the time in the air is worked out from it.
        Rise();
    }
}

// Returns the present step and then picks the next. A draw below 3 goes to the step in Following,
// any other to the finisher: from "Combo1", a 2 leads to "Combo2" and a 7 to "Combo5". The
// finisher may repeat itself, or return to "Combo1" on a low draw.
std::string_view UeThoVisual::NextComboClip() {
    constexpr std::array<std::string_view, 4> Steps{"Combo1", "Combo2", "Combo3", "Combo5"};
    // As long as Steps, so the same index stays valid when the shape changes in mid-combo.
    constexpr std::array<std::string_view, 4> BeastSteps{"Skill1_1", "Skill1_2", "Skill1_1", "Skill1_2"};
    constexpr std::array<int, 4> Following{1, 2, 0, 0};
    constexpr int Finisher = 3;

    const std::string_view clip = (_stateHoaKhi ? BeastSteps : Steps)[countAnimAtk];
    countAnimAtk = Random::Range(0, 10) < 3 ? Following[countAnimAtk] : Finisher;
    return clip;
}

void UeThoVisual::RunFxAtk(std::string_view clip) {
    if (!_stateHoaKhi) {
        _fxFront->Play(clip);
    }
}

// Only the body node goes up; the disciple's own node, by which flights and floor tests go, stays
// put. With a _timeAnim of 2.5 the body climbs for 1 second, hangs for 1.5 and is then set back. A
// clip shorter than the climb has no hang, as the interval stops at 0.
void UeThoVisual::Rise() {
    _rise.Complete();
    _rise = Tweens::Sequence(this)
                .Append(Tweens::LocalMove(this, *_bodyNode, {0, RiseHeight}, RiseSeconds))
                .AppendInterval(std::max(_timeAnim - RiseSeconds, 0.0f))
                .OnComplete({this, [this] { _bodyNode->SetLocalPosition({}); }});
}

void UeThoVisual::Flinch() {
    if (GetStateCatHit() && _state != State::Attack && _state != State::Hit) {
        // The flying effect is hidden by hand, since the state does not change and PlayAnim is not
        // run.
        _efxFly->SetActive(false);
        _visual->Play("Hit");
        _visual->Queue("Idle", {.loop = true});
    }
}

void UeThoVisual::Revive() {
    // SwitchAnim would refuse here, as the disciple is still in the Die state.
    Enter(State::Idle);
}

void UeThoVisual::CallStunVisual() {
    // Stopped first, so that entering Idle sees no flight and lets the body fall.
    followTween.Kill();
    SwitchAnim(State::Idle);
}

// Moving.

void UeThoVisual::HandleMove(Vec2 target, Callback<> actionDone, Callback<> actionUpdate) {
    if (!GetStateCatHit()) {
        return;
    }
    // The body turns kinematic for the flight, so that gravity does not pull against the tween.
    SetFalling(false);
    const auto arrive = [this, actionDone] {
        // Falling is switched on before actionDone, which may start another flight and switch it
        // off again.
        SetFalling(true);
        actionDone();
    };
    FlyFollowToTarget(target, {this, arrive}, std::move(actionUpdate));
}

void UeThoVisual::MoveToParent(Vec2 point) {
    FlyFollowToTarget(point, {_parent.Get(), &UeTho::CheckNewLogic});
}

void UeThoVisual::FlyFollowToTarget(Vec2 target, Callback<> actionDone, Callback<> actionUpdate) {
    // Otherwise two tweens would move the same node.
    followTween.Kill();
    Face(target);
    SwitchAnim(State::Fly);
    const auto report = [this, actionUpdate] {
        if ((_elapsedTime += Time::Delta()) >= ReportSeconds) {
            // What exceeds half a second is dropped: with frames of 0.2 seconds a report comes
            // every 0.6.
            _elapsedTime = 0;
            actionUpdate();
        }
    };
    // For a target of (4, 1) the flight ends at (4, 1.3).
    followTween = Tweens::MoveAtSpeed(this, GetNode(), target + Offset, Speed)
                      .OnUpdate({this, report})
                      .OnComplete(std::move(actionDone));
}

// The body falls only if asked to, without a mount and with a floor somewhere below.
void UeThoVisual::SetFalling(bool falls) {
    // Off the map there is nothing to land on.
    const bool isDynamic = falls && !_mount->IsSet() && HasFloorUnder(GetNode().Position());
    _rb->SetKind(isDynamic ? BodyKind::Dynamic : BodyKind::Kinematic);
    if (!isDynamic) {
        // Speed left over from a fall would go on moving a kinematic body.
        _rb->SetVelocity({});
    }
}

void UeThoVisual::SetFlip(bool flip) {
    _bodyNode->SetLocalScale({flip ? 1.0f : -1.0f, 1});
}

bool UeThoVisual::FaceFlip() const {
    return _bodyNode->LocalScale().x >= 0;
}

// Looks.

void UeThoVisual::ChangeType(std::int32_t type, std::int64_t skinId) {
    // A skin whose rig cannot be loaded falls back to the character type's rig.
    Asset<RigData> rig = skinId != 0 ? Assets::TryLoad<RigData>(UtilityCode::GetPathAssetCharacter(skinId)) : nullptr;
    _visual->SetData(rig ? rig : Assets::TryLoad<RigData>(UtilityCode::GetPathAssetCharacter(TypeCharacter{type})));
    // PlayAnim starts no clip during an attack, so the new rig is given one here first.
    _visual->Play("Idle", {.loop = true});
    PlayAnim();

    _stateHoaKhi = IsBeast(skinId);
    _stateHoaKhongLo = IsGiant(skinId);
    const bool isTransformed = _stateHoaKhi || _stateHoaKhongLo;
    const float scale = isTransformed ? TransformedScale : BaseScale;
    _visual->GetNode().SetLocalScale({scale, scale});
    _plate->GetNode().SetLocalPosition({0, isTransformed ? TransformedPlateHeight : PlateHeight});
}

// Skin 10500 is shown as it is, while 350 becomes 0 and shows the type idChar.
void UeThoVisual::ChangeSkin(std::int32_t idChar, std::int32_t skinId) {
    ChangeType(idChar, skinId >= FirstCostume ? skinId : 0);
}

void UeThoVisual::ChangeSkinFly(std::int64_t id) {
    _mount->ChangeSkinFly(id);
    _mount->Show(true);
    // Gaining or losing a mount decides whether the body may fall, so this is settled again,
    // unless a flight is under way.
    SetFalling(!followTween.IsPlaying());
    if (_state == State::Fly) {
        PlayAnim();
    }
}

void UeThoVisual::SetFlagId(std::int32_t flagId) {
    _plate->ActiveFlag(flagId);
}

void UeThoVisual::IEffect_Shapeshifting_Active(std::int64_t idSkin) {
    // curentSkinId is left as it was, so that IEffect_Shapeshifting_UnActive can return to it.
    ChangeType(curentState, idSkin);
}

Vec2 UeThoVisual::IEffect_Shapeshifting_GetPosCreateBullet() const {
    // Measured from the node at the feet: at (2, 3) the beast's bullets start at (2, 4), those of
    // other shapes, the giant included, at (2, 3.35).
    return GetNode().Position() + Vec2{0, _stateHoaKhi ? 1 : 0.35f};
}

} // namespace solvarin

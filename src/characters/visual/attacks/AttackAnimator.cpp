/*
 * Turns an attack state into clips, a sound, a projectile event and a hold on the character.
 * `Play` takes one of three paths: the basic attack's combo, an art that only raises the
 * projectile event, or one routine for each playback that `PlaybacksOf` returns. Such a routine
 * takes control away, waits for the projectile moment, waits out the rest, then runs the callback
 * and gives control and body back. The routines share one callback, one body lock and two layers,
 * so `Stop` has to end the old ones before new ones start. `Init` must come before `Play`, which
 * reads the owner at once.
 */
#include "characters/visual/attacks/AttackAnimator.hpp"

#include "characters/Player.hpp"
#include "characters/motion/IPlayerController.hpp"
#include "characters/visual/PlayerVisual.hpp"
#include "characters/visual/UnitSounds.hpp"
#include "combat/impacts/EffectObjects.hpp"
#include "core/PoolingObject.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Time.hpp"
#include "engine/sound/AudioSource.hpp"
#include "engine/tweens/Tweens.hpp"
#include "world/GameManager.hpp"
#include "world/state/LocalCharacter.hpp"

#include <stdexcept>

namespace solvarin {

namespace {

constexpr std::int32_t BasicAttack = 1;
constexpr float ComboBeat = 0.3f;
constexpr float SlowestSwing = 0.5f;
constexpr float FastestSwing = 2;
constexpr std::string_view Finisher = "Combo5";
constexpr float FinisherTimeScale = 0.9f;

struct ComboStep {
    std::string_view clip;
    /// Three times in ten the first of these comes next.
    int sometimes;
    int usually;
};

using Combo = std::array<ComboStep, 4>;
// The numbers are indices into the table itself, so they must stay within 0 to 3. After "Combo1"
// comes "Combo2" three times in ten and the finisher otherwise; the finisher repeats seven times
// in ten.
constexpr Combo PlainCombo{{{"Combo1", 1, 3}, {"Combo2", 2, 3}, {"Combo3", 0, 3}, {Finisher, 0, 3}}};
// Steps 0 and 1 lead only to each other or themselves. The last two are reached when the figure
// transforms while `atkBasic` is already 2 or 3, so both tables need the same length.
constexpr Combo BeastCombo{{{"Skill1_1", 1, 0}, {"Skill1_2", 1, 0}, PlainCombo[2], PlainCombo[3]}};

constexpr float BlinkDelay = 0.5f;
constexpr float RiseHeight = 2;
constexpr float RiseSeconds = 1;

/// Outlasts a visual, so that a change of map doesn't cut the basic attack's cooldown short.
struct BasicAttackClock {
    // Holds the real time in milliseconds from which the next basic projectile may leave, not the
    // time of the last one.
    std::int64_t lastCheckSendAttack = 0;
};

} // namespace

void AttackAnimator::OnCreate() {
    _visual = GetNode().GetComponent<PlayerVisual>();
    _controller = GetNode().GetComponent<IPlayerController>();
    if (!_controller) {
        throw std::logic_error("an attack animator needs a controller beside it");
    }
    _source = GetNode().GetComponent<AudioSource>();
    _front->ClipCompleted.Add(this, &AttackAnimator::OnFrontCompleted);
}

void AttackAnimator::Init(Player& owner, bool isMe) {
    _owner = owner;
    _isMe = isMe;
}

void AttackAnimator::Dispose() {
    Stop();
    ClearLayers();
    RestartCombo();
    AddProjectitle.Clear();
    _owner = nullptr;
}

// A routine cut short never reaches its own clean-up, so the lifted nodes and the body lock are
// put back here. Control is not: `Interrupt` returns it itself, and a new attack takes it anyway.
void AttackAnimator::Stop() {
    StopAllRoutines();
    Settle();
    LockBody(false);
    _cbAnimAtkFinish = nullptr;
}

void AttackAnimator::LockBody(bool locked) {
    _lockedAtkTill = locked;
    if (PlayerVisual* visual = _visual.Get()) {
        visual->NoteAttackOwnsBody(locked);
    }
}

// `Finish` has to come first, because `Stop` throws the callback away.
void AttackAnimator::Interrupt() {
    Finish();
    Stop();
    _controller->ReturnControl();
}

// The member is emptied before the call, so one attack's callback runs once. Of two playbacks side
// by side, the first to end takes it.
void AttackAnimator::Finish() {
    std::exchange(_cbAnimAtkFinish, nullptr)();
}

void AttackAnimator::Play(StateAnimPlayer state, float timeScale, Callback<> onFinish) {
    const TypeCharacter type = _owner->GetProperties().TypeCharacter;
    if (state == StateAnimPlayer::Combo1) {
        PlayBasicAttack(timeScale);
    } else if (const std::int32_t art = InstantSecretArt(state)) {
        // Asked before the playback tables, which have no row for these arts: further down they
        // would only be logged as unknown.
        RaiseProjectile(TypeCharacter::UNKNOW, art);
    } else if (const std::vector<AnimCreateBullet> playbacks = PlaybacksOf(state, type); !playbacks.empty()) {
        // The hold of an earlier blow must not give control back in the middle of this attack.
        Stop();
        // Stored after `Stop`, which would have cleared it.
        _cbAnimAtkFinish = std::move(onFinish);
        for (const AnimCreateBullet& playback : playbacks) {
            StartRoutine(RunPlayback(playback));
        }
        return;
    } else {
        Log::Info("Không có state {}", ToString(state));
    }
    // Reached by the basic attack, an instant art and an unknown state. The basic attack's
    // callback thus runs while `HoldStill` still has the character.
    onFinish();
}

void AttackAnimator::RaiseProjectile(TypeCharacter type, std::int32_t indexSkill) {
    if (_isMe) {
        AddProjectitle(type, indexSkill);
    }
}

// Class 3 gives "Combo3" for the basic attack and "Skill5_3" for skill 5; secret art 7 gives
// "ZSkill7". `UNKNOW` is tested first, since secret art 1 has the same number as the basic attack.
void AttackAnimator::PlayAttackSound(TypeCharacter type, std::int32_t indexSkill) {
    const auto typeNumber = static_cast<std::int32_t>(type);
    if (type == TypeCharacter::UNKNOW) {
        PlaySound(*_source, fmt::format("ZSkill{0}", indexSkill));
    } else if (indexSkill == BasicAttack) {
        PlaySound(*_source, fmt::format("Combo{0}", typeNumber));
    } else {
        PlaySound(*_source, fmt::format("Skill{0}_{1}", indexSkill, typeNumber));
    }
}

// The basic attack.

void AttackAnimator::PlayBasicAttack(float timeScale) {
    const TypeCharacter type = _owner->GetProperties().TypeCharacter;
    std::int64_t& nextProjectile = Service<BasicAttackClock>().lastCheckSendAttack;
    // The cooldown holds back the projectile alone: the swing and its sound play at every call.
    if (_isMe && Time::RealMs() >= nextProjectile) {
        nextProjectile = SaturatingAdd(Time::RealMs(), Game().Me().GetMyProperties().CooldownNormalAttack);
        RaiseProjectile(type, BasicAttack);
    }
    PlayAttackSound(type, BasicAttack);

    const std::string_view clip = NextComboClip();
    _autoClearTrackFx = clip == Finisher;
    RigView& figure = _visual->Figure();
    const float length = std::max(figure.ClipLength(clip), 0.0f);
    // A clip of 0.45 s at time scale 1 gets speed 0.45 / 0.3 = 1.5 and lasts 0.3 s. One of 0.9 s
    // would need speed 3, is capped at 2 and lasts 0.45 s. The finisher ignores the caller's time
    // scale. A length of zero gives the slowest speed and no hold.
    const float scaledLength = length / (clip == Finisher ? FinisherTimeScale : timeScale);
    const float speed = std::clamp(scaledLength / ComboBeat, SlowestSwing, FastestSwing);
    figure.Play(clip, {.speed = speed});
    TintLayers();
    _front->Play(clip, {.speed = speed});

    // Ends the hold of the previous swing, which would otherwise return control in the middle of
    // this one. It touches neither the clips nor `_autoClearTrackFx`, so it can follow them.
    Stop();
    StartRoutine(HoldStill(length / speed));
}

// Returns the clip of the stored step and rolls the step after it, so each call moves the combo
// on.
std::string_view AttackAnimator::NextComboClip() {
    const ComboStep& step = (_visual->IsTransformed() ? BeastCombo : PlainCombo)[atkBasic];
    atkBasic = Random::Range(0, 10) < 3 ? step.sometimes : step.usually;
    return step.clip;
}

Routine AttackAnimator::HoldStill(float seconds) {
    _controller->TakeAwayControl();
    co_await WaitSeconds(seconds);
    _controller->ReturnControl();
    _visual->UnlockAnimationLock();
}

// Only the finisher sets the flag; after the other combo clips the front layer and the figure are
// left as they are. Taking the flag down makes this happen once per finisher.
void AttackAnimator::OnFrontCompleted() {
    if (std::exchange(_autoClearTrackFx, false)) {
        _front->Stop();
        _visual->Figure().Play("Idle", {.loop = true});
    }
}

// Skills and secret arts.

Routine AttackAnimator::RunPlayback(AnimCreateBullet playback) {
    PlayAttackSound(playback.TypeCharacter, playback.IndexSkill);
    LockBody(true);
    _controller->TakeAwayControl();
    // Secret art 1 has a clip fitted to 1.5 s and a hold of 0.5 s, so `left` is 2. Its projectile
    // leaves after 1 s and the last wait takes the other 1 s.
    float left = StartClips(playback) + playback.HoldAnim;
    // The delay is taken out of `left`, so the local character's attack is not lengthened by it
    // unless the clip is too short to contain it.
    if (playback.Flourish == AttackFlourish::Blink && _isMe) {
        co_await WaitRealSeconds(BlinkDelay);
        left -= BlinkDelay;
    }

    BeginFlourish(playback);
    co_await WaitSeconds(playback.TimeCreateBullet);

    RaiseProjectile(playback.TypeCharacter, playback.IndexSkill);
    if (playback.Flourish == AttackFlourish::Lunge && _isMe) {
        _owner->JumpTeleport_Instance_Lackhe();
    }
    // A projectile moment later than the clip's end would make this negative, hence the floor at
    // zero.
    co_await WaitSeconds(std::max(left - playback.TimeCreateBullet, 0.0f));

    Finish();
    _controller->ReturnControl();
    LockBody(false);
    // Only this flourish moves the name plate and the transform effect, so only it has to put them
    // back.
    if (playback.Flourish == AttackFlourish::Rise) {
        Settle();
    }
}

float AttackAnimator::StartClips(const AnimCreateBullet& playback) {
    RigView& figure = _visual->Figure();
    const float length = std::max(figure.ClipLength(playback.NameAnim), 0.0f);
    // A clip of 1.5 s with a duration of 0.75 runs at speed 2, and 0.75 is returned. Testing the
    // length too keeps the speed from being 0, by which the return divides. The layers get the
    // same speed to stay in step with the figure.
    const float speed = playback.Duration > 0 && length > 0 ? length / playback.Duration : 1;
    figure.Play(playback.NameAnim, {.speed = speed});
    TintLayers();
    _front->Play(playback.Front, {.speed = speed});
    _behind->Play(playback.Behind, {.speed = speed});
    if (playback.Flourish == AttackFlourish::Blink && !_visual->IsTransformed()) {
        // This scale and shift stay on the layer until `ClearLayers` resets them.
        _front->GetNode().SetLocalScale({0.5f, 0.5f});
        _front->GetNode().SetLocalPosition({0.4f, 0.4f});
    }
    return length / speed;
}

void AttackAnimator::BeginFlourish(const AnimCreateBullet& playback) {
    switch (playback.Flourish) {
        case AttackFlourish::Palm:
            GatherInPalms(TuChuong::Plain, playback.TimeCreateBullet);
            break;
        case AttackFlourish::GreatPalm:
            GatherInPalms(TuChuong::WithRings, playback.TimeCreateBullet);
            break;
        case AttackFlourish::Rise:
            Rise();
            break;
        case AttackFlourish::Blink:
            if (_isMe) {
                _owner->JumpTeleport_Instance();
            }
            break;
        default:
            break;
    }
}

void AttackAnimator::GatherInPalms(std::int32_t kind, float seconds) const {
    auto& palms = PoolingObject::Instance()->Get<TuChuong>("TuChuong");
    palms.Init(PalmPoint(), kind, seconds);
    palms.Tint(ClassGlow(_owner->GetProperties().TypeCharacter));
}

// The sideways shift changes sign with the facing: a transformed figure with `FaceFlip` gets
// (-0.5, 0.5). Untransformed, only class 3 is shifted, by 0.3; the others use the node's own
// position.
Vec2 AttackAnimator::PalmPoint() const {
    const float behind = _visual->FaceFlip() ? -1 : 1;
    if (_visual->IsTransformed()) {
        return GetNode().Position() + Vec2{0.5f * behind, 0.5f};
    }
    const bool drawsBack = _owner->GetProperties().TypeCharacter == TypeCharacter{3};
    return GetNode().Position() + Vec2{drawsBack ? 0.3f * behind : 0, 0};
}

// The targets are absolute heights: a plate resting at 1.5 goes to 3.5. The tweens belong to this
// animator, which is how `Settle` finds them.
void AttackAnimator::Rise() {
    Tweens::LocalMove(this, *_objTitlesParent, {0, _plateHeight + RiseHeight}, RiseSeconds);
    Tweens::LocalMove(this, *_visual->GetTransformEfx().Parent(), {0, RiseHeight}, RiseSeconds);
}

void AttackAnimator::Settle() {
    // Killed before the positions are set, or a running tween would move the nodes away again.
    Tweens::KillAll(this);
    _objTitlesParent->SetLocalPosition({0, _plateHeight});
    _visual->GetTransformEfx().Parent()->SetLocalPosition({});
}

// Applied at once, so a call during a rise cuts the rise short.
void AttackAnimator::SetPlateHeight(float height) {
    _plateHeight = height;
    Settle();
}

// The two layers.

void AttackAnimator::ShowLayers(bool shown, float scale) {
    // Stored before `ClearLayers`, which applies it to both layers.
    _layerScale = scale;
    _front->GetNode().SetActive(shown);
    _behind->GetNode().SetActive(shown);
    ClearLayers();
}

void AttackAnimator::TintLayers() {
    const Color glow = _owner ? ClassGlow(_owner->GetProperties().TypeCharacter) : Colors::White;
    _front->SetColor(glow);
    _behind->SetColor(glow);
}

void AttackAnimator::ClearLayers() {
    // Also drops the finisher's pending clean-up, so a clip end reported later can't send the
    // figure to "Idle".
    _autoClearTrackFx = false;
    for (RigView* layer : {_front.Get(), _behind.Get()}) {
        layer->Stop();
        layer->GetNode().SetLocalScale({_layerScale, _layerScale});
        layer->GetNode().SetLocalPosition({});
    }
}

} // namespace solvarin

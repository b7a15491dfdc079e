/*
 * Turns the movement, attacks and record of a player into what is seen of the character. Init ties
 * the visual to an owner and Dispose undoes that, so one visual can serve several owners in turn.
 * Controller events only set flags; OnFrame then lets ChooseState pick a state from them and hands
 * a changed one to PlayAnim. Death, hits, rebirth and skin changes call PlayAnim directly, while
 * an attack sets the state itself and leaves the clips to the attack animator. The current state,
 * the lock time and the animator's hold on the body decide together whether a frame may choose
 * anew.
 */
#include "characters/visual/PlayerVisual.hpp"

#include "characters/Player.hpp"
#include "characters/input/InputCodec.hpp"
#include "characters/motion/IPlayerController.hpp"
#include "characters/visual/attacks/AttackAnimator.hpp"
#include "characters/visual/attacks/AttackPlaybacks.hpp"
#include "core/Config.hpp"
#include "core/Units.hpp"
#include "engine/animation/RigData.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/base/SlotStore.hpp"
#include "engine/base/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace solvarin {

namespace {

constexpr float BaseScale = 0.7f;
constexpr float BeastScale = 0.9f;
constexpr float GiantScale = 1.2f;
constexpr float BigMountScale = 0.5f;
constexpr float PlateHeight = 2.8f;
constexpr float BigPlateHeight = 4;
/// Among the texts of the world, which stand in front of every figure, a plate is drawn in front of the names of
/// townspeople and monsters and of the bars over them, whatever a unit's order: as the template sets it.
constexpr int PlateOrder = 1 << 21;

constexpr std::int64_t FirstBeast = 10500;
constexpr std::int64_t SecondBeast = 10516;
constexpr std::int64_t ThirdBeast = 10527;
constexpr auto FusedForm = TypeCharacter{14000};

constexpr float LandSeconds = 0.1f;
constexpr float HitSeconds = 0.5f;
constexpr float DeathDelay = 0.2f;
constexpr float AwakeningDelay = 1;
constexpr float LeastTurningInput = 0.1f;
/// The figure slides after a body that was shifted, at this speed; a longer way it jumps.
constexpr float CatchUpSpeed = 10;
// At the catch-up speed of 10 the longest slide takes a quarter of a second.
constexpr float LongestSlide = 2.5f;

constexpr bool IsBeast(std::int64_t skinId) {
    return skinId == FirstBeast || skinId == SecondBeast || skinId == ThirdBeast;
}

constexpr bool IsGiant(std::int64_t skinId) {
    return skinId == 10600 || skinId == 10601 || skinId == 10603;
}

constexpr bool IsAwakening(std::int64_t skinId) {
    return skinId >= 10701 && skinId <= 10799;
}

// Index 1 gives 100, which is Combo1, and index 2 gives 200, which is Skill2_1. An index above
// SecretArtBase is already a state number and passes unchanged. The multiplication saturates, so a
// huge index can't overflow.
StateAnimPlayer StateOfAttack(std::int32_t indexSkill) {
    constexpr std::int32_t StatesPerSkill = 100;
    return StateAnimPlayer{indexSkill > InputState::SecretArtBase ? indexSkill
                                                                  : SaturatingMultiply(indexSkill, StatesPerSkill)};
}

} // namespace

void PlayerVisual::OnCreate() {
    // Components lie in stores that begin each on a line, so the offsets say which line a field lies on.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(PlayerVisual, _owned) / CacheLine == offsetof(PlayerVisual, _current) / CacheLine,
                  "whether it has a player lies on the line that a frame reads first");
#pragma clang diagnostic pop
    LoadVariable();
    _attacks = GetNode().GetComponent<AttackAnimator>();
    _iPlayerController = GetNode().GetComponent<IPlayerController>();
    if (!_iPlayerController) {
        throw std::logic_error("a player's visual needs a controller beside it");
    }
    // These are added once at creation, since the controller stays on the same node. The owner's
    // event changes with the owner, so Init adds it and Dispose removes it.
    _iPlayerController->GroundedChanged.Add(this, &PlayerVisual::OnGroundedChanged);
    _iPlayerController->FlyChanged.Add(this, &PlayerVisual::OnFly);
    _iPlayerController->Jumped.Add(this, &PlayerVisual::OnJumped);
    _iPlayerController->AirJumped.Add(this, &PlayerVisual::OnAirJumped);
    _iPlayerController->Falling.Add(this, &PlayerVisual::OnFalling);
    _iPlayerController->Nudged.Add(this, &PlayerVisual::OnNudged);
    _spine->Signalled.Add(_motionEffects.Get(), &MotionEffects::OnClipEvent);
}

void PlayerVisual::Init(Player& owner, bool isMe, int order) {
    // Clears what a former owner left, including its event, so that Init may be called again
    // without a Dispose in between.
    Dispose();
    _parent = owner;
    _owned = true;
    owner.PlayerAttacked.Add(this, &PlayerVisual::OnPlayerAttacked);
    _attacks->Init(owner, isMe);
    ChangeLayerMask(isMe ? "LocalPlayer" : "RemotePlayer", order);

    InitSkin();
    const PlayerProperties& record = owner.GetProperties();
    _plate->SetName(record.PlayerName);
    _plate->ChangeColorDisplayName(isMe ? TypeDisplayName::LocalPlayer : TypeDisplayName::NormalPlayer);
    _plate->SetMine(isMe);
    _plate->ShowNameGuild(record.GuildName);
    _plate->ShowDanhHieu(record.DanhHieu);
    _plate->ShowBangTen(record.idBangTen);
    _objAura->ShowAuRa(record.idAura);
    _mount->ChangeSkinFly(record.FlyID);
    // Changing the mount may hide its node, so the flag is read again from the node itself.
    _riding = _mount->GetNode().IsActiveSelf();
    ActiveSaoDen(record.idSaoDen);
    // An owner that arrives dead is first shown idle by InitSkin and falls after the delay;
    // HandleReborn calls this off.
    if (record.HeathPointCur <= 0) {
        _delayedDeath = CallAfter(DeathDelay, {this, &PlayerVisual::HandleDie});
    }
}

void PlayerVisual::Dispose() {
    if (_parent) {
        _parent->PlayerAttacked.RemoveAll(this);
    }
    _parent = nullptr;
    _owned = false;
    StopAllRoutines();
    _attacks->Dispose();
    _plate->Clear();
    _bubble->StopChatBubble();
    _locationBuff->HideAll();
    ClearDecorations();

    // Set directly, without PlayAnim, because the rig is taken away below and the next Init plays
    // its own first clip.
    _current = StateAnimPlayer::Idle;
    _lockedTill = 0;
    _isFlying = FlyState::None;
    _jumpTriggered = _landed = false;
    _spine->SetData(nullptr);
    _lag = {};
    _visualTransform->SetLocalPosition(_lag);
    SetFlip(false);
    SetInvisible(false);
    UnActiveTangHinh();
    UnActiveTangHinhLocal();
}

// Ends the attack and the time lock, so that the next frame on the new map can choose a state from
// the movement alone, unless the character is dead.
void PlayerVisual::HandleJoinMap() {
    _attacks->Stop();
    UnlockAnimationLock();
}

void PlayerVisual::ChangeLayerMask(std::string_view layer, int orderLayer) {
    GetNode().SetLayer(Layer::Named(layer));
    _bodyGroup->SetSorting(SortingLayerNamed(layer), orderLayer);
    _plate->GetNode().GetComponent<SortingGroup>()->SetSorting(SortingLayer::Text,
                                                               SaturatingAdd(orderLayer, PlateOrder));
}

Node& PlayerVisual::GetTransformEfx() const {
    return _spine->GetNode();
}

// Choosing the clip.

void PlayerVisual::OnFrame() {
    if (!_owned) {
        return;
    }
    // Only a change is played; playing the same state in every frame would start its clip over
    // each time.
    if (const StateAnimPlayer state = ChooseState(); state != _current) {
        PlayAnim(state);
    }
    // Cleared even if ChooseState did not use it, so a landing during an attack or a lock is
    // dropped and not played late.
    _landed = false;
    PlaceAttachments();
    CatchUpWithBody();

    const float direction = _iPlayerController->Input().x;
    // Without enough input, or while the body stands still, the character keeps the side it last
    // faced.
    if (std::abs(direction) > LeastTurningInput && _iPlayerController->Velocity() != Vec2{}) {
        SetFlip(direction < 0);
    }
}

// The order of the checks is the order of precedence: what holds the state, then flight, landing,
// ground and air. Only the landing branch writes anything, namely the lock that keeps Fall_end up.
StateAnimPlayer PlayerVisual::ChooseState() {
    using enum StateAnimPlayer;
    // Death is never left from here; it takes a direct PlayAnim, as in HandleReborn.
    if (_current == Die || _attackOwnsBody || Time::Now() < _lockedTill) {
        return _current;
    }
    if (_iPlayerController->IsFlying()) {
        if (_mount->IsSet()) {
            return Fly_VanBay;
        }
        return _isFlying == FlyState::Rising ? Jump : _isFlying == FlyState::Sinking ? Fall : Fly;
    }
    if (_landed) {
        // Without the lock the next frame would find _landed cleared and go to Idle or Run at
        // once.
        _lockedTill = Time::Now() + LandSeconds;
        return Fall_end;
    }
    if (_iPlayerController->IsGrounded()) {
        return _iPlayerController->Input().x != 0 ? Run : Idle;
    }
    // The flag lasts from the jump until the controller reports falling, so walking off a ledge
    // shows Fall from the start.
    return _jumpTriggered ? Jump : Fall;
}

// Applies the state at once, without asking about locks, so callers decide whether it may
// interrupt. The decorations of the old state are cleared first, then those of the new one are
// shown; the other way round, the new ones would vanish.
void PlayerVisual::PlayAnim(StateAnimPlayer state) {
    using enum StateAnimPlayer;
    _current = state;
    ClearDecorations();
    if (state == Fly) {
        const float windScale = IsTransformed() ? 2.3f : 1;
        _flyEfxObj->SetLocalScale({windScale, windScale});
        _flyEfxObj->SetActive(true);
        _objAura->SetStreaming(true);
    }
    ShowMount(state == Fly_VanBay);
    // In the air by its own power, up, down or level, the character is wrapped in the light of its class.
    if (_iPlayerController->IsFlying() && state != Fly_VanBay && state != Die) {
        _flyAura->SetColor(_parent ? ClassGlow(_parent->GetProperties().TypeCharacter) : Colors::White);
        _flyAura->GetNode().SetActive(true);
    }
    const bool playsOnce = state == Fall_end || state == Die || state == Hit;
    // A rider plays the Idle clip, since the mount does the flying.
    _spine->Play(ToString(state == Fly_VanBay ? Idle : state), {.loop = !playsOnce});
}

void PlayerVisual::ClearDecorations() {
    _flyEfxObj->SetActive(false);
    _flyAura->GetNode().SetActive(false);
    _objAura->SetStreaming(false);
    ShowMount(false);
    _attacks->ClearLayers();
}

void PlayerVisual::ShowMount(bool shown) {
    _mount->Show(shown);
    _riding = _mount->GetNode().IsActiveSelf();
}

void PlayerVisual::PlaceAttachments() {
    // The mount and the star are read only while they show, and the figure's seat is kept here: most units ride
    // nothing and carry no star, and a crowd's mounts, stars and figures' nodes would come from memory in every frame
    // only to say so.
    const Vec2 seat = _riding ? _mount->RiderOffset() : Vec2{};
    // The node is written only when the seat changes. After dismounting the seat is zero, which
    // puts the figure back once.
    if (seat != _seat) {
        _spine->GetNode().SetLocalPosition(seat);
        _seat = seat;
    }
    if (_carriesStar) {
        const Vec2 back = IsTransformed() ? Vec2{-1, 1} : Vec2{-0.6f, 0};
        // A rig without this bone counts as zero, so the star then stands at the offset alone.
        _spriteSaoDen->GetNode().SetLocalPosition(_spine->BonePosition("than").value_or(Vec2{}) + back);
    }
}

void PlayerVisual::OnNudged(Vec2 shift) {
    // Subtracting the shift keeps the figure where it was seen while the body moves. A shift of 1
    // to the right gives a lag of -1, which closes in a tenth of a second. Nudges add up: two
    // quick ones of 2 make 4, which is over the limit, so the figure jumps to the body.
    const Vec2 lag = _lag - shift;
    _lag = lag.Length() <= LongestSlide ? lag : Vec2{};
    _visualTransform->SetLocalPosition(_lag);
}

void PlayerVisual::CatchUpWithBody() {
    if (_lag != Vec2{}) {
        _lag = MoveTowards(_lag, {}, CatchUpSpeed * Time::Delta());
        _visualTransform->SetLocalPosition(_lag);
    }
}

// Goes straight to ChangeType and not through ChangeSkin, so an awakened skin shows without the
// delay when the character appears.
void PlayerVisual::InitSkin() {
    const PlayerProperties& record = _parent->GetProperties();
    ChangeType(record.TypeCharacter, record.SkinID);
}

void PlayerVisual::OnGroundedChanged(bool /*grounded*/, float impact) {
    // Several changes may come before the next frame; a weak one must not wipe out a hard landing.
    // The impact alone decides, whichever way the ground contact changed.
    _landed |= impact >= MotionEffects::MinImpactForce;
}

void PlayerVisual::OnFly(FlyState state) {
    _isFlying = state;
}

void PlayerVisual::HandleDie() {
    // Die is set before the body is released, so that ChooseState already holds it when the attack
    // lets go.
    PlayAnim(StateAnimPlayer::Die);
    ResetLockAtk();
}

void PlayerVisual::HandleHit() {
    if (_current == StateAnimPlayer::Idle) {
        PlayAnim(StateAnimPlayer::Hit);
        // Without the lock the next frame would choose Idle again and cut the flinch short.
        _lockedTill = Time::Now() + HitSeconds;
    }
}

void PlayerVisual::HandleReborn() {
    // A death still pending from Init would otherwise strike the revived character. Idle is then
    // played directly, because ChooseState would hold Die.
    _delayedDeath.Stop();
    PlayAnim(StateAnimPlayer::Idle);
}

// Attacks.

void PlayerVisual::OnPlayerAttacked(const Struct_OnPlayerAttacked& attack) {
    if (_attackOwnsBody || _current == StateAnimPlayer::Die) {
        // Only the animation is refused; the callback still runs, at once, so the attack's outcome
        // does not depend on being drawn.
        attack.Callback();
        return;
    }
    const StateAnimPlayer state = StateOfAttack(attack.IndexSkill);
    float length = _spine->ClipLength(ToString(state));
    float timeScale = 1;
    if (state == StateAnimPlayer::Combo1) {
        // A negative length means that there is no such clip, and the basic attack is then timed
        // by Skill1_1.
        length = length < 0 ? _spine->ClipLength("Skill1_1") : length;
        const float cooldown = static_cast<float>(_parent->GetProperties().CooldownAtkBasic) / 1000;
        if (length > 0 && cooldown > 0) {
            // The cooldown is in milliseconds. A clip of 0.8 seconds with a cooldown of 500 plays
            // at 1.6 times its speed and locks the state for 0.5 seconds, so it is over when the
            // next blow is due.
            timeScale = length / cooldown;
            length = std::min(length, cooldown);
        }
    }
    _lockedTill = Time::Now() + length;
    // Not through PlayAnim, since the animator plays the clip. Once the body and the lock are
    // free, ChooseState returns a different state and OnFrame takes the figure back.
    _current = state;
    ClearDecorations();
    _attacks->Play(state, timeScale, attack.Callback);
}

void PlayerVisual::ResetLockAtk() {
    _attacks->ReleaseBody();
}

void PlayerVisual::UnlockAnimationLock() {
    _lockedTill = 0;
}

void PlayerVisual::UnActiveTroi() {
    _attacks->Interrupt();
}

Vec2 PlayerVisual::GetPosCreateBullet() const {
    const Vec2 reach = IsTransformed() ? Vec2{1.5f, 1} : Vec2{0.7f, 0};
    return GetNode().Position() + Vec2{FaceFlip() ? reach.x : -reach.x, reach.y};
}

// Skins and sizes.

bool PlayerVisual::GetHoaKhi() const {
    return _parent && _parent->GetProperties().SkinID == FirstBeast;
}

bool PlayerVisual::IsTransformed() const {
    return _parent && IsBeast(_parent->GetProperties().SkinID);
}

void PlayerVisual::ChangeSkin(std::int64_t idSkin) {
    if (!_parent) {
        return;
    }
    // The record changes at once even when the look waits, so IsTransformed and GetHoaKhi answer
    // for the new skin during the delay.
    _parent->GetProperties().SkinID = idSkin;
    const Callback<> reskin{this, [this, idSkin] { ChangeType(_parent->GetProperties().TypeCharacter, idSkin); }};
    // A waiting awakening must not replace a skin that was set after it.
    _delayedSkin.Stop();
    if (IsAwakening(idSkin)) {
        _delayedSkin = CallAfter(AwakeningDelay, reskin);
    } else {
        reskin();
    }
}

// Used for skins, classes and fusions alike, and leaves the record untouched. SetSize releases the
// body from an attack before the rig is exchanged.
void PlayerVisual::ChangeType(TypeCharacter type, std::int64_t skinId) {
    _attacks->ShowLayers(skinId != FirstBeast && skinId != SecondBeast, skinId == ThirdBeast ? 1.2f : 1);
    SetSize(IsBeast(skinId) ? BeastScale : IsGiant(skinId) ? GiantScale : BaseScale);
    ShowSkinEffect(skinId);

    Asset<RigData> rig = skinId != 0 ? Assets::TryLoad<RigData>(UtilityCode::GetPathAssetCharacter(skinId)) : nullptr;
    // Skin 0, or a skin whose rig can't be loaded, falls back to the rig of the class.
    _spine->SetData(rig ? rig : Assets::TryLoad<RigData>(UtilityCode::GetPathAssetCharacter(type)));
    // Played even if the state stays Idle, since OnFrame plays only changes and would not start
    // the clip on the new rig. A dead character stays dead in its new skin.
    PlayAnim(_current == StateAnimPlayer::Die ? _current : StateAnimPlayer::Idle);
}

void PlayerVisual::ShowSkinEffect(std::int64_t skinId) {
    const std::vector<std::int64_t>& skins = Config::skinCoFx();
    const bool hasEffect = std::ranges::find(skins, skinId) != skins.end();
    _skinFx->SetData(hasEffect ? Assets::TryLoad<RigData>(fmt::format("@Player/Spines/{}/Fx/Skin", skinId)) : nullptr);
    _skinFx->Play("Fx", {.loop = true});
    _skinFx->GetNode().SetActive(hasEffect);
}

// Beasts at 0.9 and giants at 1.2 count as big, which also alters the mount's scale and the
// plate's height. Any call releases the body from an attack, even if the size stays the same.
void PlayerVisual::SetSize(float bodyScale) {
    const bool isBig = bodyScale > BaseScale;
    _spine->GetNode().SetLocalScale({bodyScale, bodyScale});
    _mount->SetScale(isBig ? BigMountScale : FlyingMount::BaseScale);
    _attacks->SetPlateHeight(isBig ? BigPlateHeight : PlateHeight);
    _attacks->ReleaseBody();
    if (isBig) {
        _attacks->RestartCombo();
    }
}

void PlayerVisual::ReturnSizeOrigin() {
    SetSize(BaseScale);
}

// The record keeps the real class and skin, from which UnActiveFusion restores the look.
void PlayerVisual::ActiveFusion() {
    Fuse(FusedForm, 0);
}

void PlayerVisual::UnActiveFusion() {
    if (_parent) {
        Fuse(_parent->GetProperties().TypeCharacter, _parent->GetProperties().SkinID);
    }
}

void PlayerVisual::Fuse(TypeCharacter type, std::int64_t skinId) {
    _attacks->Interrupt();
    ChangeType(type, skinId);
}

// What else shows.

void PlayerVisual::ActiveSaoDen(std::int32_t id) {
    _spriteSaoDen->SetSprite(id != 0 ? LoadFlag(id) : nullptr);
    _spriteSaoDen->GetNode().SetActive(id != 0);
    _carriesStar = id != 0;
}

// Hides less than ActiveTangHinhRemote, which switches off the node that holds everything seen of
// the character. The local variant only makes the figure a ghost. Dispose takes back all three.
void PlayerVisual::SetInvisible(bool set) {
    _spineParent->SetActive(!set);
}

void PlayerVisual::ActiveTangHinhRemote() {
    _visualTransform->SetActive(false);
}

void PlayerVisual::UnActiveTangHinh() {
    _visualTransform->SetActive(true);
}

void PlayerVisual::ActiveTangHinhLocal() {
    _spine->SetGhost(true);
}

void PlayerVisual::UnActiveTangHinhLocal() {
    _spine->SetGhost(false);
}

void PlayerVisual::IEffect_ActiveIcon(std::int64_t idIcon) {
    _locationBuff->Show(idIcon);
}

void PlayerVisual::IEffect_UnactiveIcon(std::int64_t idIcon) {
    _locationBuff->Hide(idIcon);
}

void PlayerVisual::IEffect_UnactiveAllIcon() {
    _locationBuff->HideAll();
}

} // namespace solvarin

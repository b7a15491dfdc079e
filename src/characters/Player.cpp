/*
 * Joins a character's lasting record to a pooled node that can be replaced. InitVisual takes a
 * node, sets up the handler for motion and then the visual for looks; Dispose undoes this in
 * reverse. Server messages arrive as one number that HandleInput splits into attacks and movement,
 * or as points, idles, teleports, deaths and rebirths. Since the node may be absent, most methods
 * check the handler or visual first, and the setters of lasting looks write the record before
 * touching the visual.
 */
#include "characters/Player.hpp"

#include "characters/PlayerManager.hpp"
#include "characters/motion/PlayerHandler.hpp"
#include "characters/visual/PlayerVisual.hpp"
#include "combat/effects/EffectsManager.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "core/PoolingObject.hpp"
#include "core/catalogues/PkFlag.hpp"
#include "engine/tweens/Tweens.hpp"
#include "net/ToTarget.hpp"
#include "world/GameManager.hpp"

#include <fmt/core.h>

namespace solvarin {

namespace {

/// The speed of a record counts thousandths of the base speed.
constexpr float FullSpeed = 1000;
// In seconds. The decoded attack state yields only an index and a facing, so relayed attacks share
// this fixed cooldown.
constexpr float RemoteAttackCooldown = 1;

// A jump ends a little above the ground, so that it never ends in it.
constexpr Vec2 JumpOffset{-0.5f, 0.2f};
// One unit to the side of the target and slightly above its position; FaceSpotBesideTarget picks
// the sign of the sideways part.
constexpr Vec2 BesideTarget{1, 0.2f};
constexpr float LungeSeconds = 0.3f;

// Empty when nothing is targeted, which leaves each caller to decide what a jump without a target
// means.
std::optional<Vec2> CurrentTargetPosition() {
    const Node* target = Game().Targeting().ReturnPositionTarget();
    return target ? std::optional(target->Position()) : std::nullopt;
}

} // namespace

Player::Player(PlayerManager& parent, std::shared_ptr<PlayerProperties> pp, int numberIndex)
    : _PlayerProperties(std::move(pp)), _Parent(parent), _numberIndex(numberIndex) {}

// The node.

void Player::InitVisual(Node& holder, const MapEdges& edge) {
    // Dispose is virtual, so the local character also drops its subscriptions and crowd control
    // before the old node goes back to the pool.
    if (_PlayerHandler) {
        Dispose();
    }
    Node& object = PoolingObject::Instance()->Get<PlayerHandler>("PlayerHandler").GetNode();
    object.SetName(fmt::format("Player: {0}_Id: {1}", _PlayerProperties->PlayerName, GetPlayerID()));
    object.SetParent(&holder);
    // The handler must come before the visual, because InitPlayerVisual finds its component
    // through GetTransform, which yields null without a handler.
    InitPlayerHandler(object);
    InitPlayerVisual();
    _PlayerHandler->SetCheckEdge(edge);
}

void Player::InitPlayerHandler(Node& object) {
    _PlayerHandler = object.GetComponent<PlayerHandler>();
    _handlerNode = &object;
    _Parent.HandlersChanged();
    _PlayerHandler->Init(*this);
    _PlayerHandler->HandlePosSpawn(UtilityCode::DecodeVector2Server(_PlayerProperties->PosSpawn),
                                   _PlayerProperties->State);
    object.SetTag(IsLocal() ? "LocalPlayer" : "Player");
    _PlayerHandler->SetIsMe(IsLocal());
    if (IsLocal()) {
        _PlayerHandler->StopFly();
    }
    _PlayerHandler->ReturnControl();
    // The record counts in thousandths: 1000 gives a ratio of 1, and 1500 gives 1.5.
    ChangeSpeed(static_cast<float>(_PlayerProperties->MoveSpeed) / FullSpeed);
    ResetUsingSkill();
}

void Player::InitPlayerVisual() {
    _PlayerVisual = GetTransform()->GetComponent<PlayerVisual>();
    _PlayerVisual->Init(*this, IsLocal(), _numberIndex);
}

void Player::DisposePlayerVisual() {
    if (_PlayerVisual) {
        _PlayerVisual->Dispose();
    }
    _PlayerVisual = nullptr;
}

void Player::Dispose() {
    DisposePlayerVisual();
    // The field is emptied before the handler is disposed of, so code called from there already
    // sees a character without a node. A second Dispose finds null and returns nothing to the pool
    // twice. The manager is told last, once the handler is gone.
    if (PlayerHandler* handler = std::exchange(_PlayerHandler, nullptr).Get()) {
        handler->Dispose();
        PoolingObject::Instance()->ReturnObject(*handler);
        _Parent.HandlersChanged();
    }
}

void Player::HandlerDestroyed() {
    _Parent.HandlersChanged();
}

Node* Player::GetTransform() const {
    // _handlerNode is not cleared on disposal and may point to a node back in the pool, so it is
    // given out only while the handler exists.
    return _PlayerHandler ? _handlerNode : nullptr;
}

Node* Player::GetVisualTransform() const {
    return _PlayerVisual ? &_PlayerVisual->ReturnVisualTransform() : nullptr;
}

OnClickTarget* Player::GetOnClickTarget() const {
    return _PlayerHandler ? _PlayerHandler->GetOnClickTarget() : nullptr;
}

Vec2 Player::GetPosBullet() const {
    // Without a visual the answer is the origin, not an error, so a caller that needs a real
    // position must make sure that the visual exists.
    return _PlayerVisual ? _PlayerVisual->GetPosCreateBullet() : Vec2{};
}

bool Player::CheckMove() const {
    return _PlayerHandler && _PlayerHandler->CheckMove();
}

void Player::UpdatePlayerHandleLogic() {
    if (_PlayerHandler) {
        _PlayerHandler->ApplyMovement();
    }
}

// What the server relays.

void Player::HandleInput(std::int32_t state) {
    if (!_PlayerHandler) {
        return;
    }
    if (InputState::IsAttack(state)) {
        HandleAttackState(state);
    } else {
        HandleMovementState(state);
    }
}

void Player::HandleAttackState(std::int32_t state) {
    bool facesLeft = false;
    const std::int32_t indexSkill = UtilityCode::DecodeInputAtk(state, facesLeft);
    FlipVisual(facesLeft);
    TrangTraiKhongTheTanCong = false;
    // The empty frame halts the character before its attack is announced; otherwise it would keep
    // the movement of the last relayed frame.
    _PlayerHandler->HandleInput({});
    PlayerAttacked({.IndexSkill = indexSkill, .CooldownSkill = RemoteAttackCooldown});
    // Attacking ends this character's TANG_HINH_TK effect.
    Game().Effects().SetEffectExpired(GetPlayerID(), EffectType::TANG_HINH_TK);
}

void Player::HandleMovementState(std::int32_t state) {
    bool isFly = false;
    bool onAuto = false;
    std::int32_t canFly = 0;
    const FrameInput frame = UtilityCode::DecodeInput(state, isFly, onAuto, canFly);
    // A flight permission, as sent by MyPlayer::CanFly, travels as a state of its own. It only
    // changes the stored permission; handling it as a frame too would replace the character's
    // current movement.
    if (canFly != 0) {
        _PlayerHandler->Stats().AllowFly = canFly == InputState::FlyAllowed;
        return;
    }
    _PlayerHandler->HandleInput(frame);
    if (isFly) {
        _PlayerHandler->RenewFly();
    }
    _PlayerHandler->SetAutoFarm(onAuto);
}

void Player::HandlePoints(const std::vector<ToTarget>& listToTargets) {
    // Only the first point is followed and the rest are ignored. The check for an empty list must
    // stay, as front() on one is undefined.
    if (_PlayerHandler && !listToTargets.empty()) {
        _PlayerHandler->HandleAutoMove(listToTargets.front());
    }
}

void Player::HandleIdle(Vec2 pos, std::int32_t state) {
    if (_PlayerHandler) {
        _PlayerHandler->HandleIdle(pos, state);
    }
}

void Player::HandleTeleport(Vec2 pos) {
    // With a duration of zero the handler gets zero seconds for the jump.
    JumpToTarget(pos, 0);
}

void Player::HandleDie() {
    // The flag is set even without a node, so the death is still known when the character has
    // nothing to show.
    _isDie = true;
    if (_PlayerHandler) {
        _PlayerHandler->HandleInput({}, true);
        _PlayerVisual->HandleDie();
    }
}

void Player::HandleReborn() {
    _isDie = false;
    if (_PlayerHandler) {
        _PlayerHandler->ReturnControl();
        _PlayerVisual->HandleReborn();
    }
}

void Player::HandlePlayerHitAnim() {
    if (_PlayerVisual) {
        _PlayerVisual->HandleHit();
    }
}

// Jumps and control.

void Player::JumpTeleport(Vec2 posTarget) {
    if (_PlayerHandler) {
        // A target of (10, 3) puts the character at (9.5, 3.2).
        _PlayerHandler->PlaceAt(posTarget + JumpOffset);
        _PlayerHandler->SendTeleport();
    }
}

// Turns the character to its target and gives the spot on the near side. From x = 10, a target at
// 4 is on the left and the spot is at 5; a target at 12 gives 11. An equal x counts as left.
// Without a target or a handler nothing is turned and the result is empty.
std::optional<Vec2> Player::FaceSpotBesideTarget() {
    const std::optional<Vec2> target = CurrentTargetPosition();
    if (!target || !_PlayerHandler) {
        return std::nullopt;
    }
    const bool targetIsLeft = target->x <= _PlayerHandler->Position().x;
    FlipVisual(targetIsLeft);
    return *target + Vec2{targetIsLeft ? BesideTarget.x : -BesideTarget.x, BesideTarget.y};
}

void Player::JumpTeleport_Instance() {
    // A spot is only returned while the handler exists, so the handler needs no check of its own
    // here.
    if (const std::optional<Vec2> spot = FaceSpotBesideTarget()) {
        _PlayerHandler->PlaceAt(*spot);
        _PlayerHandler->SendTeleport();
    }
}

void Player::JumpTeleport_Instance_Lackhe() {
    if (const std::optional<Vec2> spot = FaceSpotBesideTarget()) {
        // The same spot as in JumpTeleport_Instance, but reached by a glide of 0.3 seconds. The
        // teleport is sent on completion, when the node stands at its final place.
        Tweens::Move(GetHandler(), *GetTransform(), *spot, LungeSeconds)
            .SetEase(Ease::InOutQuad)
            .OnComplete({GetHandler(), &PlayerHandler::SendTeleport});
    }
}

void Player::JumpToTarget(Vec2 target, std::int32_t duration, Callback<> callbackStart, Callback<> callbackEnd) {
    if (_PlayerHandler) {
        // The duration comes in milliseconds and the handler takes seconds: 300 becomes 0.3.
        const float seconds = static_cast<float>(duration) / 1000;
        _PlayerHandler->TeleportToTarget(target, seconds, std::move(callbackStart), std::move(callbackEnd));
    }
}

void Player::JumpToTargetCurrent(std::int32_t duration, Callback<> callbackStart, Callback<> callbackEnd) {
    if (_PlayerHandler) {
        // With no target the character jumps to where it already stands, so the handler still
        // receives both callbacks.
        const Vec2 target = CurrentTargetPosition().value_or(_PlayerHandler->Position());
        JumpToTarget(target, duration, std::move(callbackStart), std::move(callbackEnd));
    }
}

void Player::FreezeControl(float duration) {
    TakeawayPlayerControl();
    // The fraction is cut off, not rounded: 2.9 waits 2, and anything below 1 waits 0.
    CallAfter(std::trunc(duration), {this, &Player::ReturnPlayerControl});
}

void Player::TakeawayPlayerControl() {
    if (_PlayerHandler) {
        _PlayerHandler->TakeAwayControl();
    }
}

void Player::ReturnPlayerControl() {
    if (_PlayerHandler) {
        _PlayerHandler->ReturnControl();
    }
}

void Player::ChangeSpeed(float ratio) {
    if (_PlayerHandler) {
        _PlayerHandler->ChangeMaxSpeed(ratio);
    }
}

void Player::IEffect_Troi_UnActiveEffect() {
    if (_PlayerHandler) {
        _PlayerHandler->IEffect_Troi_UnActiveEffect();
    }
}

void Player::IEffect_Fusion_ActiveEffect(TypeCharacter typeCharacter) {
    if (!_PlayerHandler) {
        return;
    }
    // UNKNOW ends the fusion and any other class begins it. Which class it is does not reach the
    // handler.
    if (typeCharacter == TypeCharacter::UNKNOW) {
        _PlayerHandler->IEffect_Fusion_UnActiveEffect();
    } else {
        _PlayerHandler->IEffect_Fusion_ActiveEffect();
    }
}

// Selection.

void Player::OnPlayerSelected() {
    _Parent.OnPlayerSelected({.TypeTarget = TypeTarget::Player,
                              .TargetName = _PlayerProperties->PlayerName,
                              .TargetIdAvatar = static_cast<std::int64_t>(_PlayerProperties->TypeCharacter),
                              .CurrentHp = CurHp(),
                              .MaxHp = MaxHp(),
                              .Level = _PlayerProperties->PlayerLevel},
                             GetPlayerID());
}

void Player::OffSelected() {
    if (_PlayerHandler) {
        _PlayerHandler->OffSelected();
    }
}

// Looks. The record keeps each of them, so that the next node shows them too.

void Player::SetSkin(std::int64_t skinId) {
    _PlayerProperties->SkinID = skinId;
    if (_PlayerVisual) {
        _PlayerVisual->ChangeSkin(skinId);
    }
}

void Player::SetSkinFly(std::int64_t skinId) {
    _PlayerProperties->FlyID = skinId;
    if (_PlayerVisual) {
        _PlayerVisual->Mount().ChangeSkinFly(skinId);
    }
}

void Player::SetFlag(std::int32_t pbKey, bool activeFlag) {
    _PlayerProperties->FlagID = pbKey;
    if (_PlayerVisual) {
        // The record keeps the flag's id even when it is not active; only the plate falls back to
        // Peace.
        _PlayerVisual->Plate().ActiveFlag(activeFlag ? pbKey : PkFlag::Peace);
    }
}

void Player::UpdateColorDisplayName() {
    ChangeColorDisplayName(GetIdFlag() != PkFlag::Peace ? TypeDisplayName::PlayerKiller
                                                        : TypeDisplayName::NormalPlayer);
}

void Player::ChangeColorDisplayName(TypeDisplayName type) {
    if (_PlayerVisual) {
        _PlayerVisual->Plate().ChangeColorDisplayName(type);
    }
}

void Player::HandleShowNameGuild(std::string_view name) {
    _PlayerProperties->GuildName = name;
    if (_PlayerVisual) {
        // The plate gets the name read back from the record, not the caller's view of it.
        _PlayerVisual->Plate().ShowNameGuild(GetNameGuild());
    }
}

std::string_view Player::GetNameGuild() const {
    return _PlayerProperties->GuildName;
}

void Player::HandleShowDanhHieu(std::int32_t id) {
    _PlayerProperties->DanhHieu = id;
    if (_PlayerVisual) {
        _PlayerVisual->Plate().ShowDanhHieu(id);
    }
}

void Player::HandleShowAura(std::int32_t id) {
    _PlayerProperties->idAura = id;
    if (_PlayerVisual) {
        _PlayerVisual->Aura().ShowAuRa(id);
    }
}

void Player::HandleShowBangTen(std::int32_t id) {
    _PlayerProperties->idBangTen = id;
    if (_PlayerVisual) {
        _PlayerVisual->Plate().ShowBangTen(id);
    }
}

// Unlike HandleShowBangTen, this switch leaves the record alone: without a visual the call is
// lost, and the id stays as it was.
void Player::ShowBangten(bool shown) {
    if (_PlayerVisual) {
        _PlayerVisual->Plate().AllowBangTen(shown);
    }
}

// Switches the display only; the id in the record is set by HandleShowAura.
void Player::ShowAura(bool shown) {
    if (_PlayerVisual) {
        _PlayerVisual->Aura().ShowAura(shown);
    }
}

void Player::UpdateSaoDenUi(std::int32_t key) {
    _PlayerProperties->idSaoDen = key;
    if (_PlayerVisual) {
        _PlayerVisual->ActiveSaoDen(key);
    }
}

void Player::HandleChatKhuVuc(std::string_view text) {
    if (_PlayerVisual) {
        _PlayerVisual->Bubble().HandleChatKhuVuc(text);
    }
}

void Player::PlayerDoiTen(std::string_view name) {
    _PlayerProperties->PlayerName = name;
    if (_PlayerVisual) {
        // The record is written first, so the plate shows the stored name, and a node made later
        // can take the new one from there.
        _PlayerVisual->Plate().SetName(_PlayerProperties->PlayerName);
    }
}

void Player::FlipVisual(bool left) {
    if (_PlayerVisual) {
        _PlayerVisual->SetFlip(left);
    }
}

} // namespace solvarin

/*
 * Drives the local character: it filters input, predicts movement through the handler, and sends
 * the encoded frames to the server. An attack passes MayAttack, then ReachTarget if it needs an
 * enemy, and then Use, which starts the clocks and raises PlayerAttacked; the character's own
 * listener sends that attack on. Skills and secret arts share this path but keep separate clocks,
 * while one flag, _usingSkill, blocks both until the attack reports its end. Stun, confusion and
 * silence are checked along the way.
 */
#include "characters/MyPlayer.hpp"

#include "characters/motion/PlayerHandler.hpp"
#include "characters/visual/PlayerVisual.hpp"
#include "characters/visual/attacks/AttackAnimator.hpp"
#include "combat/autoplay/AutoPlayControl.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "combat/targeting/OnClickManager.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "core/CodeCheck.hpp"
#include "core/catalogues/SkillProperties.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Time.hpp"
#include "net/SendMsgUtils.hpp"
#include "world/GameManager.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {

namespace {

/// A confused character turns round this often.
constexpr std::int64_t ChaosTurnMs = 100;

/// Whether the skill works without an enemy in reach.
bool NeedsNoEnemy(bool isSecretArt, std::int32_t idSkill) {
    const TargetControl& targeting = Game().Targeting();
    // A revival skill is exempt only as an ordinary skill; a secret art with the same id still has
    // to reach a target.
    return targeting.IsSkillTuBuff(idSkill) || (!isSecretArt && targeting.IsSkillHoiSinh(idSkill));
}

} // namespace

MyPlayer::MyPlayer(PlayerManager& parent, std::shared_ptr<MyPlayerProperties> pp) : Player(parent, std::move(pp), 0) {}

void MyPlayer::InitVisual(Node& holder, const MapEdges& edge) {
    Player::InitVisual(holder, edge);
    // Subscribing comes after the base call, which disposes of a handler that is still there and
    // with it drops the old subscription. Otherwise one attack could be sent twice.
    PlayerAttacked.Add(this, &MyPlayer::OnPlayerAttacked);
    _skills.slots.clear();
    _secretArts.slots.clear();
    Game().Me().body = GetTransform();
}

void MyPlayer::Dispose() {
    PlayerAttacked.RemoveAll(this);
    ClearCrowdControl();
    Player::Dispose();
}

void MyPlayer::HandleJoinMap() {
    ResetUsingSkill();
    ClearCrowdControl();
    _isDie = false;
    if (_PlayerHandler) {
        _PlayerHandler->HandleJoinMap();
        _PlayerVisual->HandleJoinMap();
    }
}

void MyPlayer::HandleReborn() {
    ResetUsingSkill();
    Player::HandleReborn();
}

// Movement.

void MyPlayer::HandleMyInput(FrameInput frameInput) {
    // A stunned or dead character still passes on an empty frame, so that it halts here and on the
    // server. As this comes first, keys pressed while dead do not switch off auto farm below.
    if (_ccStun || _isDie) {
        frameInput = {};
    }
    if (_ccStun || _ccHonLoan || frameInput.Moves() || frameInput.JumpDown) {
        Game().AutoPlay().SetAutoFarm(false);
    }
    if (!_PlayerHandler) {
        return;
    }
    _PlayerHandler->HandleInput(frameInput);

    // Only the frame sent loses its vertical part; the local handler has already had the full one.
    if (!_PlayerHandler->Stats().AllowFly) {
        frameInput.Move.y = 0;
    }
    SendMsgUtils::UpdateMove(UtilityCode::EncodeInput(frameInput, false, false, 0));

    // A dash in flight does not count as movement here, so such a frame, with no other input, ends
    // in an idle message.
    const bool dashes = frameInput.DashDown && !_PlayerHandler->IsFlying();
    if (!frameInput.Moves() && !frameInput.JumpDown && !frameInput.JumpHeld && !dashes) {
        _PlayerHandler->SendIdle();
    }
}

void MyPlayer::HandlerAutoMove(Vec2 posTarget, float rangeCast, bool isMeele, Callback<> callback) {
    if (_PlayerHandler) {
        _PlayerHandler->HandleMyAutoMove(posTarget, rangeCast, isMeele, std::move(callback));
    }
}

void MyPlayer::CanFly(bool allowed) {
    // The exchange stores the new permission and yields the old one, so the server hears of a
    // change once and of a repeat not at all.
    if (_PlayerHandler && std::exchange(_PlayerHandler->Stats().AllowFly, allowed) != allowed) {
        SendMsgUtils::UpdateMove(allowed ? InputState::FlyAllowed : InputState::FlyForbidden);
    }
}

// Attacks.

bool MyPlayer::HandleAtk(std::int32_t indexSkill, std::int32_t idSkill, bool isAuto) {
    return Attack(_skills, indexSkill, idSkill, isAuto);
}

bool MyPlayer::HandleAtkBiThuat(std::int32_t indexSkill, std::int32_t idSkill, bool isAuto) {
    return Attack(_secretArts, indexSkill, idSkill, isAuto);
}

bool MyPlayer::Attack(AttackKind& kind, std::int32_t indexSkill, std::int32_t idSkill, bool isAuto) {
    if (!MayAttack(kind, indexSkill, idSkill, isAuto)) {
        return false;
    }
    if (!NeedsNoEnemy(kind.isSecretArt, idSkill) && !ReachTarget(kind, indexSkill, idSkill, isAuto)) {
        return false;
    }
    return Use(kind, indexSkill);
}

bool MyPlayer::MayAttack(const AttackKind& kind, std::int32_t indexSkill, std::int32_t idSkill, bool isAuto) const {
    if (!_PlayerHandler || _isDie || _usingSkill || Game().OnClick().TargetCurrentIsEnemyDie()) {
        return false;
    }
    // Each kind has its own gap: after a skill at 1000 ms the next is refused up to 1249 and
    // allowed at 1250. The start value of minus 250 lets the first attack through even at time
    // zero.
    if (Time::RealMs() < kind.lastTimeAtk + timeNormalAtk) {
        return false;
    }
    // The mana check stands last because it may show a warning, which a stunned or blocked player
    // should not get.
    if (_ccStun || (!isAuto && Game().IsCantGetInput() > 0) || !CheckManaAtk(idSkill)) {
        return false;
    }
    // Silence leaves only the basic skill; every secret art is refused.
    return !_ccSilent || (!kind.isSecretArt && CodeCheck::IsSkillBasic(indexSkill, idSkill));
}

bool MyPlayer::ReachTarget(AttackKind& kind, std::int32_t indexSkill, std::int32_t idSkill, bool isAuto) {
    TargetControl& targeting = Game().Targeting();
    if (targeting.IsCantAtk()) {
        return false;
    }
    if (isAuto) {
        return targeting.CheckToTeleport(idSkill);
    }
    // The callback goes straight to Use, so on arrival only the slot's cooldown is checked again.
    // Holding the kind by reference works because it is a member of this object, to which the
    // callback is tied.
    return targeting.CheckOnRangeCast(idSkill, {this, [this, &kind, indexSkill] { Use(kind, indexSkill); }});
}

bool MyPlayer::CheckManaAtk(std::int32_t idSkill) const {
    const SkillProperties* skill = Game().Loadout().GetSkillProperties(idSkill);
    if (!skill) {
        Log::Warning("No catalogue holds the skill {}", idSkill);
        return false;
    }
    if (CurMana() < skill->ManaCost) {
        Game().Me().CallSubWarningText("Không đủ Ki để sử dụng");
        return false;
    }
    return true;
}

bool MyPlayer::Use(AttackKind& kind, std::int32_t indexSkill) {
    const std::int64_t now = Time::NowMs();
    // A missing slot is created with zeros and so counts as ready. Slots run on engine time,
    // whereas lastTimeAtk runs on real time; the two must not be compared.
    SlotClock& slot = kind.slots[indexSkill];
    if (!_PlayerHandler || now - slot.lastUse < slot.cooldown) {
        _usingSkill = false;
        return false;
    }
    slot.lastUse = now;
    // Only the basic skill gets its cooldown here. Other slots keep the length last set through
    // SetCooldownLeft or SetCooldownLeftBiThuat.
    if (!kind.isSecretArt && CodeCheck::IsSkillBasicOld(indexSkill)) {
        slot.cooldown = timeNormalAtk;
    }
    // The flag is raised before the event, since a listener may report the end at once; raised
    // afterwards, it would stay set and block further attacks.
    _usingSkill = true;
    kind.lastTimeAtk = Time::RealMs();
    // Secret arts are shifted by SecretArtBase so that listeners and the server can tell them from
    // skills. The cooldown goes out in seconds: 250 ms becomes 0.25.
    PlayerAttacked({.IndexSkill = SaturatingAdd(indexSkill, kind.isSecretArt ? InputState::SecretArtBase : 0),
                    .CooldownSkill = static_cast<float>(slot.cooldown) / 1000,
                    .FlipVisual = Game().Loadout().CheckIsFlipVisual(),
                    .Callback = {this, &MyPlayer::ResetUsingSkill}});
    return true;
}

void MyPlayer::OnPlayerAttacked(const Struct_OnPlayerAttacked& data) {
    SendMsgUtils::UpdateMove(UtilityCode::EncodeInputAtk(data.IndexSkill, data.FlipVisual));
}

void MyPlayer::SetCooldownLeft(std::int32_t indexSkill, std::int64_t cooldownLeft) {
    _skills.slots[indexSkill] = {Time::NowMs(), cooldownLeft};
}

void MyPlayer::SetCooldownLeftBiThuat(std::int32_t indexSkill, std::int64_t cooldownLeft) {
    _secretArts.slots[indexSkill] = {Time::NowMs(), cooldownLeft};
}

void MyPlayer::RegisterCreateProjectile(const Callback<TypeCharacter, std::int32_t>& callback) {
    if (_PlayerVisual) {
        _PlayerVisual->Attacks().AddProjectitle.AddOnce(callback);
    }
}

void MyPlayer::UnRegisterCreateProjectile(const Callback<TypeCharacter, std::int32_t>& callback) {
    if (_PlayerVisual) {
        _PlayerVisual->Attacks().AddProjectitle.Remove(callback);
    }
}

// Crowd control.

void MyPlayer::SetCC_Stun(bool set) {
    // Only the change to stunned sends a halt; a repeated stun sends nothing.
    if (set && !_ccStun) {
        HandleMyInput({});
    }
    _ccStun = set;
}

void MyPlayer::SetCC_HonLoan(bool set) {
    if (_ccHonLoan == set || !_PlayerHandler) {
        return;
    }
    _ccHonLoan = set;
    _PlayerHandler->BlockInput(set);
    if (set) {
        _chaos = StartTask(this, StartChaosEffect());
    } else {
        _chaos.Stop();
        // The flag is already down here, so this halt does not count as confusion and leaves auto
        // farm alone.
        HandleMyInput({});
    }
}

Routine MyPlayer::StartChaosEffect() {
    // Goes left first and turns every 100 ms: left at 0, right at 100, left at 200. A dead
    // character gets zero movement but the loop runs on, ending when the handler is gone or the
    // task is stopped.
    for (float direction = -1; _PlayerHandler; direction = -direction) {
        _PlayerHandler->HandleInput({.Move = {_isDie ? 0 : direction, 0}}, true);
        co_await WaitMs(ChaosTurnMs);
    }
}

void MyPlayer::ClearCrowdControl() {
    _ccSilent = _ccStun = _ccHonLoan = false;
    _chaos.Stop();
}

} // namespace solvarin

/*
 * Keeps one disciple's copied record next to a visual borrowed from the pool, and passes relayed
 * events on to that visual. The constructor borrows the visual and Init ties it to this unit;
 * Dispose hands it back, after which the null tests turn later calls into no-ops. Flights and
 * fresh starts come back through callbacks: an arrival calls CallIdle, and the end of a waking
 * wait calls CheckNewLogic. Hit points live in the record, while being alive for targeting is read
 * from the visual's state.
 */
#include "characters/disciples/UeTho.hpp"

#include "characters/disciples/DeTuData.hpp"
#include "characters/disciples/UeThoVisual.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "core/PoolingObject.hpp"
#include "world/GameManager.hpp"

#include <fmt/core.h>

namespace solvarin {

namespace {

/// From starting afresh to the first decision.
constexpr float WakingSeconds = 0.25f;

} // namespace

// Hit points and mana are worked out by calls on the record, the rest are plain fields. The result
// is a snapshot, so a later change in the record shows only after UpdateData.
Data_UeThoProperties::Data_UeThoProperties(const DeTuData& data)
    : id(data.id),
      playerId(data.playerId),
      playerName(data.playerName),
      infoId(data.infoId),
      characterId(data.characterId),
      skinId(data.skinId),
      classId(data.classId),
      thamBayId(data.thamBayId),
      timeCooldownDanhThuong(data.timeCooldownDanhThuong),
      cx(data.cx),
      cy(data.cy),
      currentHp(data.currentHp()),
      maxHp(data.maxHp()),
      currentMana(data.currentMana()),
      maxMana(data.maxMana()),
      level(data.level),
      listSkillByEquip(data.listSkillByEquip) {}

UeTho::UeTho(const DeTuData& data, Node& holder)
    : _data(data), _visual(PoolingObject::Instance()->Get<UeThoVisual>("UeThoVisual")) {
    Node& node = _visual->GetNode();
    node.SetName(fmt::format("DeTu: {0}_Id: {1}", _data.playerName, _data.playerId));
    node.SetParent(&holder);
    // Init reads _data, which is filled by now because it is declared before _visual. No decision
    // is queued here, unlike in UpdateData and HandleRespawn.
    _visual->Init(*this);
    // The flag is not part of Data_UeThoProperties and Init leaves it alone, so it has to be
    // passed on separately.
    _visual->SetFlagId(data.flagId);
}

void UeTho::UpdateData(const DeTuData& data) {
    _data = Data_UeThoProperties(data);
    if (_visual) {
        _visual->Init(*this);
        // This must follow Init, which clears the waiting list and would drop the decision queued
        // here.
        _visual->WaitNextAction(WakingSeconds, {this, &UeTho::CheckNewLogic});
    }
}

void UeTho::Dispose(bool /*hopthe*/) {
    if (_visual) {
        _visual->Release();
    }
}

// False without a visual, so IsDie counts a disposed disciple as dead whatever its hit points.
bool UeTho::GetStateCanHit() const {
    return _visual && _visual->GetStateCatHit();
}

Node* UeTho::GetTransform() const {
    return _visual ? &_visual->GetNode() : nullptr;
}

OnClickTarget* UeTho::GetOnClickTarget() const {
    return _visual ? &_visual->GetOnClickTarget() : nullptr;
}

void UeTho::CallIdle() {
    if (_visual) {
        _visual->SwitchAnim(Enum_StateUeTho::Idle);
    }
}

void UeTho::handleMove(Vec2 target) {
    if (_visual) {
        // CallIdle is virtual, so a derived disciple gets the arrival in its own override.
        _visual->HandleMove(target, {this, &UeTho::CallIdle});
    }
}

void UeTho::handleActtack(std::int32_t indexSkill) {
    if (_visual) {
        _visual->Attack(indexSkill, false);
    }
}

void UeTho::HandleFlip(const Node& target) {
    if (_visual) {
        _visual->Face(target.Position());
    }
}

void UeTho::HandleHitted() {
    if (_visual) {
        _visual->Flinch();
    }
}

void UeTho::HandleDie() {
    // Set before the visual is tested, so that IsDie holds even with no visual.
    _data.currentHp = 0;
    if (_visual) {
        _visual->SwitchAnim(Enum_StateUeTho::Die);
    }
}

void UeTho::HandleRespawn() {
    if (_visual) {
        _visual->Revive();
        // Death cancelled every wait, so the chain of decisions has to be started again here.
        _visual->WaitNextAction(WakingSeconds, {this, &UeTho::CheckNewLogic});
    }
}

void UeTho::ShowVisual(bool shown) {
    if (_visual) {
        _visual->ActiveVisual(shown);
    }
}

void UeTho::ChangeSkin(std::int32_t skinId) {
    if (_visual) {
        _visual->ChangeSkin(_data.characterId, skinId);
    }
}

void UeTho::UpdateThamBay(std::int32_t idTham) {
    _data.thamBayId = idTham;
    if (_visual) {
        _visual->ChangeSkinFly(idTham);
    }
}

void UeTho::HandleUeThoSetFlag(std::int32_t flagId) {
    if (_visual) {
        _visual->SetFlagId(flagId);
    }
}

// Init hands this to the click target as its callback. The target panel gets the values as they
// stand at the moment of the click.
void UeTho::OnUeThoSelected() {
    const TargetUIInfo info{.Id = _data.id,
                            .TypeTarget = TypeTarget::UeTho,
                            .TargetName = _data.playerName,
                            .TargetIdAvatar = _data.infoId,
                            .CurrentHp = _data.currentHp,
                            .MaxHp = _data.maxHp,
                            .Level = _data.level,
                            .TypeNameEnemy = _data.playerName};
    Game().Targeting().OnClickSelectTarget(info, _data.id);
}

void UeTho::OffSelected() {
    if (OnClickTarget* target = GetOnClickTarget()) {
        target->Unselect();
    }
}

} // namespace solvarin

/*
 * Ties a monster's record to the pooled handle that plays it in the scene. The constructor borrows
 * the handle, passes itself to it and shows it; Dispose gives it back. In between, hits, attacks,
 * skills and stuns come through here, where the death flag stops them, and go on to the handle to
 * be animated. Attacks and skills with a target also go to EnemyAttacks for their projectile or
 * impact.
 */
#include "world/enemies/Enemy.hpp"

#include "combat/targeting/TargetUIInfo.hpp"
#include "core/PoolingObject.hpp"
#include "world/enemies/EnemyAttacks.hpp"
#include "world/enemies/EnemyHandle.hpp"
#include "world/enemies/EnemyManager.hpp"
#include "world/enemies/EnemyVisual.hpp"

#include <fmt/format.h>

namespace solvarin {

Enemy::Enemy(EnemyManager& parent, EnemyProperties properties, Node& holder)
    : _parent(parent), _enemyProperties(std::move(properties)) {
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    // The class is not of standard layout, and clang warns about offsetof for such types.
    static_assert(offsetof(Enemy, _isShow) < CacheLine, "a fixed step reads the first line alone");
#pragma clang diagnostic pop
    _handle = PoolingObject::Instance()->Get<EnemyHandle>(IsBoss(GetTypeEnemy()) ? "EnemyBossHandle" : "EnemyHandle");
    Node& node = _handle->GetNode();
    _handleNode = &node;
    node.SetParent(&holder);
    node.SetName(
        fmt::format("{0}_IdType:{1}_IdInMap:{2}", _enemyProperties.EnemyName, GetEnemyIdType(), GetEnemyIdInMap()));
    // The handle reads the record through this reference, so the record has to be filled by now,
    // as the initialiser list sees to.
    _handle->Init(*this);
    // _isShow starts as false, so this counts as a change and reaches the handle.
    ShowVisual(true);
}

void Enemy::Dispose() {
    if (EnemyHandle* handle = _handle.Get()) {
        handle->Dispose();
        PoolingObject::Instance()->ReturnObject(*handle);
    }
}

float Enemy::GetHpCurPercent() const {
    return 100 * Fraction(static_cast<double>(_enemyProperties.HeathPointCur),
                          static_cast<double>(_enemyProperties.HeathPointMax));
}

Node* Enemy::GetTransform() const {
    // The raw pointer is not cleared along with the reference, so the reference is tested before
    // the pointer is given out.
    return _handle ? _handleNode : nullptr;
}

Node* Enemy::GetVisualTransform() const {
    return _handle ? &_handle->GetTransformVisual() : nullptr;
}

Node& Enemy::GetOverhead() const {
    return _handle->Visual().GetOverhead();
}

void Enemy::HandleHit() {
    if (!_isDead) {
        _handle->HandleHit();
    }
}

// Without a target the monster still plays its attack, but it keeps its facing and fires nothing.
void Enemy::HandleAttack(Node* target) {
    if (_isDead) {
        return;
    }
    Face(target);
    _handle->HandleAttack();
    if (target) {
        EnemyAttacks::CreateAttack(GetEnemyIdSkin(), _handle->GetNode(), *target);
    }
}

void Enemy::HandleUseSkill(Node* target, std::int32_t idSkill) {
    if (_isDead) {
        return;
    }
    Face(target);
    _handle->HandleUseSkill(idSkill);
    if (target) {
        EnemyAttacks::CreateSkill(GetEnemyIdSkin(), idSkill, _handle->GetNode(), *target);
    }
}

void Enemy::HandleBossUseSkillChanneling() {
    if (!_isDead) {
        HandleFlip(false);
        _handle->HandleUseSkill(EnemyHandle::WarningSkill);
    }
}

void Enemy::HandleCCStun(float timeCC) {
    // A stun would otherwise stand the dying up again.
    if (!_isDead) {
        _handle->HandleCCStun(timeCC);
    }
}

void Enemy::HandleFlip(bool faceLeft) {
    _handle->HandleFlip(faceLeft);
}

void Enemy::HandleDie(Callback<> callback) {
    // The first call alone counts. A later one drops its callback without calling it, so no caller
    // may rely on being called back twice.
    if (!std::exchange(_isDead, true)) {
        _handle->HandleDie(std::move(callback));
    }
}

float Enemy::EnemyTpToTarget(const PBEnemyTP& pb) {
    return _isDead ? 0 : _handle->EnemyTpToTarget(pb);
}

void Enemy::ShowVisual(bool show) {
    if (std::exchange(_isShow, show) != show) {
        _handle->ActiveVisual(show);
    }
}

void Enemy::OnEnemySelected() {
    const EnemyProperties& mine = _enemyProperties;
    const TargetUIInfo info{
        .TypeTarget = TypeTarget::Enemy,
        .TargetName = mine.EnemyName,
        .TargetIdAvatar = mine.SkinID,
        .CurrentHp = mine.HeathPointCur,
        .MaxHp = mine.HeathPointMax,
        .Level = mine.EnemyLevel,
        .TypeNameEnemy = std::string(RankName(mine.TypeEnemy)),
    };
    _parent.OnEnemySelected(info, mine.IdInMap);
}

void Enemy::OffEnemySelected() {
    _handle->Unselect();
}

void Enemy::Face(const Node* target) {
    if (target) {
        // An equal x counts as left: a monster at 5 faces left for a target at 3 or 5, and right
        // for one at 6.
        HandleFlip(_handle->GetNode().Position().x >= target->Position().x);
    }
}

} // namespace solvarin

#include "combat/projectiles/ProjectileManager.hpp"

#include "combat/projectiles/Flights.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "core/PoolingObject.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Time.hpp"
#include "world/GameManager.hpp"

namespace solvarin {
namespace {

// How far from the camera the casts of others are still shown, in world units.
constexpr float PlayerSight = 15;
constexpr float DiscipleSight = 30;

bool IsLive(const Ref<BulletSkill>& bullet) {
    return bool(bullet);
}

} // namespace

void ProjectileManager::CreateProjectile(Vec2 start, Node* target, std::int32_t idSkill, std::int64_t idMainTarget,
                                         TypeTarget typeTarget, bool isMe, std::int64_t idSkinMaster) {
    const SkillProperties* skill = _game.Skills().GetSkillProperties(idSkill);
    if (!skill) {
        return;
    }
    const Struct_InitProjectile data{.IsMe = isMe,
                                     .StartPos = start,
                                     .TargetTransform = target,
                                     .IdTarget = idMainTarget,
                                     .TypeTarget = typeTarget,
                                     .SkillProp = skill,
                                     .IsInflictDamage = true,
                                     .IdSkinMaster = idSkinMaster};
    if (skill->TypeSkill == SkillType::MultiProjectile && Flights::IsFlurry(*skill)) {
        StartTask(this, Skill5Hit(data, &BulletSkill::Init));
    } else if (isMe || _game.CheckDistanceWithCamera(start) <= PlayerSight) {
        Launch(data);
    }
}

void ProjectileManager::CreateProjectileNotCheck(Vec2 start, Node* target, std::int32_t idSkill,
                                                 std::int64_t idMainTarget, TypeTarget typeTarget,
                                                 std::int64_t characterId) {
    const SkillProperties* skill = _game.Skills().GetSkillCastByUeTho(idSkill);
    if (!skill || _game.CheckDistanceWithCamera(start) > DiscipleSight) {
        return;
    }
    const Struct_InitProjectile data{.StartPos = start,
                                     .TargetTransform = target,
                                     .IdTarget = idMainTarget,
                                     .TypeTarget = typeTarget,
                                     .SkillProp = skill,
                                     .IdSkinMaster = characterId};
    if (_game.Skills().GetSkillUeThoProperties(idSkill) && Flights::IsDiscipleFlurry(*skill)) {
        StartTask(this, Skill5Hit(data, &BulletSkill::Init_Skill_UeTho));
    } else {
        AddPoolBullet().Init_Skill_UeTho(*this, data);
    }
}

Routine ProjectileManager::Skill5Hit(Struct_InitProjectile data, Starter start) {
    for (int shot = 0; shot < Flights::FlurryCount && data.TargetTransform; ++shot) {
        (AddPoolBullet().*start)(*this, data);
        data.IsInflictDamage = false;
        co_await WaitMs(Flights::FlurryIntervalMs);
    }
}

BulletSkill& ProjectileManager::AddPoolBullet() {
    auto& bullet = PoolingObject::Instance()->Get<BulletSkill>("BulletSkill");
    bullet.GetNode().SetParent(&_game.SkillHolder());
    _poolBullet.emplace_back(bullet);
    return bullet;
}

void ProjectileManager::CallJob() {
    std::erase_if(_poolBullet, std::not_fn(IsLive));
    for (const Ref<BulletSkill>& bullet : _poolBullet) {
        bullet->Advance(Time::Delta());
    }
    for (std::size_t index = _poolBullet.size(); index-- > 0;) {
        if (BulletSkill* bullet = _poolBullet[index].Get(); bullet && bullet->HasArrived()) {
            Guarded("a projectile's arrival", [bullet] { bullet->OnTweenComplete(); });
        }
    }
}

void ProjectileManager::WhenMoveFinishTask(BulletSkill& bullet) {
    bullet.Dispose();
    PoolingObject::Instance()->ReturnObject(bullet);
}

void ProjectileManager::DisposeAllProjectile() {
    StopRoutinesOf(this);
    for (const Ref<BulletSkill>& bullet : _poolBullet) {
        if (bullet) {
            WhenMoveFinishTask(*bullet);
        }
    }
    _poolBullet.clear();
}

int ProjectileManager::Count() const {
    return static_cast<int>(std::ranges::count_if(_poolBullet, IsLive));
}

} // namespace solvarin

/*
 * Keeps the list of launched projectiles and drives them from launch to release. A cast becomes
 * one launch or a Fire task that spreads several over time; both take their projectiles from the
 * pool through AddPoolBullet, which lists them. A release merely nulls its entry, so places hold
 * while a walk is running, and the next CallJob closes the gaps before it advances the rest. The
 * list and each listed projectile's _listedAt must agree, so a change to one needs the other.
 */
#include "combat/projectiles/ProjectileManager.hpp"

#include "combat/projectiles/Flights.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "core/PoolingObject.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Time.hpp"
#include "world/GameManager.hpp"

namespace solvarin {
namespace {

// How far from the camera the casts of others are still shown, in world units.
constexpr float PlayerSight = 15;
constexpr float DiscipleSight = 30;

bool IsLive(const BulletSkill* bullet) {
    return bullet != nullptr;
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
        StartTask(this, Fire(data, {Flights::FlurryCount, Flights::FlurryIntervalMs}));
    } else if (isMe || _game.CheckDistanceWithCamera(start) <= PlayerSight) {
        // The local character's shots get here at any distance, since their arrival runs the hit
        // search.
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
    // IsMe and IsInflictDamage stay false, which keeps FinishMove from searching for hits.
    // SetType_Skill_UeTho reads the character id in IdSkinMaster as a class.
    const Struct_InitProjectile data{.StartPos = start,
                                     .TargetTransform = target,
                                     .IdTarget = idMainTarget,
                                     .TypeTarget = typeTarget,
                                     .SkillProp = skill,
                                     .IdSkinMaster = characterId};
    if (_game.Skills().GetSkillUeThoProperties(idSkill) && Flights::IsDiscipleFlurry(*skill)) {
        StartTask(
            this,
            Fire(data, {.count = Flights::FlurryCount, .intervalMs = Flights::FlurryIntervalMs, .byDisciple = true}));
    } else {
        AddPoolBullet().Init_Skill_UeTho(*this, data);
    }
}

void ProjectileManager::Skill5_Sacat(const Struct_InitProjectile& data) {
    StartTask(this, Fire(data, {.count = 5, .intervalMs = 100, .scatter = {{-1.5f, 1.5f}, {1.5f, 2}}}));
}

void ProjectileManager::Skill5_Hacnha(const Struct_InitProjectile& data) {
    StartTask(this, Fire(data, {.count = 3, .intervalMs = 200}));
}

Routine ProjectileManager::Fire(Struct_InitProjectile data, Volley volley) {
    // Taken once, because the loop overwrites data.StartPos and the shots would drift if it were
    // measured from there. For Skill5_Sacat from (0, 0) the corner is (-1.5, 1.5).
    const Vec2 corner = data.StartPos + volley.scatter.min;
    for (int shot = 0; shot < volley.count && data.TargetTransform; ++shot) {
        data.StartPos = corner + volley.scatter.Size() * Vec2{Random::Value(), Random::Value()};
        if (volley.byDisciple) {
            AddPoolBullet().Init_Skill_UeTho(*this, data);
        } else {
            Launch(data);
        }
        // Turns the hit search off from the second shot on, so a flurry of five reports once.
        data.IsInflictDamage = false;
        co_await WaitMs(volley.intervalMs);
    }
}

BulletSkill& ProjectileManager::AddPoolBullet() {
    auto& bullet = PoolingObject::Instance()->Get<BulletSkill>("BulletSkill");
    bullet.GetNode().SetParent(&_game.SkillHolder());
    // Listed before the caller runs Init, because a projectile that arrives at once is released
    // inside Init and must find its entry.
    bullet._listedAt = static_cast<std::uint32_t>(_poolBullet.size());
    _poolBullet.push_back(&bullet);
    return bullet;
}

void ProjectileManager::Unlist(BulletSkill& bullet) {
    // The place is forgotten in the same step, so a second call gets NotListed, which lies beyond
    // the list's size, and changes nothing.
    const std::uint32_t place = std::exchange(bullet._listedAt, BulletSkill::NotListed);
    if (place < _poolBullet.size() && _poolBullet[place] == &bullet) {
        _poolBullet[place] = nullptr;
    }
}

void ProjectileManager::CloseGaps() {
    // Only those after the first gap move; the others are not read.
    const auto firstGap = std::ranges::find(_poolBullet, nullptr);
    // For [A, gap, B, gap, C], B moves to place 1 and C to 2, and the tail from 3 is erased.
    // Without a gap nothing moves.
    auto kept = firstGap;
    for (auto entry = firstGap; entry != _poolBullet.end(); ++entry) {
        if (BulletSkill* bullet = *entry) {
            bullet->_listedAt = static_cast<std::uint32_t>(kept - _poolBullet.begin());
            *kept++ = bullet;
        }
    }
    _poolBullet.erase(kept, _poolBullet.end());
}

void ProjectileManager::CallJob() {
    CloseGaps();
    // The projectiles and their nodes lie scattered: fetch them a few ahead, so that their misses overlap.
    constexpr std::size_t FetchAhead = 8;
    const float seconds = Time::Delta();
    // Entries need no null check here: CloseGaps has just run and Advance releases nothing. The
    // node is fetched at half the distance because PrefetchNode reads _node from the line that
    // PrefetchFlight requested four steps earlier.
    for (std::size_t index = 0; index < _poolBullet.size(); ++index) {
        if (index + FetchAhead < _poolBullet.size()) {
            _poolBullet[index + FetchAhead]->PrefetchFlight();
        }
        if (index + FetchAhead / 2 < _poolBullet.size()) {
            _poolBullet[index + FetchAhead / 2]->PrefetchNode();
        }
        _poolBullet[index]->Advance(seconds);
    }
    // Indices, not iterators, because a launch during an arrival may reallocate the vector. Going
    // backwards leaves such new entries for the next frame, and the null check skips those already
    // released.
    for (std::size_t index = _poolBullet.size(); index-- > 0;) {
        if (BulletSkill* bullet = _poolBullet[index]; bullet && bullet->HasArrived()) {
            Guarded("a projectile's arrival", [bullet] { bullet->OnTweenComplete(); });
        }
    }
}

void ProjectileManager::WhenMoveFinishTask(BulletSkill& bullet) {
    // Unlisted before it is returned, so that the list does not point at an object waiting in the
    // pool.
    Unlist(bullet);
    bullet.Dispose();
    PoolingObject::Instance()->ReturnObject(bullet);
}

void ProjectileManager::DisposeAllProjectile() {
    // The volleys stop first, or a Fire task would go on launching after the clean-up. The
    // releases below only null entries, so the loop over the vector stays valid.
    StopRoutinesOf(this);
    for (BulletSkill* bullet : _poolBullet) {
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

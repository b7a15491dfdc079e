/*
 * Moves an offline monster between random points of the ground around it and takes its hits. Init
 * picks a skin, refills the health and starts HandlePoints, which walks and rests until StopPatrol
 * cancels it. A hit stops the patrol, and PatrolAfterHit resumes it a second later unless the
 * health is gone.
 */
#include "startup/offline/EnemyOffline.hpp"

#include "core/Units.hpp"
#include "core/bundles/Animations.hpp"
#include "engine/base/Random.hpp"
#include "engine/tweens/Tweens.hpp"

#include <fmt/core.h>

namespace solvarin {
namespace {

constexpr int Skins = 2;
constexpr int PatrolReach = 5;
constexpr float PatrolLift = 0.1f;
constexpr float SecondsPerUnit = 0.5f;
constexpr float RestSeconds = 1;

} // namespace

void EnemyOffline::Init() {
    const int skin = 1 + Random::Range(0, Skins);
    UtilityCode::SetAssetDataSpineInstance(*_spine, fmt::format("Offline/Enemy/{}/SkeletonAsset", skin));
    _hp = FullHp;
    _hpBar->UpdateFill(_hp, FullHp);
    FindPatrolPoints();
    // A pooled monster may still be patrolling from the last stage; without this, two loops would
    // move the same node.
    StopPatrol();
    StartRoutine(HandlePoints());
}

void EnemyOffline::FindPatrolPoints() {
    _posMove.clear();
    // Probes eleven spots, from 5 units left to 5 right, and leaves out those without ground.
    for (int step = -PatrolReach; step <= PatrolReach; ++step) {
        if (const auto ground = UtilityCode::GroundNear(GetNode().Position() + Vec2{static_cast<float>(step), 0})) {
            _posMove.push_back({ground->x, ground->y + PatrolLift});
        }
    }
}

Routine EnemyOffline::HandlePoints() {
    _spine->Play("idle", {.loop = true});
    const int points = static_cast<int>(_posMove.size());
    // With nowhere else to go, it stands.
    while (points > 1) {
        // The offset starts at 1 to move on from the current point: with 11 points, index 9 and
        // offset 4 give 13 % 11 = 2. The modulo also brings an index left from a longer list back
        // into range.
        _indexPos = (_indexPos + Random::Range(1, points)) % points;
        const Vec2 from = GetNode().Position();
        const Vec2 target = _posMove[_indexPos];
        _spineParent->SetLocalScale({from.x >= target.x ? -1.0f : 1.0f, 1});
        _spine->Play("walk", {.loop = true});
        _sequence =
            Tweens::MoveX(this, GetNode(), target.x, SecondsPerUnit * Distance(from, target)).SetEase(Ease::Linear);
        co_await WaitUntil([this] { return !_sequence.IsPlaying(); });

        _spine->Play("idle", {.loop = true});
        co_await WaitRealSeconds(RestSeconds);
    }
}

bool EnemyOffline::TakeDamage() {
    // A dead monster reports no second kill, so the caller counts it once.
    if (_hp <= 0) {
        return false;
    }
    --_hp;
    _hpBar->UpdateFill(_hp, FullHp);
    StopPatrol();
    if (_hp == 0) {
        _spine->Play("die");
        return true;
    }
    _spine->Play("hit");
    StartRoutine(PatrolAfterHit());
    return false;
}

Routine EnemyOffline::PatrolAfterHit() {
    co_await WaitSeconds(RestSeconds);
    co_await HandlePoints();
}

void EnemyOffline::StopPatrol() {
    _sequence.Kill();
    StopAllRoutines();
}

} // namespace solvarin

/*
 * Keeps the map's monsters in a list that owns them and in an index by id, and passes messages
 * about a fight on to the monster they name. List and index change together on creation and
 * removal, so an indexed pointer refers to a monster the list still owns. On fixed steps it also
 * shows or hides figures by their distance from the camera and advances the patrols: copies are
 * stepped in parallel, then handed back one by one.
 */
#include "world/enemies/EnemyManager.hpp"

#include "combat/targeting/TargetControl.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/ParallelFor.hpp"
#include "protocol/records/MovementRecords.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/enemies/EnemyHandle.hpp"
#include "world/enemies/EnemySkins.hpp"

namespace solvarin {
namespace {

constexpr float ShowDistance = 15;

// The step goes both into the making of the patrol's points and into the properties, so the two
// agree.
EnemyProperties WithPatrol(const EnemyDataPB& data, const EnemyInfoPB& kind, std::int32_t typeClass, float ratioStep) {
    const Vec2 spawn{static_cast<float>(data.Cx), static_cast<float>(data.Cy)};
    const auto type = static_cast<TypeEnemy>(kind.Type);
    return {data, kind, UtilityCode::ReturnPosMoveEnemy(spawn, typeClass, ratioStep, type), ratioStep};
}

} // namespace

EnemyManager& GameManager::Enemies() {
    return Part<EnemyManager>();
}

EnemyManager::EnemyManager(GameManager& game) : WorldPart(game) {
    // A part of the world listens as long as the world lives, and the hub ends with it.
    game.Hub().AddSub_FixUpdate({this, &EnemyManager::CheckEnemyShowSpineNear});
    game.Hub().AddSub_FixUpdate({this, &EnemyManager::HandleUpdate});
}

Enemy* EnemyManager::GetEnemyByIdInMap(std::int64_t idInMap) const {
    const auto found = _byIdInMap.find(idInMap);
    return found != _byIdInMap.end() ? found->second : nullptr;
}

// Searches the list from the oldest on, so with several of one kind the oldest is returned, even
// if it is dying.
Enemy* EnemyManager::GetEnemyByIdType(std::int64_t idType) const {
    const auto found = std::ranges::find(_enemies, idType, &Enemy::GetEnemyIdType);
    return found != _enemies.end() ? found->get() : nullptr;
}

Node* EnemyManager::GetTransformEnemy(std::int64_t idInMap) const {
    const Enemy* enemy = GetEnemyByIdInMap(idInMap);
    return enemy ? enemy->GetTransform() : nullptr;
}

// The type is checked first, then the id. What RemoveEnemy then finds can only be a dying monster,
// and it must go before the new one is listed, since emplace would keep an old entry under the
// same id.
bool EnemyManager::CreateEnemy(EnemyProperties pp) {
    if (!IsKnown(pp.TypeEnemy)) {
        Log::Error("Monster {} has the unknown type {}", pp.IdInMap, static_cast<std::int64_t>(pp.TypeEnemy));
        return false;
    }
    if (IsAlive(pp.IdInMap)) {
        Log::Error("enemy dang ton tai");
        return false;
    }
    RemoveEnemy(pp.IdInMap);
    // Copied before pp is moved from, as the index still needs it afterwards.
    const std::int64_t idInMap = pp.IdInMap;
    _enemies.push_back(std::make_unique<Enemy>(*this, std::move(pp), _game.EnemiesHolder()));
    _byIdInMap.emplace(idInMap, _enemies.back().get());
    return true;
}

// The step widens with the skin: skin 499 gets 1, skin 500 gets 3.
bool EnemyManager::CreateEnemy(const EnemyDataPB& data, const EnemyInfoPB& kind) {
    return CreateEnemy(WithPatrol(data, kind, kind.Type, kind.spinId >= EnemySkins::FirstFighter ? 3 : 1));
}

// Does nothing, and logs nothing, when the kind was never announced or the monster still lives.
// One that is dying is replaced at once by CreateEnemy.
void EnemyManager::RenewEnemy(const EnemyDataPB& pb) {
    const auto known = _dictEnemyInfo.find(pb.enemyId);
    if (known != _dictEnemyInfo.end() && !IsAlive(pb.idInMap)) {
        const EnemyInfoPB& kind = known->second;
        CreateEnemy(WithPatrol(pb, kind, pb.typeClass, kind.spinId == EnemySkins::Omega ? 2 : 1));
    }
}

// Dispose runs while the monster is still listed, and the index entry goes before the list
// destroys the object. The others keep their order.
void EnemyManager::RemoveEnemy(std::int64_t idInMap) {
    if (Enemy* enemy = GetEnemyByIdInMap(idInMap)) {
        enemy->Dispose();
        _byIdInMap.erase(idInMap);
        std::erase_if(_enemies, [enemy](const auto& listed) { return listed.get() == enemy; });
    }
}

// Works from the back, so no other element has to shift. The id is read from the monster itself
// and must be taken before pop_back destroys it.
void EnemyManager::RemoveAllEnemy() {
    while (!_enemies.empty()) {
        _enemies.back()->Dispose();
        _byIdInMap.erase(_enemies.back()->GetEnemyIdInMap());
        _enemies.pop_back();
    }
}

bool EnemyManager::HandleEnemeDie(std::int64_t idInMap) {
    if (!IsAlive(idInMap)) {
        return false;
    }
    // The callback holds the id, not a pointer: if the monster has been removed by the time its
    // death has played, RemoveEnemy finds nothing and returns.
    GetEnemyByIdInMap(idInMap)->HandleDie({this, [this, idInMap] { RemoveEnemy(idInMap); }});
    return true;
}

void EnemyManager::HandleEnemyHit(std::int64_t idInMap) {
    if (Enemy* enemy = GetEnemyByIdInMap(idInMap)) {
        enemy->HandleHit();
    }
}

void EnemyManager::HandleAttack(std::int64_t idInMap, Node* target) {
    if (Enemy* enemy = GetEnemyByIdInMap(idInMap)) {
        enemy->HandleAttack(target);
    }
}

void EnemyManager::HandleUseSkill(std::int64_t idInMap, Node* target, std::int32_t idSkill) {
    if (Enemy* enemy = GetEnemyByIdInMap(idInMap)) {
        enemy->HandleUseSkill(target, idSkill);
    }
}

void EnemyManager::HandleBossUseSkillChanneling(std::int64_t idInMap) {
    if (Enemy* enemy = GetEnemyByIdInMap(idInMap)) {
        enemy->HandleBossUseSkillChanneling();
    }
}

void EnemyManager::HandleStunEnemy(std::int64_t idInMap, float timeCC) {
    if (Enemy* enemy = GetEnemyByIdInMap(idInMap)) {
        enemy->HandleCCStun(timeCC);
    }
}

float EnemyManager::EnemyTpToTarget(const PBEnemyTP& pb) {
    Enemy* enemy = GetEnemyByIdInMap(pb.enemyId);
    return enemy ? enemy->EnemyTpToTarget(pb) : 0;
}

void EnemyManager::OnEnemySelected(const TargetUIInfo& data, std::int64_t idInMap) {
    _game.Targeting().OnClickSelectTarget(data, idInMap);
}

// Id 0 stands for no monster and skips the lookup.
void EnemyManager::OffEnemySelected(std::int64_t idInMap) {
    if (Enemy* enemy = idInMap != 0 ? GetEnemyByIdInMap(idInMap) : nullptr) {
        enemy->OffEnemySelected();
    }
}

// Listed is not enough: a dying monster is still found by its id but does not count as alive.
bool EnemyManager::IsAlive(std::int64_t idInMap) const {
    const Enemy* enemy = GetEnemyByIdInMap(idInMap);
    return enemy && !enemy->GetEnemyIsDie();
}

void EnemyManager::CheckEnemyShowSpineNear() {
    for (const auto& enemy : _enemies) {
        // The limit itself is included: a monster at 15 is shown, one at 15.1 is hidden.
        enemy->ShowVisual(_game.CheckDistanceWithCamera(enemy->GetTransform()->Position()) <= ShowDistance);
    }
}

// Entry i of the job belongs to monster i of the list, so no monster may be added or removed
// between the first loop and the end of the last.
void EnemyManager::HandleUpdate() {
    _moveJob.clear();
    for (const auto& enemy : _enemies) {
        _moveJob.push_back(enemy->Handle().GetPatrol());
    }
    // Each call touches its own element alone, which is why the steps need no lock. Handles are
    // left to the loop below, which runs on the calling thread.
    ParallelFor(_moveJob.size(), [this](std::size_t index) { _moveJob[index].Step(); });
    for (std::size_t index = 0; index < _moveJob.size(); ++index) {
        _enemies[index]->Handle().HandleUpdate(_moveJob[index]);
    }
}

} // namespace solvarin

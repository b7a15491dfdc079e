#pragma once

#include "protocol/records/MapRecords.hpp"
#include "world/WorldPart.hpp"
#include "world/enemies/Enemy.hpp"
#include "world/enemies/Patrol.hpp"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace solvarin {

struct TargetUIInfo;

/// The monsters of the map, oldest first, and the kinds that the server has announced; reached as `Game().Enemies()`.
/// An id that matches no monster is ignored.
class EnemyManager : public WorldPart {
public:
    explicit EnemyManager(GameManager& game);

    auto begin() const { return _enemies.begin(); }
    auto end() const { return _enemies.end(); }
    int Count() const { return static_cast<int>(_enemies.size()); }

    // Null when there is none. A monster is still listed while it dies.
    Enemy* GetEnemyByIdInMap(std::int64_t idInMap) const;
    Enemy* GetEnemyByIdType(std::int64_t idType) const;
    Node* GetTransformEnemy(std::int64_t idInMap) const;
    bool CheckExists(std::int64_t idInMap) const { return GetEnemyByIdInMap(idInMap) != nullptr; }

    /// The first record of a kind stays.
    void AddEnemyInfoPb(const EnemyInfoPB& kind) { _dictEnemyInfo.try_emplace(kind.Id, kind); }

    /// Refuses an unknown type and the id of a living monster. A dying one makes way.
    bool CreateEnemy(EnemyProperties pp);

    /// The same from the server's records, with its patrol.
    bool CreateEnemy(const EnemyDataPB& data, const EnemyInfoPB& kind);

    /// A monster of a known kind comes back.
    void RenewEnemy(const EnemyDataPB& pb);

    void RemoveEnemy(std::int64_t idInMap);
    void RemoveAllEnemy();

    /// Plays the death, then removes the monster. Returns whether a living one has died.
    bool HandleEnemeDie(std::int64_t idInMap);

    void HandleEnemyHit(std::int64_t idInMap);
    void HandleAttack(std::int64_t idInMap, Node* target);
    void HandleUseSkill(std::int64_t idInMap, Node* target, std::int32_t idSkill);
    void HandleBossUseSkillChanneling(std::int64_t idInMap);
    void HandleStunEnemy(std::int64_t idInMap, float timeCC);

    /// Moves a boss; returns how many seconds that takes.
    float EnemyTpToTarget(const PBEnemyTP& pb);

    void OnEnemySelected(const TargetUIInfo& data, std::int64_t idInMap);
    void OffEnemySelected(std::int64_t idInMap);

private:
    bool IsAlive(std::int64_t idInMap) const;
    void CheckEnemyShowSpineNear();
    void HandleUpdate();

    std::vector<std::unique_ptr<Enemy>> _enemies;
    /// The same by their ids, which are unique: each message of a fight names a monster or two.
    std::unordered_map<std::int64_t, Enemy*> _byIdInMap;
    std::map<std::int32_t, EnemyInfoPB> _dictEnemyInfo;

    /// The patrol job's data, kept so that a step allocates nothing.
    std::vector<Patrol> _moveJob;
};

} // namespace solvarin

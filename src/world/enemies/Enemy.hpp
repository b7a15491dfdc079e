#pragma once

#include "engine/base/Callback.hpp"
#include "engine/base/Object.hpp"
#include "engine/base/SlotStore.hpp"
#include "world/enemies/EnemyProperties.hpp"

namespace solvarin {

class EnemyHandle;
class EnemyManager;
class Node;

/// One monster of the map: its record and its pooled scene object. Once dead, it ignores what happens to it.
class alignas(CacheLine) Enemy final : public Object {
public:
    Enemy(EnemyManager& parent, EnemyProperties properties, Node& holder);

    /// Returns the scene object to the pool.
    void Dispose();

    const EnemyProperties& GetProperties() const { return _enemyProperties; }
    std::int64_t GetEnemyIdInMap() const { return _enemyProperties.IdInMap; }
    std::int64_t GetEnemyIdType() const { return _enemyProperties.IdType; }
    std::int32_t GetEnemyIdSkin() const { return _enemyProperties.SkinID; }
    TypeEnemy GetTypeEnemy() const { return _enemyProperties.TypeEnemy; }
    std::int64_t GetLevel() const { return _enemyProperties.EnemyLevel; }
    bool GetEnemyIsDie() const { return _isDead; }
    bool IsShown() const { return _isShow; }

    /// From 0 to 100.
    float GetHpCurPercent() const;

    EnemyHandle& Handle() const { return *_handle; }

    /// The scene object; never null while the monster is listed.
    Node* GetTransform() const;

    /// The mirrored parent of the figure, to which effects cling.
    Node* GetVisualTransform() const;

    /// The parent of what hangs over the head. It is shifted so that y 2.5 in it lies just above a figure of any size.
    Node& GetOverhead() const;

    void ChangeHpCurrent(std::int64_t value) { _enemyProperties.HeathPointCur = value; }
    void SetActive(bool active) { _enemyProperties.active = active; }

    void HandleHit();
    void HandleAttack(Node* target);
    void HandleUseSkill(Node* target, std::int32_t idSkill);
    void HandleBossUseSkillChanneling();
    void HandleCCStun(float timeCC);
    void HandleFlip(bool faceLeft);

    /// Calls back when the death has been played.
    void HandleDie(Callback<> callback);

    /// Returns how many seconds the move takes.
    float EnemyTpToTarget(const PBEnemyTP& pb);

    void ShowVisual(bool show);

    void OnEnemySelected();
    void OffEnemySelected();

private:
    void Face(const Node* target);

    // What every fixed step reads, whether the monster shows and where its node is, lies on the first line with the
    // object's own fields: behind the record it straddled two lines of many monsters.
    Ref<EnemyHandle> _handle;
    /// The handle's node, kept beside it: the monsters' nodes are asked for in every fixed step, and each handle read
    /// for it is a miss of its own.
    Node* _handleNode = nullptr;
    bool _isDead = false;
    bool _isShow = false;

    EnemyManager& _parent;
    EnemyProperties _enemyProperties;
};

} // namespace solvarin

#pragma once

#include "characters/EffectInterfaces.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/scene/Component.hpp"
#include "engine/tweens/Tween.hpp"
#include "world/enemies/EnemyProperties.hpp"
#include "world/enemies/Patrol.hpp"

namespace solvarin {

class Body;
class CapsuleCollider;
class Enemy;
class EnemyVisual;
class OnClickTarget;

/// The root of a monster's pooled scene object: it patrols, and pauses to act. Pool key: "EnemyHandle".
class EnemyHandle : public Component, public IEffect_Troi {
public:
    /// The skill that is a boss's warning.
    static constexpr std::int32_t WarningSkill = 100;

    virtual void Init(Enemy& parent);
    void Dispose();

    // About the monster; they throw while the object is parked.
    Enemy& GetEnemy() const { return *_parent; }
    std::int64_t GetIdInMap() const;
    std::int64_t GetId() const; ///< The kind.
    std::int64_t GetLevelEnemy() const;

    bool IsDie() const { return _isDie; }
    EnemyVisual& Visual() const { return *_visual; }
    Node& GetTransformVisual() const;

    const Patrol& GetPatrol() const { return _patrol; }
    /// Its visual has begun a warning.
    void NoteWarning() { _mayBeWarning = true; }

    /// Takes the patrol as the job has stepped it.
    void HandleUpdate(const Patrol& stepped);

    /// The action that caused the pause is over.
    void EndWait() { _patrol.waitTime = 0; }

    virtual void HandleAttack();
    void HandleUseSkill(std::int32_t idSkill);
    void HandleHit();
    void HandleCCStun(float timeCC);
    virtual void HandleDie(Callback<> callback);

    /// Only a boss moves; returns how many seconds that takes.
    virtual float EnemyTpToTarget(const PBEnemyTP&) { return 0; }

    void HandleFlip(bool faceLeft);
    void ActiveVisual(bool isShow);
    void Unselect();

    // Bound by a rope, and released.
    void IEffect_Troi_ActiveEffect() override;
    void IEffect_Troi_UnActiveEffect() override;

protected:
    void OnCreate() override;

    virtual void ApplyMove(Vec2 position);
    virtual int RandomIndex() const;
    virtual bool IsBoss() const { return false; }
    /// Whether a step of the patrol to `next` would take it into the local character.
    bool WouldWalkIntoMe(Vec2 next) const;

    /// Ends the leg, and waits.
    void Pause(float seconds);
    /// Sizes its collider, and keeps how near that lets it come to the local character.
    void SizeCollider(Vec2 size);

    LastingRef<EnemyVisual> _visual;
    LastingRef<CapsuleCollider> _col;
    std::vector<Vec2> _posMove;
    // What each fixed step reads first lies on the line of the patrol: whether the monster is dead or may be warning,
    // and how near it may come to the local character.
    /// Half its collider's width and about half a character's, kept as the collider is sized, so that a monster that
    /// walks towards the local character reads nothing of its collider, which lies apart from it.
    float _standoff = 0;
    bool _isEnemyIdle = false;
    bool _isDie = false;
    /// Set when its visual begins a warning, and cleared once the visual says it is over, so that a fixed step asks
    /// the visual, cold in a crowd, only while it may be warning.
    bool _mayBeWarning = false;
    Patrol _patrol;
    int _indexPos = 0;

private:
    void HandlePoints();
    Routine CallWhenDead(Callback<> callback);
    bool IsWarning();

    Ref<Enemy> _parent;
    LastingRef<OnClickTarget> _onClickTarget;
};

/// A boss: it keeps to the ground by its weight, pauses less, and is moved by the server. Pool key: "EnemyBossHandle".
class EnemyBossHandle final : public EnemyHandle {
public:
    bool IsBoss() const override { return true; }
    void Init(Enemy& parent) override;
    void HandleAttack() override;
    void HandleDie(Callback<> callback) override;
    float EnemyTpToTarget(const PBEnemyTP& pb) override;

private:
    void OnCreate() override;
    void ApplyMove(Vec2 position) override;
    int RandomIndex() const override;
    void FitCollider(std::int32_t skin);

    Bound<ParticleSystem> _efxSmoke{this, "efxSmoke"};
    LastingRef<Body> _rig;
    Tween _move;
};

} // namespace solvarin

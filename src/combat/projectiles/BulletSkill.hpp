#pragma once

#include "engine/animation/RigView.hpp"
#include "engine/base/SlotStore.hpp"
#include "engine/scene/Bound.hpp"

namespace solvarin {

enum class TypeCharacter : std::int32_t;
enum class TypeTarget : std::int32_t;

class ProjectileManager;
struct EffectLook;
struct Flight;
struct SkillProperties;

/// What a projectile is launched with.
struct Struct_InitProjectile {
    /// The local character's: on arrival it searches for its targets and reports them.
    bool IsMe = false;
    Vec2 StartPos;
    Ref<Node> TargetTransform;
    /// The main target, or the number of a boss's skill state.
    std::int64_t IdTarget = 0;
    solvarin::TypeTarget TypeTarget{};
    /// Null for a boss's.
    const SkillProperties* SkillProp = nullptr;
    bool IsInflictDamage = false;
    /// The caster's skin, or a disciple's class.
    std::int64_t IdSkinMaster = 0;
    /// Twice the world units that it covers in a second; at 0 it arrives at once. Its `Flight` sets it.
    float SpeedBullet = 0;
};

/// One projectile of any unit. Most are invisible and arrive at once: they only carry the hit search.
/// Pool key: "BulletSkill".
class BulletSkill final : public Component {
public:
    BulletSkill();

    // Dress it and set it off. It may have arrived, and be back in the pool, by the time they return.
    void Init(ProjectileManager& parent, const Struct_InitProjectile& data);
    void Init_Skill_UeTho(ProjectileManager& parent, const Struct_InitProjectile& data);

    void Dispose();

    /// Moves it on if it is flying.
    void Advance(float seconds);
    /// For a walk over many: starts fetching the line that `Advance` reads, without reading it.
    void PrefetchFlight() const;
    /// For a walk over many, once `PrefetchFlight` has had time: starts fetching the transform that `Advance` writes.
    void PrefetchNode() const;
    bool HasArrived() const { return _isMove && Timer >= 1; }

    /// The flight is over: it reports or leaves its impact, and is released.
    void OnTweenComplete();

    const Struct_InitProjectile& Data() const { return _dataProjectile; }

    /// Its progress, from 0 at the launch to 1. It begins the second line, which holds all that the walk over the
    /// projectiles reads of one: nothing in a frame reads the first, the engine's own fields.
    alignas(CacheLine) float Timer = 0;

private:
    friend class ProjectileManager;

    /// Not in its manager's list of the projectiles.
    static constexpr std::uint32_t NotListed = UINT32_MAX;

    void Load(ProjectileManager& parent, const Struct_InitProjectile& data);
    void SetType(TypeCharacter type, std::int32_t index);
    void SetType_Skill_UeTho();
    void InitProjectile_EnemyBoss();
    void OnAttach() override;
    void OnDestroy() override;
    Routine Fly(Flight flight);
    Routine Detonate();
    Routine FireBossBeam();

    void Show(const EffectLook& look, float size);
    void StartMove();
    void FinishMove();
    void Release();

    // What the flight reads in every frame lies on the line of `Timer`.
    bool _isMove = false;
    /// Its place in its manager's list, which the manager keeps up to date as it closes the list's gaps, so that a
    /// release clears its entry without the list having to ask every projectile in every frame whether it lives.
    std::uint32_t _listedAt = NotListed;
    Vec2 _from;
    Vec2 _target;
    float _jumpHigh = 0;
    /// How long the whole flight takes, fixed with its ends.
    float _flightSeconds = 0;
    /// The visual's node, which turns with an arc.
    Node* _visualNode = nullptr;
    /// Its own node, read from here rather than from the engine's fields on the line before.
    Node* _node = nullptr;

    Bound<RigView> _visual;
    LastingRef<ProjectileManager> _parent;
    Struct_InitProjectile _dataProjectile;
    /// For a boss's: the secret art whose impact it leaves.
    std::int32_t _bossArt = 0;
};

} // namespace solvarin

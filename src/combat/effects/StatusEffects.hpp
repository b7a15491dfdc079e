#pragma once

#include "combat/effects/Struct_HandleAddEffect.hpp"
#include "world/WorldPart.hpp"

#include <map>
#include <vector>

namespace solvarin {

/// One lasting effect on one unit.
struct UnitEffectInfo {
    std::int64_t IdUnit = 0;
    EffectType FxType{};
    Ref<Node> unit;
    LastingRef<Node> Obj;
    /// The reading of the effect clock at which it ends.
    std::int64_t DurationTime = 0;
    /// It is on the local character, whom it may stun, confuse or silence.
    bool EfxIsMy = false;
};

/// The effects that last on units, at most one of a type on each, with their objects and their clock.
/// An object is made from the template "@Effect/Passive/Effects/<type's name>", and parked for reuse when it is done.
class StatusEffects : public WorldPart {
public:
    using WorldPart::WorldPart;

    /// Starts the effect, or renews it, for `Value` milliseconds. A golden aura and a change of shape have no end.
    void ActiveEffectVisual(const Struct_HandleAddEffect& event);
    /// The unit's guardian strikes.
    void ChangeEffectVisual(const Struct_HandleAddEffect& event);
    /// Ends it at the next step.
    void Expire(std::int64_t unitId, EffectType type);
    void CheckExpired();
    void Clear();

    const std::vector<UnitEffectInfo>& Active() const { return _effects; }
    const UnitEffectInfo* Find(std::int64_t unitId, EffectType type) const;

private:
    UnitEffectInfo* Edit(std::int64_t unitId, EffectType type) {
        return const_cast<UnitEffectInfo*>(Find(unitId, type));
    }
    UnitEffectInfo* Attach(const Struct_HandleAddEffect& event);
    Node* TakeObject(EffectType type);
    void Dispose(const UnitEffectInfo& effect);
    void UpdateCrowdControl() const;

    std::vector<UnitEffectInfo> _effects;
    std::map<EffectType, std::vector<LastingRef<Node>>> _pool;
    /// In milliseconds; it runs only while there are effects.
    std::int64_t Tick = 0;
};

} // namespace solvarin

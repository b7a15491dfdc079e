#pragma once

#include "combat/impacts/ImpactRequest.hpp"
#include "engine/base/Math.hpp"
#include "engine/routines/Routine.hpp"
#include "world/WorldPart.hpp"

#include <vector>

namespace solvarin {

class FxDatDaBayLen;
class ImpactSkill;
class Thienxa;
struct ImpactLook;
struct Struct_InitExplode;

/// Decides what a skill leaves on its target, and keeps the live impacts; reached as `Game().Skills().Impacts()`.
class ImpactManager : public WorldPart {
public:
    explicit ImpactManager(GameManager& game);

    // Nothing happens when the attacker, the target or the skill is missing.
    void CreateImpactSkill(const Struct_ImpactSkill& request);
    void CreateImpactSkillUeTho(Struct_ImpactSkill request);

    /// A boss's projectile has arrived.
    void CreateExplodeBoss(Node& target, Vec2 startPos, std::int32_t art);

    /// A great boss strikes from `start` at `end`. The boss's skin chooses the look of `WarningOmega`.
    void CreateImpactSub(Vec2 start, Vec2 end, TypeSubExplode type) { CreateExplodeSub(start, end, type, 1000); }
    void CreateExplodeSub(Vec2 start, Vec2 end, TypeSubExplode type, std::int32_t skinIDBoss);

    /// A beam object from the pool, for the caller to start.
    Thienxa& TakeBeam();

    /// Rocks rise from the ground.
    void FxDatDaBayLen(Vec2 start);

    /// Returns an impact to the pool; harmless for one that is there already.
    void WhenExplodeComplete(ImpactSkill& impact);
    void DisposeAllExplore();

    int Count() const;

private:
    void CreateArtImpact(const Struct_ImpactSkill& request);
    void CreateExplode(Node& target, Vec2 startPos, const ImpactLook* look, bool isFlurry = false);
    Routine Repeat(Struct_InitExplode data);
    ImpactSkill& AddPoolExplore();
    void CheckTimeValidateExplode();

    /// The entry of a released impact turns false, and goes with the next sweep.
    std::vector<Ref<ImpactSkill>> listExplode;
    std::vector<Ref<solvarin::FxDatDaBayLen>> _listFxDatDa;
    std::int32_t _msSinceSweep = 0;
};

} // namespace solvarin

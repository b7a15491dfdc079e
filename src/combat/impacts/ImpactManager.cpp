/*
 * Turns a skill that has landed into what is seen on its target: a beam, an impact or nothing.
 * Requests are sorted by the kind of caster, and the looks they lead to meet in CreateExplode,
 * which takes an object from the pool and starts it. Each impact handed out is also entered in
 * listExplode, which a sweep on the fixed update reads to take back the overdue ones. Releasing an
 * impact leaves its entry in place, so the list may hold dead references between sweeps.
 */
#include "combat/impacts/ImpactManager.hpp"

#include "characters/EffectInterfaces.hpp"
#include "characters/motion/PlayerHandler.hpp"
#include "characters/visual/attacks/AttackPlaybacks.hpp"
#include "combat/effects/EffectsManager.hpp"
#include "combat/impacts/EffectObjects.hpp"
#include "combat/impacts/ImpactLooks.hpp"
#include "combat/impacts/ImpactSkill.hpp"
#include "combat/projectiles/Flights.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "core/PoolingObject.hpp"
#include "core/bundles/Resources.hpp"
#include "engine/base/Time.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"

namespace solvarin {
namespace {

constexpr std::int32_t SweepIntervalMs = 1000;
// The highest id that is still looked up as a disciple's own skill: 1000 takes that path, 1001 is
// handled as an art.
constexpr std::int32_t LastDiscipleSkill = 1000;

constexpr std::int32_t RopeArt = 5;
constexpr std::int32_t DestructionArt = 14;

/// The arts that show as a beam in place of an impact; 0 for the rest.
std::int32_t BeamOf(std::int32_t art) {
    if (art == 1) {
        return Thienxa::SpriteBeam;
    }
    return art == 8 || art == 22 ? Thienxa::Laser : 0;
}

bool ShowsOnFirstTargetOnly(std::int32_t art) {
    constexpr std::int32_t Arts[] = {2, RopeArt, 6, 9, 10, 11};
    return BeamOf(art) != 0 || std::ranges::count(Arts, art) > 0;
}

bool IsComplete(const Struct_ImpactSkill& request) {
    return request.unitMain && request.unitTarget && request.SkillProperties;
}

bool IsLive(const Ref<ImpactSkill>& impact) {
    return bool(impact);
}

/// An invisible unit is not given away by the blows that it takes.
bool IsSeen(const Node& unit) {
    const Node* visual = unit.Find("Visual");
    return (visual ? *visual : unit).IsActiveInHierarchy();
}

} // namespace

ImpactManager::ImpactManager(GameManager& game) : WorldPart(game) {
    // A part of the world listens as long as the world lives, and the hub ends with it.
    game.Hub().AddSub_FixUpdate({this, &ImpactManager::CheckTimeValidateExplode});
}

void ImpactManager::CreateImpactSkill(const Struct_ImpactSkill& request) {
    if (!IsComplete(request)) {
        return;
    }
    const SkillProperties& skill = *request.SkillProperties;
    const Vec2 start = request.unitMain->Position();
    if (request.typeCharacter == TypeCharacter::UNKNOW) {
        CreateArtImpact(request);
    } else if (request.typeCharacter == TypeCharacter::ENEMYBOSS) {
        CreateExplodeBoss(*request.unitTarget, start, skill.IndexSkill);
    } else {
        CreateExplode(*request.unitTarget, start, ImpactLooks::OfSkill(skill.Class(), skill.IndexSkill),
                      Flights::IsFlurry(skill));
    }
}

void ImpactManager::CreateArtImpact(const Struct_ImpactSkill& request) {
    const std::int32_t art = request.SkillProperties->IndexSkill;
    // When art 8 reaches three targets, the first request draws the laser and the other two end
    // here.
    if (request.isEffectClone && ShowsOnFirstTargetOnly(art)) {
        return;
    }
    Node& target = *request.unitTarget;
    const Vec2 start = request.unitMain->Position();
    if (const std::int32_t beam = BeamOf(art)) {
        const auto* shape = request.unitMain->GetComponent<IEffect_Shapeshifting>();
        Thienxa& shown = TakeBeam();
        shown.Init(start, target.Position(), shape && shape->IEffect_Shapeshifting_IsActive(), beam);
        // A player's beam is of the colour of its class, as its light was while it gathered.
        if (const auto* caster = request.unitMain->GetComponent<PlayerHandler>();
            caster && beam == Thienxa::SpriteBeam) {
            shown.Tint(ClassGlow(caster->GetTypeCharacter()));
        }
        return;
    }
    if (art == RopeArt) {
        _game.Effects().TaoDayTroi(request);
    } else if (art == DestructionArt) {
        CreateExplode(target, start, ImpactLooks::HuyDiet());
    }
    // Arts 5 and 14 come here as well, so art 14 can start two impacts on one target. An art
    // without a look ends in CreateExplode, which ignores null.
    CreateExplode(target, start, ImpactLooks::OfSkill(TypeCharacter::UNKNOW, art));
}

void ImpactManager::CreateImpactSkillUeTho(Struct_ImpactSkill request) {
    if (!IsComplete(request)) {
        return;
    }
    const SkillProperties& skill = *request.SkillProperties;
    if (skill.IdSkill > LastDiscipleSkill) {
        request.typeCharacter = TypeCharacter::UNKNOW;
        CreateImpactSkill(request);
        return;
    }
    const bool isFlurry = _game.Skills().GetSkillUeThoProperties(skill.IdSkill) && Flights::IsDiscipleFlurry(skill);
    CreateExplode(*request.unitTarget, request.unitMain->Position(), ImpactLooks::OfDiscipleSkill(skill), isFlurry);
}

void ImpactManager::CreateExplodeBoss(Node& target, Vec2 startPos, std::int32_t art) {
    // The looks are those of the arts, but CreateArtImpact is passed by: a boss's art 5 or 14
    // brings no rope and no second impact.
    if (_game.Skills().SkillLookupEnemyBoss(art)) {
        CreateExplode(target, startPos, ImpactLooks::OfSkill(TypeCharacter::UNKNOW, art));
    }
}

void ImpactManager::CreateExplodeSub(Vec2 start, Vec2 end, TypeSubExplode type, std::int32_t skinIDBoss) {
    if (const ImpactLook* look = ImpactLooks::OfSubImpact(type, skinIDBoss)) {
        AddPoolExplore().Init(*this, {.StartPos = start, .EndPos = end, .look = look});
    }
}

void ImpactManager::CreateExplode(Node& target, Vec2 startPos, const ImpactLook* look, bool isFlurry) {
    if (!look || !IsSeen(target)) {
        return;
    }
    const Struct_InitExplode data{target, startPos, target.Position(), look};
    AddPoolExplore().Init(*this, data);
    if (isFlurry) {
        // The routine gets its own copy of the data, as it runs on after this call has returned.
        // Being started on this manager, it can be stopped by DisposeAllExplore.
        StartTask(this, Repeat(data));
    }
}

Routine ImpactManager::Repeat(Struct_InitExplode data) {
    // Counts from 1 because CreateExplode has already shown the first: a count of 4 would add
    // three more. The calls below leave isFlurry false, or each would start a flurry of its own.
    for (int impact = 1; impact < Flights::FlurryCount; ++impact) {
        co_await WaitMs(Flights::FlurryIntervalMs);
        // The unit may be gone after the wait. One that is merely unseen skips this impact and can
        // still show the next.
        if (!data.TransformTarget) {
            break;
        }
        CreateExplode(*data.TransformTarget, data.StartPos, data.look);
    }
}

ImpactSkill& ImpactManager::AddPoolExplore() {
    auto& impact = PoolingObject::Instance()->Get<ImpactSkill>("ImpactSkill");
    impact.GetNode().SetParent(&_game.SkillHolder());
    listExplode.emplace_back(impact);
    return impact;
}

// Beams are not entered in listExplode, so neither the sweep nor DisposeAllExplore takes them
// back.
Thienxa& ImpactManager::TakeBeam() {
    auto& beam = PoolingObject::Instance()->Get<Thienxa>("Thienxa");
    beam.GetNode().SetParent(&_game.SkillHolder());
    return beam;
}

void ImpactManager::FxDatDaBayLen(Vec2 start) {
    // Rocks at rest are used again, so the list grows only when all are active at once. emplace
    // returns the new entry's place, which keeps idle valid if the vector moves.
    auto idle = std::ranges::find_if(_listFxDatDa, [](const auto& rocks) { return !rocks->IsActive(); });
    if (idle == _listFxDatDa.end()) {
        Node& node = UtilityCode::LoadAssetFromResources("Ingame/Effect/RockEffect", &_game.SkillHolder());
        idle = _listFxDatDa.emplace(idle, node.GetComponent<solvarin::FxDatDaBayLen>());
    }
    (*idle)->RunFx(start);
}

// listExplode is left alone here because the sweep and DisposeAllExplore call this while they are
// walking through it.
void ImpactManager::WhenExplodeComplete(ImpactSkill& impact) {
    impact.Dispose();
    PoolingObject::Instance()->ReturnObject(impact);
}

void ImpactManager::CheckTimeValidateExplode() {
    _msSinceSweep += Time::FixedStepMs;
    if (_msSinceSweep < SweepIntervalMs) {
        return;
    }
    _msSinceSweep = 0;
    for (const Ref<ImpactSkill>& impact : listExplode) {
        // An impact is overdue 5000 ms after Init, so with a sweep about every 1000 ms it is gone
        // after roughly six seconds at most.
        if (impact && impact->GetTImeValidate() < Time::NowMs()) {
            WhenExplodeComplete(*impact);
        }
    }
    std::erase_if(listExplode, std::not_fn(IsLive));
}

void ImpactManager::DisposeAllExplore() {
    // This comes first, or a flurry that is still waiting would add impacts after the list is
    // cleared.
    StopRoutinesOf(this);
    for (const Ref<ImpactSkill>& impact : listExplode) {
        if (impact) {
            WhenExplodeComplete(*impact);
        }
    }
    listExplode.clear();
}

int ImpactManager::Count() const {
    return static_cast<int>(std::ranges::count_if(listExplode, IsLive));
}

} // namespace solvarin

#pragma once

#include "combat/effects/Struct_HandleAddEffect.hpp"
#include "engine/routines/Routine.hpp"
#include "protocol/RecordsFwd.hpp"
#include "world/WorldPart.hpp"

#include <map>
#include <memory>

namespace solvarin {

class DayTroi;
class StatusEffects;
class TextUpManager;
struct Struct_ImpactSkill;

/// Turns what the server says has happened to a unit into floating numbers, changed stats, buff icons and lasting
/// status effects; reached as `Game().Effects()`.
class EffectsManager : public WorldPart {
public:
    /// How a skill's result is spread over several numbers. Times are seconds.
    struct HitSeries {
        int number = 1;
        float delay = 0;
        float delayFirst = 0;
    };

    explicit EffectsManager(GameManager& game);
    ~EffectsManager() override;

    /// Applies the event after `delay` seconds, and in a later frame at the earliest.
    void HandleAddEffect(const Struct_HandleAddEffect& event, float delay = 0);
    /// The same for one result of a hit: the number of a skill that strikes several times comes in as many parts.
    void RunEfx(const Struct_HandleAddEffect& result, std::int32_t idCharacterSkill, std::int32_t indexSkill);
    static HitSeries GetNumberTextDmg(std::int32_t idCharacterSkill, std::int32_t indexSkill);

    /// One effect on a unit, by itself.
    void UpdateHieuUngPlayer(const PBIntIntLong& pb);
    /// All the effects that some units still have.
    void UpdateBoHieuUng(const ListHieuUngPB& pb);

    // These end effects at the next fixed step.
    void SetEffectExpired(std::int64_t unitId, EffectType type);
    void HandleUnitDie(std::int64_t unitId);
    /// Ends all effects at once.
    void HandleJoinMap();

    /// The skill that last put the effect on the local character; 0 if none has.
    std::int32_t GetIdSkillEfx(EffectType type) const;
    void SetIdSkillEfx(EffectType type, std::int32_t idSkill) { _idSkillEfx[type] = idSkill; }

    /// Stretches a rope from the attacker to its target.
    void TaoDayTroi(const Struct_ImpactSkill& impact);
    /// Takes the unit's rope away and releases the unit.
    void XoaDayTroi(std::int64_t unitId);

    /// Each fixed step.
    void CheckExpired();
    /// After each frame.
    void CallJob();

    StatusEffects& Statuses() const { return *_statuses; }
    TextUpManager& Numbers() const { return *_textUpManager; }

private:
    Routine ApplyLater(Struct_HandleAddEffect event, float delay);
    Routine ActivateNextFrame(Struct_HandleAddEffect event);
    Routine RunSeries(Struct_HandleAddEffect result, HitSeries series);
    void Apply(const Struct_HandleAddEffect& event);
    void ShowHit(const Struct_HandleAddEffect& event);
    void ShowNumber(const Struct_HandleAddEffect& event);
    void Disable(const Struct_HandleAddEffect& event);
    void GrantSpecialBuff(Struct_HandleAddEffect event, std::int64_t kind);
    void ActiveEffectShapeShifting(const Struct_HandleAddEffect& event);
    bool IsNear(const Struct_HandleAddEffect& event) const;

    std::unique_ptr<StatusEffects> _statuses;
    std::unique_ptr<TextUpManager> _textUpManager;
    std::map<EffectType, std::int32_t> _idSkillEfx;
    /// By caster.
    std::map<std::int64_t, Ref<DayTroi>> _poolDayTroi;
};

} // namespace solvarin

/*
 * Carries an effect event from its arrival to what the player sees. HandleAddEffect and RunEfx
 * start routines that end in ApplyLater, where the event is treated as a hit, a special buff, a
 * stat change or one of the cases in Apply. Lasting effects are kept by StatusEffects and floating
 * numbers by TextUpManager, while the ropes and the last skill behind each effect are kept here.
 * UpdateBoHieuUng, SetEffectExpired and HandleUnitDie work the other way: they mark effects as
 * expired, and CheckExpired deals with them on a fixed step.
 */
#include "combat/effects/EffectsManager.hpp"

#include "characters/EffectInterfaces.hpp"
#include "characters/motion/PlayerHandler.hpp"
#include "characters/target/OnClickTarget.hpp"
#include "combat/effects/StatChanges.hpp"
#include "combat/effects/StatusEffects.hpp"
#include "combat/effects/TextUp.hpp"
#include "combat/impacts/EffectObjects.hpp"
#include "combat/impacts/ImpactRequest.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "core/PoolingObject.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Time.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "world/GameManager.hpp"
#include "world/enemies/EnemyManager.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/units/WorldUnits.hpp"

#include <algorithm>

namespace solvarin {

namespace {

using enum EffectType;

/// Farther than this from the camera, numbers and passing effects are left out.
constexpr float ViewDistance = 15;
constexpr Vec2 RopeLift{0, 0.5f};
constexpr std::int32_t SecretArts = 0;

// The character and skill index together form the key; GetNumberTextDmg takes the first row that
// matches both.
struct SeriesRow {
    std::int32_t idCharacter;
    std::int32_t indexSkill;
    EffectsManager::HitSeries series;
};

// The braces hold number, delay and delayFirst, and omitted fields keep their defaults. {12, 0.2f,
// 0.2f} gives twelve parts, the first after 0.2 s and the last 11 * 0.2 s later, at about 2.4 s.
// The row {1} equals the default series, but being listed keeps that skill out of the log line in
// GetNumberTextDmg.
constexpr SeriesRow SeriesTable[] = {
    {SecretArts, 1, {10, 0.1f}}, {SecretArts, 6, {3, 0.2f}},
    {SecretArts, 7, {5, 0.2f}},  {SecretArts, 8, {8, 0.2f}},
    {SecretArts, 9, {7, 0.2f}},  {SecretArts, 10, {12, 0.2f, 0.2f}},
    {SecretArts, 11, {1}},       {SecretArts, 12, {6, 0.25f, 0.2f}},
    {SecretArts, 17, {3, 0.2f}}, {SecretArts, 18, {2, 0.6f}},
    {1, 1, {3, 0.2f}},           {2, 1, {3, 0.2f}},
    {3, 1, {3, 0.2f}},           {3, 2, {5, 0.23f}},
    {4, 1, {3, 0.2f}},           {4, 2, {5, 0.1f}},
    {5, 1, {3, 0.2f}},           {5, 2, {5, 0.1f}},
};

// A miss counts as a hit, so it goes through ShowHit and gets a number like the others.
bool IsHit(EffectType type) {
    return type == DAMAGE_ALL || type == DAMAGE_CRIT || type == NUMBER_HIT || type == DAMAGE_PHAN ||
           type == MISS_DAMAGE;
}

// These are the kinds whose Value is an amount that may be divided. For others Value can be a stun
// time or a skin id, which would lose its meaning if split.
bool IsNumber(EffectType type) {
    return IsHit(type) || type == HIT_EXP || type == HIT_ADD_HP || type == HIT_ADD_MP;
}

// Takes a plain number because the kind may come from an event's Value as well as from its type.
// The test is an inclusive range, so the special buffs must stay together in the enum, between
// these two.
bool IsSpecialBuff(std::int64_t kind) {
    return kind >= static_cast<std::int64_t>(BUFF_SPECIAL_HP) && kind <= static_cast<std::int64_t>(BUFF_SPECIAL_GIAP);
}

/// The beasts, most giants and the awakened forms.
bool ShiftsWithFlash(std::int64_t skin) {
    constexpr std::int64_t Skins[] = {10500, 10516, 10527, 10600, 10601, 10603};
    return std::ranges::find(Skins, skin) != std::end(Skins) || (skin >= 10700 && skin <= 10799);
}

// A null unit and a missing component both give null, so callers need a single test.
template <class T>
T* UnitAs(const Node* unit) {
    return unit ? unit->GetComponent<T>() : nullptr;
}

void ShowIcon(const Struct_HandleAddEffect& event, std::int64_t icon) {
    if (auto* icons = UnitAs<IEffect_IconBuff>(event.TransformTarget.Get())) {
        icons->IEffect_ActiveIcon(icon);
    }
}

void ShowIcon(const Struct_HandleAddEffect& event) {
    ShowIcon(event, static_cast<std::int64_t>(event.EfxType));
}

/// The ids of monsters, players and disciples lie in ranges of their own.
TargetUnit FindUnit(const TargetControl& targeting, std::int64_t id) {
    for (const TypeTarget kind : {TypeTarget::Enemy, TypeTarget::Player, TypeTarget::UeTho}) {
        if (Node* node = targeting.FindUnit(kind, id)) {
            return {kind, id, node};
        }
    }
    // The empty result tests as false and has a null node, which lets callers pass over units that
    // are not on the map.
    return {};
}

// The character component is asked first. A node with neither component gives 0.
std::int64_t IdOf(const Node& unit) {
    if (const auto* character = unit.GetComponent<PlayerHandler>()) {
        return character->GetID();
    }
    const auto* other = unit.GetComponent<OnClickTarget>();
    return other ? other->TargetId : 0;
}

} // namespace

EffectsManager& GameManager::Effects() {
    return Part<EffectsManager>();
}

EffectsManager::EffectsManager(GameManager& game)
    : WorldPart(game),
      _statuses(std::make_unique<StatusEffects>(game)),
      _textUpManager(std::make_unique<TextUpManager>()) {}

// Defined here because the header merely forward-declares StatusEffects and TextUpManager, and
// unique_ptr needs the complete types to delete them.
EffectsManager::~EffectsManager() = default;

void EffectsManager::CheckExpired() {
    _statuses->CheckExpired();
}

void EffectsManager::CallJob() {
    _textUpManager->CallJob(Time::Delta());
}

void EffectsManager::HandleJoinMap() {
    _statuses->Clear();
}

std::int32_t EffectsManager::GetIdSkillEfx(EffectType type) const {
    const auto found = _idSkillEfx.find(type);
    return found != _idSkillEfx.end() ? found->second : 0;
}

EffectsManager::HitSeries EffectsManager::GetNumberTextDmg(std::int32_t idCharacterSkill, std::int32_t indexSkill) {
    for (const SeriesRow& row : SeriesTable) {
        if (row.idCharacter == idCharacterSkill && row.indexSkill == indexSkill) {
            return row.series;
        }
    }
    // Other characters' skills without a row fall back silently to one undelayed number; these are
    // logged so that a missing row can be noticed.
    if (idCharacterSkill == SecretArts) {
        Log::Info("run efx {}", indexSkill);
    }
    return {};
}

void EffectsManager::RunEfx(const Struct_HandleAddEffect& result, std::int32_t idCharacterSkill,
                            std::int32_t indexSkill) {
    // Kinds that carry no number get the default series, so their Value reaches HandleAddEffect
    // undivided.
    const HitSeries series = IsNumber(result.EfxType) ? GetNumberTextDmg(idCharacterSkill, indexSkill) : HitSeries{};
    StartTask(this, RunSeries(result, series));
}

// Both parameters are copies, because the routine goes on after RunEfx has returned and its
// caller's event may be gone.
Routine EffectsManager::RunSeries(Struct_HandleAddEffect result, HitSeries series) {
    co_await WaitSeconds(series.delayFirst);
    const std::int64_t whole = result.Value;
    const std::int64_t part = whole / series.number;
    // Integer division: 100 over three parts gives 33 each. When the result is smaller than the
    // number of parts, as with 2 over 3, part is 0; the first event then carries the whole 2 and
    // the rest carry 0.
    result.Value = part != 0 ? part : whole;
    HandleAddEffect(result);
    // Checked once, after the first part has been handed over. If the target is dead by then, the
    // remaining parts are dropped; otherwise they are all scheduled now and each waits by itself.
    if (series.number > 1 && _game.Targeting().IsAlive(result.TypeTarget, result.IdTarget)) {
        result.Value = part;
        for (int index = 1; index < series.number; ++index) {
            // With a delay of 0.2 the second part waits 0.2 s and the third 0.4 s, counted from
            // this moment and not from the part before.
            HandleAddEffect(result, series.delay * static_cast<float>(index));
        }
    }
}

void EffectsManager::HandleAddEffect(const Struct_HandleAddEffect& event, float delay) {
    // Only the kinds that can last: the server may send any number.
    if (event.IsMe && event.EfxType >= NONE && event.EfxType <= BUFF_SPECIAL_GIAP) {
        // Stored before the delay, so GetIdSkillEfx already answers with this skill while the
        // effect is still waiting.
        SetIdSkillEfx(event.EfxType, event.IdSkill);
    }
    StartTask(this, ApplyLater(event, delay));
}

Routine EffectsManager::ApplyLater(Struct_HandleAddEffect event, float delay) {
    co_await WaitSeconds(delay);
    Log::Info("HandleAddEffect {}", NameOf(event.EfxType));
    // The order decides who handles an event. Hits and special buffs are taken out first,
    // ApplyStatChange sees what remains, and Apply gets just the events for which it returns
    // false.
    if (IsHit(event.EfxType)) {
        ShowHit(event);
    } else if (IsSpecialBuff(static_cast<std::int64_t>(event.EfxType))) {
        GrantSpecialBuff(event, static_cast<std::int64_t>(event.EfxType));
    } else if (!ApplyStatChange(_game, event)) {
        Apply(event);
    }
}

void EffectsManager::Apply(const Struct_HandleAddEffect& event) {
    switch (event.EfxType) {
        // Nothing is shown for these kinds; they are listed so that they do not end in the error
        // log of the default case.
        case NONE:
        case KI_SINH:
        case BAN_NANG_DIEN_CUONG:
        case SECOND_PER_HIT:
        case THIENXA:
            break;
        case HIT_EXP:
            if (event.IsMe) {
                ShowNumber(event);
            }
            break;
        case HIT_ADD_HP:
        case HIT_ADD_MP:
            // A change of zero gets no number here, unlike a hit of zero in ShowHit.
            if (event.Value != 0 && IsNear(event)) {
                ShowNumber(event);
            }
            break;
        // Out of sight these keep their icon but lose the visual altogether, whereas the next
        // group merely has it put off by a frame.
        case KI_SINH_1:
        case KI_SINH_2:
        case KI_SINH_3:
            ShowIcon(event);
            if (IsNear(event)) {
                _statuses->ActiveEffectVisual(event);
            }
            break;
        case DOC:
        case HAP_THU_SAT_THUONG:
        case KHAT_VONG_SINH_TON:
        case MIEN_SAT_THUONG_HIEU_UNG:
        case HOI_MAU_HANDUC_5:
        case CUONG_HOA_BAN_THAN:
        case THIEU_DOT_BY_BT:
        case SILENT_BY_BT:
        case CAM_HOI_MAU_BY_BT:
        case DE_TRUNG_TK:
        case BI_TROI_TUYET_KI_4:
        case TROI_TUYET_KI_4:
        case KHIEN_NL_TK1:
        case BAOTAM:
        case TANG_HINH_TK:
        case KIEN_CUONG:
            ShowIcon(event);
            if (IsNear(event)) {
                _statuses->ActiveEffectVisual(event);
            } else {
                // Out of sight, the visual gives way for a frame to what the player can see.
                StartTask(this, ActivateNextFrame(event));
            }
            break;
        case CHOANG_BY_TK:
        case MA_PHONG_BA:
            ShowIcon(event);
            Disable(event);
            break;
        case HON_LOAN:
            Disable(event);
            break;
        // No distance test: the visual starts wherever the unit is.
        case TUDIEP_HANDUC:
        case AURA_VANG:
            _statuses->ActiveEffectVisual(event);
            break;
        case HOI_SINH:
            _game.Units().PlayerRevival(event.IdTarget);
            break;
        case ZSKILL_CHANGE_SKIN:
            ActiveEffectShapeShifting(event);
            break;
        case SUB_BI_THUAT_ATTACK:
        case SUB_DE_TRUNG_ATTACK:
            if (IsNear(event)) {
                _statuses->ChangeEffectVisual(event);
            }
            break;
        // Here the kind of buff travels in Value, while ApplyLater takes it from the type itself.
        // GrantSpecialBuff has a separate kind parameter to serve both.
        case BUFF_DAC_BIET_BY_TUYET_KI:
            GrantSpecialBuff(event, event.Value);
            break;
        default:
            Log::Error("Chưa xử lý efx này {}", NameOf(event.EfxType));
    }
}

Routine EffectsManager::ActivateNextFrame(Struct_HandleAddEffect event) {
    co_await NextFrame();
    _statuses->ActiveEffectVisual(event);
}

// Distance is measured from the event's StartPos, not from where the unit stands now. Exactly 15
// already counts as far.
bool EffectsManager::IsNear(const Struct_HandleAddEffect& event) const {
    // The camera lags behind a jump across the map, and a stun must not depend on that.
    return event.IsMe || _game.CheckDistanceWithCamera(event.StartPos) < ViewDistance;
}

void EffectsManager::ShowNumber(const Struct_HandleAddEffect& event) {
    _textUpManager->AddTextUp(event.StartPos, event.Value, event.EfxType, event.IsMe || event.ByMe);
}

void EffectsManager::ShowHit(const Struct_HandleAddEffect& event) {
    if (IsNear(event)) {
        ShowNumber(event);
    }
    // A hit of zero shows its number but causes no hit reaction. Any other value causes one even
    // when the unit is too far away for the number.
    if (event.Value == 0) {
        return;
    }
    if (event.TypeTarget == TypeTarget::Enemy) {
        _game.Enemies().HandleEnemyHit(event.IdTarget);
    } else {
        _game.Units().HandlePlayerHitAnim(event.IdTarget);
    }
}

// The visual depends on distance but the stun does not, so a monster out of view is stopped as
// well. For other units this method does no more than start the visual.
void EffectsManager::Disable(const Struct_HandleAddEffect& event) {
    if (IsNear(event)) {
        _statuses->ActiveEffectVisual(event);
    }
    if (event.TypeTarget == TypeTarget::Enemy) {
        // Value is in milliseconds and the stun is in seconds: 1500 becomes 1.5.
        _game.Enemies().HandleStunEnemy(event.IdTarget, static_cast<float>(event.Value) / 1000);
    }
}

// The event is a private copy because it is rewritten into an AURA_VANG event whose Value tells
// which buff it stands for. A kind outside the range still gets its icon but no aura.
void EffectsManager::GrantSpecialBuff(Struct_HandleAddEffect event, std::int64_t kind) {
    ShowIcon(event, kind);
    if (IsSpecialBuff(kind)) {
        event.EfxType = AURA_VANG;
        event.Value = kind;
        _statuses->ActiveEffectVisual(event);
    }
}

// Value is the id of the skin. The body changes for every unit that supports it, while the flash
// is limited to some skins: 10750 gets it, 10650 does not.
void EffectsManager::ActiveEffectShapeShifting(const Struct_HandleAddEffect& event) {
    if (auto* shape = UnitAs<IEffect_Shapeshifting>(event.TransformTarget.Get())) {
        shape->IEffect_Shapeshifting_Active(event.Value);
    }
    if (ShiftsWithFlash(event.Value)) {
        _statuses->ActiveEffectVisual(event);
    }
}

void EffectsManager::UpdateHieuUngPlayer(const PBIntIntLong& pb) {
    // Value3 is the unit, Value2 the amount and Value1 the kind of effect. If the unit is not
    // found, the message is dropped.
    if (const TargetUnit unit = FindUnit(_game.Targeting(), pb.Value3)) {
        HandleAddEffect({.IdSkill = 1,
                         .StartPos = unit.node->Position(),
                         .Value = pb.Value2,
                         .EfxType = EffectType{pb.Value1},
                         .IdTarget = unit.id,
                         .TransformTarget = unit.node,
                         .TypeTarget = unit.kind,
                         .IsMe = _game.Me().IsMe(unit.id),
                         .IdNormalAtk = 1});
    }
}

void EffectsManager::UpdateBoHieuUng(const ListHieuUngPB& pb) {
    for (const HieuUngPB& entry : pb.listHieuUngPbs) {
        // Gives a pointer to the value sent for that effect, or null if the unit no longer has it.
        const auto lists = [&entry](EffectType type) {
            return entry.listHieuUngs.Find(static_cast<std::int32_t>(type));
        };
        if (auto* icons = UnitAs<IEffect_IconBuff>(FindUnit(_game.Targeting(), entry.Id).node)) {
            // All icons are cleared and just the special buff's is put back here; its number is
            // the value sent with the entry, not the effect's own type.
            icons->IEffect_UnactiveAllIcon();
            if (const std::int32_t* kind = lists(BUFF_DAC_BIET_BY_TUYET_KI)) {
                icons->IEffect_ActiveIcon(*kind);
            }
        }
        // The message is a full list for each unit it names, so an active effect that is absent
        // from it has ended. Units without an entry keep theirs.
        for (const UnitEffectInfo& effect : _statuses->Active()) {
            if (effect.IdUnit != entry.Id || lists(effect.FxType)) {
                continue;
            }
            // Called while Active() is being walked, so Expire must mark the effect and leave the
            // list's structure alone; HandleUnitDie relies on the same.
            _statuses->Expire(entry.Id, effect.FxType);
            // A rope is kept in _poolDayTroi and not with the status effect, so it has to be taken
            // away separately.
            if (effect.FxType == BI_TROI_TUYET_KI_4 || effect.FxType == TROI_TUYET_KI_4) {
                XoaDayTroi(entry.Id);
            }
        }
    }
}

void EffectsManager::SetEffectExpired(std::int64_t unitId, EffectType type) {
    if (const UnitEffectInfo* effect = _statuses->Find(unitId, type)) {
        // The effect is read again below for its unit, so Expire must not destroy the record at
        // once.
        _statuses->Expire(unitId, type);
        // Whatever the unit, as when the effect runs out.
        if (auto* icons = UnitAs<IEffect_IconBuff>(effect->unit.Get())) {
            icons->IEffect_UnactiveIcon(static_cast<std::int64_t>(type));
        }
    }
}

void EffectsManager::HandleUnitDie(std::int64_t unitId) {
    for (const UnitEffectInfo& effect : _statuses->Active()) {
        if (effect.IdUnit == unitId) {
            _statuses->Expire(unitId, effect.FxType);
        }
    }
}

void EffectsManager::TaoDayTroi(const Struct_ImpactSkill& impact) {
    // SkillProperties is dereferenced further down, so it is required just like the two units.
    if (!impact.unitMain || !impact.unitTarget || !impact.SkillProperties) {
        return;
    }
    const auto* caster = impact.unitMain->GetComponent<IEffect_Shapeshifting>();
    // A caster that can change shape tells where its bullets leave the body; others use their
    // plain position.
    const Vec2 hands = caster ? caster->IEffect_Shapeshifting_GetPosCreateBullet() : impact.unitMain->Position();
    const std::int64_t casterId = IdOf(*impact.unitMain);

    auto& rope = PoolingObject::Instance()->Get<DayTroi>("DayTroi");
    rope.Init({hands + RopeLift, impact.unitTarget->Position() + RopeLift}, casterId, *impact.SkillProperties);
    // Entries whose rope no longer exists are swept out first, because try_emplace keeps an
    // existing entry and a dead one would block the caster's new rope.
    std::erase_if(_poolDayTroi, [](const auto& entry) { return !entry.second; });
    _poolDayTroi.try_emplace(casterId, rope);
}

void EffectsManager::XoaDayTroi(std::int64_t unitId) {
    // The entry leaves the map before Dispose runs. A unit without a rope yields an empty handle,
    // which must be tested before mapped() may be used.
    if (const auto entry = _poolDayTroi.extract(unitId); entry && entry.mapped()) {
        entry.mapped()->Dispose();
    }
    // Runs even if no rope was stored under this id, since the unit may be the one that is tied
    // and not the caster.
    if (auto* roped = UnitAs<IEffect_Troi>(FindUnit(_game.Targeting(), unitId).node)) {
        roped->IEffect_Troi_UnActiveEffect();
    }
}

} // namespace solvarin

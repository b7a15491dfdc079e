// The part of `ScreenEffects` that stages what monsters and bosses do.

#include "characters/disciples/UeThoManager.hpp"
#include "characters/input/InputCodec.hpp"
#include "combat/effects/EffectsManager.hpp"
#include "combat/effects/ScreenEffects.hpp"
#include "combat/impacts/ImpactManager.hpp"
#include "combat/impacts/ImpactRequest.hpp"
#include "combat/projectiles/BulletHits.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "core/bundles/Resources.hpp"
#include "engine/base/Log.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "protocol/records/MovementRecords.hpp"
#include "world/GameManager.hpp"
#include "world/enemies/Enemy.hpp"
#include "world/enemies/EnemyManager.hpp"
#include "world/map/MapManager.hpp"
#include "world/state/CurrentMap.hpp"

namespace solvarin {

namespace {

// From the start of the attack or skill to the moment its results are applied.
constexpr std::int64_t WindUpMs = 500;
// How long the marks stay on the ground before the explosions.
constexpr std::int64_t WarningMs = 3000;
/// More than fit on any map.
constexpr std::size_t MaxMarks = 128;

// Looks up what an attack does to the attacker itself; null means that the message holds no such
// entry.
const std::int64_t* OnAttacker(const AttackInfoPB& pb, EffectType type) {
    return pb.infoTypeAttacks.Find(static_cast<std::int32_t>(type));
}

/// Where the attacker moves first, if it does.
std::optional<PBEnemyTP> LeapOf(const AttackInfoPB& pb, const Node& attacker) {
    const std::int64_t* x = OnAttacker(pb, EffectType::CX);
    const std::int64_t* y = OnAttacker(pb, EffectType::CY);
    // One coordinate is enough for a leap, and the missing one counts as 0: CX 120 alone leads to
    // (120, 0) in server coordinates.
    if (!x && !y) {
        return std::nullopt;
    }
    PBEnemyTP leap{.enemyId = static_cast<std::int32_t>(pb.idAttack),
                   .Cx = x ? static_cast<std::int32_t>(*x) : 0,
                   .Cy = y ? static_cast<std::int32_t>(*y) : 0};
    // The target is decoded first so that both x values are in world units. An equal x counts as
    // facing left.
    leap.dirRight = attacker.Position().x < UtilityCode::DecodeVector2Server(leap.Cx, leap.Cy).x;
    return leap;
}

// Players take precedence, and disciples are looked at if no player was hit. The kind is set even
// when the node cannot be found, which lets StageAttack tell an attack without targets from one
// whose first target is not on the map.
TargetUnit FirstTargetOf(const AttackInfoPB& pb, const TargetControl& targeting) {
    const bool isPlayer = !pb.listTargetCharacters.empty();
    const auto& targets = isPlayer ? pb.listTargetCharacters : pb.listTargetDetus;
    if (targets.empty()) {
        return {};
    }
    const TypeTarget kind = isPlayer ? TypeTarget::Player : TypeTarget::UeTho;
    const auto& [id, results] = *targets.begin();
    return {kind, id, targeting.FindUnit(kind, id)};
}

float MarkWidth(std::int32_t typeWarning) {
    switch (typeWarning) {
        case 3:
            return 1.3f;
        case 4:
            return 5.8f;
        default:
            return 2.5f;
    }
}

} // namespace

void ScreenEffects::HandleEnemyAttack(const AttackInfoPB& pb) {
    StartTask(this, StageAttack(pb));
}

// The message is copied because the routine goes on long after the handler has returned.
Routine ScreenEffects::StageAttack(AttackInfoPB pb) {
    // Kept for comparison after each wait: once the map has changed, the ids in the message may
    // belong to other units.
    const Ref<MapManager> map = _game.Map().mapManager;
    EnemyManager& enemies = _game.Enemies();
    if (Node* attacker = enemies.GetTransformEnemy(pb.idAttack)) {
        if (const std::int64_t* shield = OnAttacker(pb, EffectType::KHIEN_NL_TK1)) {
            // The shield may come with either sign, so -500 becomes 500. The saturating multiply
            // covers the lowest 64-bit number, which has no positive counterpart.
            _game.Effects().HandleAddEffect({.Value = *shield < 0 ? SaturatingMultiply(*shield, -1) : *shield,
                                             .EfxType = EffectType::KHIEN_NL_TK1,
                                             .IdTarget = pb.idAttack,
                                             .TransformTarget = attacker,
                                             .TypeTarget = TypeTarget::Enemy});
        }
        if (const std::optional<PBEnemyTP> leap = LeapOf(pb, *attacker)) {
            // The leap reports its own length, and the strike begins once that time has passed.
            co_await WaitSeconds(enemies.EnemyTpToTarget(*leap));
        }
    }

    // Looked up after the leap, so that a target which left in the meantime is not used.
    const TargetUnit target = FirstTargetOf(pb, _game.Targeting());
    if (target.kind == TypeTarget::None || map != _game.Map().mapManager) {
        co_return;
    }
    // Without the first target there is nobody to strike at, but the others' results still count.
    if (target && pb.idSkill != 0) {
        enemies.HandleUseSkill(pb.idAttack, target.node, pb.idSkill);
    } else if (target) {
        enemies.HandleAttack(pb.idAttack, target.node);
    }

    co_await WaitMs(WindUpMs);
    if (map != _game.Map().mapManager) {
        co_return;
    }
    // Stays null for players and for a disciple that has gone, so neither gets this reaction.
    if (UeTho* disciple = target.kind == TypeTarget::UeTho ? _game.UeThos().GetUeThoById(target.id) : nullptr) {
        disciple->HandleHitted();
    }
    _game.Hits().BulletHit(pb, TypeTarget::Enemy);
}

void ScreenEffects::BossWarningInfo(const BossWarningPB& pb) {
    Log::Info("<color=yellow>Boss Warning Type: {}</color>", pb.typeWarning);
    _game.Enemies().HandleBossUseSkillChanneling(pb.idInMap);

    std::vector<Ref<Node>> marks;
    for (const PositionPB& place : pb.listPositions) {
        Node* mark = FreeMark();
        if (!mark) {
            // Places left over get no mark, and therefore no explosion either, since StrikeMarks
            // works from the marks.
            break;
        }
        mark->SetPosition(UtilityCode::DecodeVector2Server(place.Cx, place.Cy));
        mark->Child(0).SetLocalScale({MarkWidth(pb.typeWarning), 1});
        // Must happen before the next FreeMark call, which takes an inactive mark for a free one
        // and would otherwise hand out this same node again.
        mark->SetActive(true);
        marks.emplace_back(mark);
    }
    StartTask(this, StrikeMarks(pb.idInMap, std::move(marks)));
}

Routine ScreenEffects::StrikeMarks(std::int64_t idInMap, std::vector<Ref<Node>> marks) {
    // By then the id may be another monster's.
    const Ref<Enemy> boss = _game.Enemies().GetEnemyByIdInMap(idInMap);
    co_await WaitMs(WarningMs);
    for (const Ref<Node>& mark : marks) {
        // The marks are cleared even if the boss is gone by now; the explosions need it for their
        // origin and skin.
        mark->SetActive(false);
        if (boss) {
            _game.Skills().Impacts().CreateExplodeSub(boss->GetTransform()->Position(), mark->Position(),
                                                      TypeSubExplode::WarningOmega, boss->GetEnemyIdSkin());
        }
    }
}

// Reuses a mark that is switched off before loading another, so the list grows to the largest
// number shown at once, up to MaxMarks.
Node* ScreenEffects::FreeMark() {
    for (const Ref<Node>& mark : _listWarning) {
        if (!mark->IsActiveSelf()) {
            return mark.Get();
        }
    }
    if (_listWarning.size() >= MaxMarks) {
        return nullptr;
    }
    Node& mark = UtilityCode::LoadAssetFromResources("Ingame/Effect/WarningBoss", &_game.SkillHolder());
    _listWarning.emplace_back(mark);
    return &mark;
}

} // namespace solvarin

#pragma once

#include "characters/disciples/UeThoModel.hpp"
#include "characters/model/PlayerStats.hpp"
#include "engine/base/Math.hpp"
#include "protocol/OrderedMap.hpp"
#include "protocol/RecordsFwd.hpp"
#include "world/WorldPart.hpp"

namespace solvarin {

enum class EffectType : std::int32_t;

/// Carries the server's news and the player's orders to the disciples on the map, and tells the local disciple whom it
/// may attack; reached as `Game().Disciples()`. An `id` is a disciple's; one that is not on the map is ignored.
class DiscipleControl : public WorldPart {
public:
    using Props = OrderedMap<std::int32_t, std::int64_t>;

    using WorldPart::WorldPart;

    // The player's orders.
    void UpdateUeThoTanSat(std::int64_t id, bool on);
    void UpdateUeThoFollow(std::int64_t id, bool on);
    /// Gives again the order that the server remembers.
    void SetStateDeTuJoinMap(Enum_StateDeTu state);

    // Whom the local disciple may attack.
    bool ueThoCanHitPlayer(std::int64_t playerId) const;
    bool ueThoCanHitUeTho(std::int64_t id) const;
    bool CheckTargetCanAttack(const UeTho_Target_Model& target) const;
    /// The master's target, if the disciple may attack it.
    UeTho_Target_Model GetMyPlayerTarget() const;
    /// The nearest other unit, if the disciple may attack it; with `isTanSat`, the nearest other monster.
    UeTho_Target_Model GetAttackNearDetu(Vec2 pos, float distance, bool isTanSat) const;
    /// -1 for a player who is not on the map.
    float CheckDistanceWithPlayer(std::int64_t playerId, Vec2 pos) const;

    // News of any disciple.
    void HandleUeThoMove(std::int64_t id, std::int32_t cx, std::int32_t cy);
    void DeTuAcitveThamBay(std::int64_t id, std::int32_t idTham);
    void DeTuDie(std::int64_t id);
    void EffectLevelUpUeTho(std::int64_t id, std::int32_t level);
    /// A `maxHp` of 0 leaves the maximum as it is. Both may give the local disciple a potion.
    void ChangeCurrentHpUeTho(std::int64_t id, std::int64_t hp, std::int64_t maxHp = 0);
    void ChangeCurrentManaUeTho(std::int64_t id, std::int64_t mp);
    // These only the screens show.
    void ChangeCurrentAvoidUeTho(std::int64_t id, std::int64_t value) { ShowStat(id, PlayerStats::AVOID, value); }
    void ChangeCurrentAttackSpeedUeTho(std::int64_t id, std::int64_t value) {
        ShowStat(id, PlayerStats::ATTACK_SPEED, value);
    }
    void ChangeCurrentDAMAGEUeTho(std::int64_t id, std::int64_t value) {
        ShowStat(id, PlayerStats::CURRENT_DAMAGE, value);
    }
    void ChangeCurrentCritUeTho(std::int64_t id, std::int64_t value) { ShowStat(id, PlayerStats::CRIT, value); }
    void ChangeCurrentHpMaxUeTho(std::int64_t id, std::int64_t value) { ShowStat(id, PlayerStats::MAX_HP, value); }

    // News of the local disciple.
    void UpdateChiSo(std::int64_t id, const Props& stats);
    void UpdateHpDeTu(std::int64_t hp, std::int64_t add, std::int64_t id);
    void UpdateManaDeTu(std::int64_t mp, std::int64_t add, std::int64_t id);
    void CoolDownDeTu(std::int64_t id, std::int32_t skillId, std::int32_t ms);
    void StartAllCoolDownSkillBiThuatDeTu(std::int64_t id, const Props& remaining);
    void UpdateListSkillDeTu(std::int64_t id, const std::vector<std::int32_t>& skills);
    void UpdateListBiThuatDeTu(std::int64_t id, const std::vector<std::int32_t>& arts);
    /// Publishes the skills of one of the player's disciples, on the map or not.
    void CallUpdateInfoSkillUeTho(std::int64_t id);

    // The skills that equipment grants to a disciple and to the local character: a new list, or their cooldowns.
    void UpdateSkillEquipDeTu(const PBListIntById& pb);
    void UpdateSkillEquipDeTu(const PropsInfoPB& pb);
    void UpdateSkillEquipMain(const PBListInt& pb);
    void UpdateSkillEquipMain(const PropsInfoPB& pb);

private:
    UeTho_Target_Model IfAttackable(TypeTarget type, std::int64_t id) const;
    void ShowStat(std::int64_t id, PlayerStats stat, std::int64_t value);
    void ShowChange(EffectType type, std::int64_t value, std::int64_t id, Node* unit);
};

} // namespace solvarin

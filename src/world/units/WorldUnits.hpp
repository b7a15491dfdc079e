#pragma once

#include "engine/base/Math.hpp"
#include "engine/routines/Routine.hpp"
#include "protocol/RecordsFwd.hpp"
#include "world/WorldPart.hpp"

#include <cstdint>

namespace solvarin {

class Player;

/// What a server notice is about.
enum class Enum_TypeMsgError : std::int32_t {
    UNKNOW = 0,
    LOGIN_FAIL = 1,
    CREATE_CHARACTER_FAIL = 2,
    JOIN_MAP_FAIL = 3,
    LOG_OUT = 4,
    REVIVAL_FAIL = 5,
    UP_DIEM_TIEM_NANG_FAIL = 6,
    ATTACK_FAIL = 7,
    TO_DOI = 9,
    MISSION = 10,
    BI_THUAT = 11,
    BATTLE_MAP = 12,
    GUILD_REPORT = 13,
    NANG_NGOC_RESULT = 14,
};

/// Applies news about characters, monsters and drops wherever it concerns more than their own manager; reached as
/// `Game().Units()`. News about a unit that is not on the map changes nothing.
///
/// What concerns one manager alone is asked of it: `Players().GetMyPlayer()`, `Enemies().HandleEnemyHit(id)`.
class WorldUnits : public WorldPart {
public:
    /// However many a server announces: each costs memory and time in every frame. News of more is logged and dropped.
    static constexpr int MostOtherPlayers = 500;

    using WorldPart::WorldPart;

    // Characters come and go.

    /// Another player enters the map that stands. One who is there already is replaced.
    void OtherJoinMap(const OtherCharacterPB& pb);

    /// Places another player's active disciple, if it has one and the map has room for it.
    void AddUeTho(const OtherCharacterPB& pb);
    /// The character's model and its disciple; `ShowPlayer` then gives it its figure and its pet. False when the map
    /// holds as many other players as it may, and the news was dropped.
    bool AddPlayer(const OtherCharacterPB& pb);
    void ShowPlayer(std::int64_t id);

    /// Starts the status effects that the record lists.
    void StartEffects(const OtherCharacterPB& pb);

    void RemovePlayer(std::int64_t id);
    void RemoveAllPlayers();

    /// Zero for a unit that is not on the map.
    Vec2 GetPosPlayer(std::int64_t id) const;
    Vec2 GetMyPosPlayer() const;
    Vec2 GetPosEnemy(std::int64_t idInMap) const;

    // Characters' numbers.

    /// With a floating number.
    void ChangeHpPlayerCurrent(const UpdateValuePB& pb);

    void ChangeHpPlayerCurrent(std::int64_t id, std::int64_t value);
    void ChangeHpPlayerMax(std::int64_t id, std::int64_t value);
    void ChangeHpMyPlayerCurrent(std::int64_t value);
    void ChangeHpMyPlayerMax(std::int64_t value);
    void ChangeManaMyPlayerMax(std::int64_t value);
    void ChangeGiamSTMyPlayer(std::int64_t value);
    void ChangeAttackSpeedPlayer(std::int64_t id, std::int64_t cooldownMs);
    void ChangeTrangThaiKhongTheTanCong(std::int64_t id, bool cannotBeAttacked);
    void ChangeLevelMyPlayer(const LevelUpPB& pb);
    void HandlePlayerDoiTen(const PBLongString& pb);
    void HandlePlayerHitAnim(std::int64_t id);

    // Death and revival.

    void HandlePlayerDie(std::int64_t id);
    void PlayerRevival(std::int64_t id);
    void SetFullHpPlayer(std::int64_t id);
    void StopRoutineAutoHoiSinh() { _routineAutoHoiSinh.Stop(); }

    // Monsters.

    /// Those of a map's record. Returns whether a world boss is among them.
    bool ActionInitEnemiesWhenJoinMap(const InfoMapToPlayerJoinPB& pb);

    void AddEnemy(const SpawnEnemyNewPB& pb);
    void HandleEnemyDie(std::int64_t idInMap);
    void ActiveEnemy(std::int64_t idInMap, bool active);

    /// With a floating number and a flinch.
    void ChangeHpEnemyCurrent(const UpdateValuePB& pb);
    void ChangeHpEnemyCurrent(std::int64_t idInMap, std::int64_t value);

    /// Shows that HP on the gauge, if this is the map of the guardian beast.
    void PublishGuardianHp(std::int64_t current, std::int64_t maximum);

    /// The monsters left in a camp.
    std::int32_t CountEnemyInChienDich() const { return _countEnemyInChienDich; }

    // Drops.

    void HandleDropItem(const BattleDropItemPB& drop);

    /// Asks for the drop, unless it is another's or the bag is full.
    void PickUpItem(std::int64_t idItem, std::int32_t infoId, std::int64_t belongPlayer);

    void RemoveItemInMap(std::int64_t idItem);

    /// What a notice of that `Enum_TypeMsgError` means for the world; its text is shown elsewhere.
    void HandleServerNotice(std::int32_t kind);

private:
    std::int64_t _droppedJoins = 0;

    Player* FindPlayer(std::int64_t id) const;
    Routine AutoHoiSinh();
    void AutoPickUpItem(const BattleDropItemPB& drop);

    RoutineHandle _routineAutoHoiSinh;
    std::int32_t _countEnemyInChienDich = 0;
};

} // namespace solvarin

#pragma once

#include "protocol/records/LoginRecords.hpp"
#include "sandbox/store/Archive.hpp"

namespace solvarin {
class Json;
}

namespace solvarin::sandbox {

/// One instance of a map. Those who share it see each other.
struct Room {
    auto operator<=>(const Room&) const = default;
    void Persist(Archive& archive);

    int32_t mapId = 0;
    int32_t area = 1;
    int32_t typeMap = 1;
};

/// A point of a map, in world units x 100.
struct Spot {
    bool operator==(const Spot&) const = default;
    /// From a catalogue's `[x, y]` in world units.
    void ReadJson(const Json& json);

    int32_t x = 0;
    int32_t y = 0;
};

/// The keys of `Character::stats` that the rules use.
namespace Stat {
enum : int32_t {
    Hp = 1,
    MaxHp = 2,
    Mana = 3,
    MaxMana = 4,
    Exp = 5,
    Damage = 6,
    Defence = 7,
    Accuracy = 8,
    Evasion = 9,
    CritRate = 10,
    CritDamage = 11,
    AttackSpeed = 12,
    Power = 14,
    BasicAttackCooldown = 21,
    MoveSpeed = 22,
    DamageReduction = 23,
    ArmourPiercing = 25,
    Reflection = 26,
    LifeSteal = 28,
};
} // namespace Stat

using Stats = OrderedMap<int32_t, int64_t>;

/// The keys of the currencies in a bag's resources.
namespace Currency {
enum : int32_t { Silver = 1, Diamond = 2, RedDiamond = 4, Gold = 5, Activity = 72 };
} // namespace Currency

/// All that is kept of a character, mostly as the records that the client is sent.
struct Character {
    int64_t Id() const { return main.Id; }
    bool IsDead() const { return stats.ValueOr(Stat::Hp) <= 0; }

    /// A request family's own state for this character; see `StateBag`.
    template <class T>
    T& State() {
        return extras.Get<T>();
    }

    void Persist(Archive& archive);

    MainCharacterPB main;
    Stats stats;
    DiemTiemNangDataPB points;
    SkillDataPB skills;
    BagPB bag;
    MissionDataPB mission;
    MissionDailyDataPB dailyMission;
    VipDataPB vip;
    std::vector<int32_t> redDots;
    std::vector<DeTuPB> disciples;
    int64_t activeDisciple = 0;
    int32_t pinnedCostume = 0; ///< the item id of the costume that is worn from the collection
    bool isScripted = false;   ///< played by the sandbox

    Room lastRoom;
    Spot spot;        ///< (0, 0) until it has stood somewhere
    int32_t flag = 0; ///< a `PkFlag`; not saved

    StateBag extras;
};

} // namespace solvarin::sandbox

#pragma once

#include "core/items/ItemKinds.hpp"

#include <cstdint>
#include <string_view>

namespace solvarin {

/// The recovery beans, by item id.
enum class Enum_Potions : std::int32_t {
    DAUTHAN_1 = 282,
    DAUTHAN_2,
    DAUTHAN_3,
    DAUTHAN_4,
    DAUTHAN_5,
    DAUTHAN_6,
    DAUTHAN_7,
    DAUTHAN_8,
    DAUTHAN_9,
};

/// The kinds of drop that auto-play picks up.
struct AutoPickUp {
    bool Money = false;
    bool Equip = false;
    bool Consume = false;
};

/// The settings of auto-play, stored for each character. They outlive the world scene: `Service<AutoScript>()`.
struct AutoScript {
    // In fixed steps.
    static constexpr std::int64_t DelayUseSkill = 50;
    static constexpr std::int64_t CooldownUseHp = 550;

    static constexpr std::int32_t NoHomeMap = -1;
    /// The home areas up to this one are the VIP areas; the normal ones count on from there.
    static constexpr std::int32_t VipAreas = 5;

    void LoadSetting(std::int64_t myId);
    void SaveSetting(std::int64_t myId) const;
    /// Stores one setting, whatever the others are.
    static void Store(std::string_view name, std::int64_t myId, std::int32_t value);
    static void TurnOffAutoFarm(std::int64_t myId) { Store("AutoFarm", myId, 0); }
    /// Whether HP or Ki is down to the threshold. Never without a maximum.
    static bool IsLow(std::int64_t current, std::int64_t maximum, std::int32_t percent);

    /// The start menu logs in by itself, and sets `AutoAfterLogin`, for which the first map starts auto-play.
    bool AutoLogin = false;
    bool AutoAfterLogin = false;
    // The home map and area, to which auto-play returns.
    std::int32_t AutoLoginIdMap = NoHomeMap;
    std::int32_t AutoLoginChannelMap = 0;

    /// Auto-play is running. It pauses for a change of map, skin or skills.
    bool AutoFarm = false;
    bool FightBack = false;
    /// The only kind of monster to attack; 0 for all.
    std::int32_t AutoAttackEnemyId = 0;
    // Revive the character, and its disciple.
    bool AutoHoiSinh = true;
    bool AutoHoiSinhUeTho = true;

    // A potion is drunk when HP or Ki is down to the threshold, in percent.
    bool AutoUseHp = true;
    std::int32_t ThreshUseHp = 0;
    Enum_Potions AutoUsePotions = Enum_Potions::DAUTHAN_1;
    std::int64_t FrameUseHp = 0; ///< The fixed step from which the next may be drunk.
    // The same for the disciple.
    bool AutoUseHpUeTHo = true;
    std::int32_t ThreshUeThoUseHp = 0;
    Enum_Potions AutoUsePotionsUeTho = Enum_Potions::DAUTHAN_1;
    std::int64_t FrameUseHpUeTHo = 0; ///< In `Time::RealMs`.
    // Only stored.
    bool AutoUseChakra = false;
    std::int32_t ThreshUseChakra = 0;

    AutoPickUp AutoPickUpType;
    Enum_ItemEquipQuality AutoPickUpFromQuality = Enum_ItemEquipQuality::White;
};

} // namespace solvarin

/*
 * Loads and saves the auto-play settings in the preferences, under keys that carry the character's
 * id. One list, ForEachStored, names the settings with their fields and fallbacks and serves both
 * directions, so loading and saving agree on the keys.
 */
#include "combat/autoplay/AutoScript.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/Preferences.hpp"

#include <fmt/format.h>

namespace solvarin {

namespace {

constexpr int DefaultThreshold = 75;

std::string KeyOf(std::string_view name, std::int64_t myId) {
    // The setting "AutoFarm" of character 42 is kept under "AutoFarm_42".
    return fmt::format("{}_{}", name, myId);
}

/// Calls `visit(name, field, fallback)` for each stored setting.
template <class Settings, class Visitor>
void ForEachStored(Settings& settings, Visitor visit) {
    // In each line the fallback needs the same type as its field, because the loading lambda
    // deduces a single T from both.
    visit("AutoLoginIdMap", settings.AutoLoginIdMap, AutoScript::NoHomeMap);
    visit("AutoLoginChannelMap", settings.AutoLoginChannelMap, 1);
    visit("AutoAttackEnemyId", settings.AutoAttackEnemyId, 0);
    visit("AutoPickUpFromQuality", settings.AutoPickUpFromQuality, Enum_ItemEquipQuality::NoPick);
    visit("AutoUsePotions", settings.AutoUsePotions, Enum_Potions::DAUTHAN_1);
    visit("AutoUsePotionsUeTho", settings.AutoUsePotionsUeTho, Enum_Potions::DAUTHAN_1);
    visit("AutoFarm", settings.AutoFarm, false);
    visit("AutoHoiSinh", settings.AutoHoiSinh, false);
    visit("AutoHoiSinhUeTho", settings.AutoHoiSinhUeTho, false);
    visit("ThreshUseHp", settings.ThreshUseHp, DefaultThreshold);
    visit("ThreshUeThoUseHp", settings.ThreshUeThoUseHp, DefaultThreshold);
    visit("ThreshUseChakra", settings.ThreshUseChakra, DefaultThreshold);
}

} // namespace

void AutoScript::LoadSetting(std::int64_t myId) {
    const Preferences& store = Service<Preferences>();
    ForEachStored(*this, [&]<class T>(std::string_view name, T& field, T fallback) {
        // Everything is stored as an integer, so flags and enums pass through a cast on the way in
        // and out.
        field = static_cast<T>(store.GetInt(KeyOf(name, myId), static_cast<int>(fallback)));
    });
    AutoUseChakra = store.GetInt(KeyOf("AutoUseChakra", myId), 1) == 1;
    AutoPickUpType = {.Money = true, .Equip = true, .Consume = true};
    FightBack = false;
    // Follows from the threshold just loaded, and so has to come after the list.
    AutoUseHp = ThreshUseHp > 0;
    AutoUseHpUeTHo = ThreshUeThoUseHp > 0;
}

void AutoScript::SaveSetting(std::int64_t myId) const {
    ForEachStored(
        *this, [&](std::string_view name, auto field, auto) { Store(name, myId, static_cast<std::int32_t>(field)); });
}

void AutoScript::Store(std::string_view name, std::int64_t myId, std::int32_t value) {
    Service<Preferences>().SetInt(KeyOf(name, myId), value);
}

bool AutoScript::IsLow(std::int64_t current, std::int64_t maximum, std::int32_t percent) {
    // The threshold itself counts as low: at 75 percent, 750 of 1000 is low and 751 is not.
    // Multiplying as double keeps large values from overflowing.
    return maximum > 0 && static_cast<double>(current) * 100 <= static_cast<double>(maximum) * percent;
}

} // namespace solvarin

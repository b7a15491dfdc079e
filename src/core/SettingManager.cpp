/*
 * Copies settings to and from the preferences by walking two tables that pair a key with a member.
 * Saving and loading share the tables, so they cannot disagree about a key, and a new entry is
 * both stored and restored.
 */
#include "core/SettingManager.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/Preferences.hpp"

namespace solvarin {
namespace {

constexpr std::pair<std::string_view, float SettingManager::*> Volumes[] = {
    {"GlobalSoundVolume", &SettingManager::GlobalSoundVolume},
    {"MusicVolume", &SettingManager::MusicVolume},
};

constexpr std::pair<std::string_view, bool SettingManager::*> Switches[] = {
    {"ShowPet", &SettingManager::ShowPet},
    {"ShowBieuTuongGiaToc", &SettingManager::ShowBieuTuongGiaToc},
    {"ShowBangTen", &SettingManager::ShowBangTen},
    {"ShowAura", &SettingManager::ShowAura},
};

} // namespace

void SettingManager::SaveSetting() const {
    auto& preferences = Service<Preferences>();
    for (const auto& [key, field] : Volumes) {
        preferences.SetFloat(key, this->*field);
    }
    for (const auto& [key, field] : Switches) {
        preferences.SetInt(key, this->*field ? 1 : 0);
    }
}

void SettingManager::LoadSeting() {
    const auto& preferences = Service<Preferences>();
    for (const auto& [key, field] : Volumes) {
        this->*field = preferences.GetFloat(key, DefaultVolume);
    }
    for (const auto& [key, field] : Switches) {
        // Switches are stored as 1 or 0. One that was never saved counts as on, and a stored
        // number other than 1 as off.
        this->*field = preferences.GetInt(key, 1) == 1;
    }
}

} // namespace solvarin

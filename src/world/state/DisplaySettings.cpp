/*
 * Passes display and sound choices on to the parts that act on them. The show switches go to the
 * shared SettingManager and then through the hub to listeners, while volumes are only stored
 * there. The window flags bypass the settings and are written straight into the player's input.
 */
#include "world/state/DisplaySettings.hpp"

#include "characters/input/PlayerInput.hpp"
#include "core/SettingManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"

#include <algorithm>

namespace solvarin {

DisplaySettings& GameManager::Settings() {
    return Part<DisplaySettings>();
}

SettingManager& DisplaySettings::GetSetting() const {
    return Service<SettingManager>();
}

void DisplaySettings::SetToggleOpenMyStats(bool isOpen) {
    _game.Input().IsOpenMyStats = isOpen;
}

void DisplaySettings::SetToggleOpenAuto(bool isOpen) {
    _game.Input().IsOpenAuto = isOpen;
}

void DisplaySettings::SetToggleOpenCuongHoa(bool isOpen) {
    _game.Input().IsOpenCuongHoa = isOpen;
}

void DisplaySettings::SetToggleOpenCuaHang(bool isOpen) {
    _game.Input().IsOpenCuaHang = isOpen;
}

void DisplaySettings::SetToggleOpenSuKien(bool isOpen) {
    _game.Input().IsOpenSuKien = isOpen;
}

void DisplaySettings::SetToggleOpenPhoBan(bool isOpen) {
    _game.Input().IsOpenPhoBan = isOpen;
}

// The switch is stored before the hub is told, so a listener that reads the setting during the
// call finds the new value. The other three show switches keep the same order.
void DisplaySettings::CallSub_ShowPetGlobal(bool shown) {
    GetSetting().ShowPet = shown;
    _game.Hub().NotifyShowPet(shown);
    GetSetting().SaveSetting();
}

void DisplaySettings::CallSub_ShowBieuTuongGiaToc(bool shown) {
    GetSetting().ShowBieuTuongGiaToc = shown;
    _game.Hub().NotifyShowBieuTuongGiaToc(shown);
    GetSetting().SaveSetting();
}

void DisplaySettings::CallSub_ShowBangTen(bool shown) {
    GetSetting().ShowBangTen = shown;
    _game.Hub().NotifyShowBangTen(shown);
    GetSetting().SaveSetting();
}

void DisplaySettings::CallSub_ShowAura(bool shown) {
    GetSetting().ShowAura = shown;
    _game.Hub().NotifyShowAura(shown);
    GetSetting().SaveSetting();
}

// Out-of-range input is pulled to the nearest end rather than refused: 1.5f is stored as 1 and
// -0.2f as 0.
void DisplaySettings::SetGlobalVolume(float volume) {
    GetSetting().GlobalSoundVolume = std::clamp(volume, 0.0f, 1.0f);
}

void DisplaySettings::SetGlobalMusic(float volume) {
    GetSetting().MusicVolume = std::clamp(volume, 0.0f, 1.0f);
}

} // namespace solvarin

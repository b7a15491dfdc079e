#pragma once

#include "world/WorldPart.hpp"

namespace solvarin {

struct SettingManager;

/// The player's display and sound choices as the world applies them; reached as `Game().Settings()`.
class DisplaySettings : public WorldPart {
public:
    using WorldPart::WorldPart;

    SettingManager& GetSetting() const;

    // Each sets its switch, publishes it and saves the settings.
    void CallSub_ShowPetGlobal(bool shown);
    void CallSub_ShowBieuTuongGiaToc(bool shown);
    void CallSub_ShowBangTen(bool shown);
    void CallSub_ShowAura(bool shown);

    // Volumes are kept within 0..1, and not saved.
    void SetGlobalVolume(float volume);
    void SetGlobalMusic(float volume);

    // Each tells the shortcut key of its window whether the window is open, so that the next press closes it.
    void SetToggleOpenMyStats(bool isOpen);
    void SetToggleOpenAuto(bool isOpen);
    void SetToggleOpenCuongHoa(bool isOpen);
    void SetToggleOpenCuaHang(bool isOpen);
    void SetToggleOpenSuKien(bool isOpen);
    void SetToggleOpenPhoBan(bool isOpen);
};

} // namespace solvarin

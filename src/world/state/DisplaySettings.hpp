#pragma once

#include "world/WorldPart.hpp"

namespace solvarin {

struct SettingManager;

/// Which of the windows that have a shortcut key are open, so that the key closes them again.
struct ShortcutWindows {
    bool IsOpenMyStats = false;
    bool IsOpenAuto = false;
    bool IsOpenCuongHoa = false;
    bool IsOpenCuaHang = false;
    bool IsOpenSuKien = false;
    bool IsOpenPhoBan = false;
};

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

    void SetToggleOpenMyStats(bool isOpen) { openWindows.IsOpenMyStats = isOpen; }
    void SetToggleOpenAuto(bool isOpen) { openWindows.IsOpenAuto = isOpen; }
    void SetToggleOpenCuongHoa(bool isOpen) { openWindows.IsOpenCuongHoa = isOpen; }
    void SetToggleOpenCuaHang(bool isOpen) { openWindows.IsOpenCuaHang = isOpen; }
    void SetToggleOpenSuKien(bool isOpen) { openWindows.IsOpenSuKien = isOpen; }
    void SetToggleOpenPhoBan(bool isOpen) { openWindows.IsOpenPhoBan = isOpen; }

    ShortcutWindows openWindows;
};

} // namespace solvarin

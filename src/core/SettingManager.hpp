#pragma once

namespace solvarin {

/// The player's sound and display choices: `Service<SettingManager>()`.
struct SettingManager {
    static constexpr float DefaultVolume = 0.5f;

    void SaveSetting() const;
    void LoadSeting();

    /// These two are not stored.
    bool PowerSaveMode = false;
    bool SetFullScreen = false;

    /// Effects and music, 0..1.
    float GlobalSoundVolume = DefaultVolume;
    float MusicVolume = DefaultVolume;

    bool ShowPet = true;
    /// Guild emblems.
    bool ShowBieuTuongGiaToc = true;
    /// Name plates.
    bool ShowBangTen = true;
    bool ShowAura = true;
};

} // namespace solvarin

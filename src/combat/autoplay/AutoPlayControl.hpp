#pragma once

#include "combat/autoplay/AutoScript.hpp"
#include "engine/base/Event.hpp"
#include "engine/routines/Routine.hpp"
#include "world/TypeBattle.hpp"
#include "world/WorldPart.hpp"

#include <vector>

namespace solvarin {

/// A skill that auto-play casts.
struct SkillFarm {
    std::int32_t IndexSkill = 0;
    bool IsZSkill = false; ///< A secret art.
    std::int32_t IdSkill = 0;
    std::int32_t ManaCost = 0;
};

/// The state of running auto-play. Its times are the fixed steps at which things are next due.
struct CheckVar {
    /// The player's own switch, which outlasts the pauses of `AutoScript::AutoFarm`.
    bool AutoIsOn = false;
    /// On the way to the home map.
    bool OnAutoChangingMap = false;
    /// In the home map and area, or without a home.
    bool IsCorrectMapChannelAuto = false;

    std::int64_t LastFrameCheckDelayAutoChangeMap = 0;
    std::int64_t LastTimeCheckCooldownSkill = 0;
    std::int64_t FrameRunAutoFarm = 0;
    std::int64_t FrameRunAutoSkill = 0;

    std::vector<SkillFarm> ListSkillAuto;
    SkillFarm SkillBasicAuto;
};

/// Fights on the player's behalf: drinks potions, keeps a target, casts, and returns to its home map.
/// Reached as `Game().AutoPlay()`; its settings are `Service<AutoScript>()`.
class AutoPlayControl : public WorldPart {
public:
    explicit AutoPlayControl(GameManager& game);

    /// The main switch.
    void SetAutoFarm(bool open);
    bool IsRunning() const { return _settings.AutoFarm; }
    /// Pauses or resumes, and shows that on the HUD's toggle. Neither the server nor the switch's listeners are told.
    void SetRunning(bool running);
    CheckVar& State() { return _checkVar; }

    /// Each fixed step while a map stands.
    void AutoFarm();
    /// The same; it asks the server for all cooldowns now and then.
    void CallUpdateAllCooldown();
    /// Rebuilds the list of skills from the loadout, and with `autoOn` resumes.
    void LoadSkillAuto(bool autoOn);

    /// The last step of a join: resumes, and notes whether this is home.
    void HandleMapReady();
    void HandleJoinRefused();

    // The settings.
    void SetAutoPickQuality(std::int32_t quality);
    void SetAutoUsePotionQuality(std::int32_t itemId);
    void SetAutoUsePotionUeThoQuality(std::int32_t itemId);
    void SetAutoChangeMap(std::int32_t idMap);
    void SetAutoChangeChannelMap(std::int32_t channel);
    void SetAutoChangeAtkEnemyLevel(std::int32_t idEnemy);
    void SetThreshAutoUseHp(std::int32_t percent);
    void SetThreshUeThoAutoUseHp(std::int32_t percent);
    void BatTatAutoHoiSinh(bool on);
    void BatTatAutoDanhTra(bool on);
    void BatTatAutoHoiSinhUeTho(bool on);
    Enum_ItemEquipQuality GetAutoPick() const { return _settings.AutoPickUpFromQuality; }
    // The chosen potion's place among the nine: the character's and the disciple's.
    int GetAutoUsePotion() const;
    int GetAutoUsePotionde() const;

    /// For the HUD's toggle: what it is to show, without raising its own event.
    Event<bool> ToggleShown;

private:
    void DrinkIfLow();
    void KeepTarget();
    bool CastSkill();
    /// Returns whether it has set out for the home map.
    bool RunAutoChangeMap();
    Routine WaitToSendAutoChangeMap(std::int32_t channel, TypeBattle mapVip);
    void Save() const;

    AutoScript& _settings;
    CheckVar _checkVar;
    RoutineHandle _homeRequest;
};

} // namespace solvarin

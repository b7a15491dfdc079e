#pragma once

#include "combat/autoplay/AutoScript.hpp"
#include "core/catalogues/TypeBattle.hpp"
#include "engine/base/Event.hpp"
#include "engine/routines/Routine.hpp"
#include "world/WorldPart.hpp"

#include <functional>
#include <vector>

namespace solvarin {

class MyPlayer;
class OnClickManager;

/// A skill that auto-play casts.
struct SkillFarm {
    std::int32_t IndexSkill = 0;
    bool IsZSkill = false; ///< A secret art.
    std::int32_t IdSkill = 0;
    std::int32_t ManaCost = 0;
};

/// What one step of auto-play is given.
struct Struct_CheckAutoFarm {
    /// The map stands.
    bool LoadFinish = false;
    solvarin::MyPlayer* MyPlayer = nullptr;
    OnClickManager* OnClick = nullptr;
    /// Targets the nearest monster.
    std::function<void()> SwitchEnemy;
    /// Targets a PK player nearby, if it is time to look.
    std::function<void()> CheckPk;
    /// Starts the cooldown of the HUD's potion button.
    std::function<void()> CallCdBtnUseHp;
    std::int64_t FixedFrame = 0;
    /// Whether it has set out for the home map.
    std::function<bool()> CheckAutoChangeMap;
    /// Casts as a skill button would; false when the gates refuse.
    std::function<bool(std::int32_t idSkill, bool isNormalSkill, bool isAuto)> ClickSkill;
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

    /// One step: a potion if it is low, a target, then a skill or else the basic attack.
    void RunAutoFarm(const Struct_CheckAutoFarm& data);

    /// The home-map check waits from the step `fixUpdate` on.
    void UpdateLastFrameCheckDelayAutoChangeMap(std::int64_t fixUpdate);
    /// Asks the server for every cooldown, and not again for a while.
    void UpdateLastTimeCheckCooldownSkill(std::int64_t fixUpdate);

    // In fixed steps.
    static constexpr std::int64_t TimeDelayChangeMap = 3000;
    static constexpr std::int64_t TimeCheckCooldownSkill = 1000;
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
    /// Returns whether it has set out for the home map.
    bool RunAutoChangeMap();
    Routine WaitToSendAutoChangeMap(std::int32_t channel, TypeBattle mapVip);
    void Save() const;

    AutoScript& _settings;
    CheckVar _checkVar;
    RoutineHandle _homeRequest;
};

} // namespace solvarin

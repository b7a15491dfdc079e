/*
 * Passes the world's events on to the combat buttons. Cooldowns name a skill, not a button, so
 * ReloadBtnNhanThuat keeps the slot of each equipped skill in listIndex, and UpdateCoolDown looks
 * it up there.
 */
#include "ui/hud/controls/ActionButtonManager.hpp"

#include "combat/autoplay/AutoPlayControl.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "core/catalogues/SkillProperties.hpp"
#include "ui/hud/controls/PanelActionBtn.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

namespace solvarin {

void ActionButtonManager::Init(UiManager& parent) {
    // PanelActionBtn::Init puts the panel into the Hud, so it has to run before this.
    panelActionBtn = parent.Hud().panelActionBtn;
    PanelActionBtn* panel = &*panelActionBtn;
    GameManager& game = Game();

    WorldHub& hub = game.Hub();
    _subscriptions.Add(hub.CallSub_StopAuto, {panel, &PanelActionBtn::OffAutoAttack});
    _subscriptions.Add(game.AutoPlay().ToggleShown, {panel, &PanelActionBtn::SwitchToggleAutoAtk_WithoutNotify});
    _subscriptions.Add(hub.NotifyBtnUseHp, {panel, &PanelActionBtn::setupHpBtn});
    _subscriptions.Add(hub.NotifyCooldownBtnUseHp, {panel, &PanelActionBtn::RunCooldownHpBottle});
    _subscriptions.Add(hub.NotifyCooldownBiThuat, {this, &ActionButtonManager::UpdateCoolDown});
    _subscriptions.Add(hub.NotifyCooldownSkill, {this, &ActionButtonManager::UpdateCoolDown});
    _subscriptions.Add(hub.NotifyChangeEquipSkill, {this, &ActionButtonManager::ReloadBtnNhanThuat});

    // These calls come after the subscriptions, or the state they publish would find no listener
    // and the buttons would wait for the next change.
    game.Inventory().CallSub_BtnUseHp();
    game.Loadout().CallChangeEquipSkill();
    game.Loadout().CallChangeEquipBiThuat();
}

void ActionButtonManager::Dispose() {
    _subscriptions.EndAll();
}

void ActionButtonManager::ReloadBtnNhanThuat(const SkillSlots& slots) {
    // Without this, a skill taken out of its slot would still be found, and its cooldown drawn on
    // the skill that replaced it.
    listIndex.clear();
    for (const auto& [slot, skill] : slots) {
        // A slot may be listed with no skill in it. A skill listed twice keeps the later slot.
        if (skill) {
            listIndex[skill->IdSkill] = slot;
        }
    }
    panelActionBtn->ReloadBtnNhanThuat(slots);
}

void ActionButtonManager::UpdateCoolDown(float remaining, float total, std::int32_t skillId) {
    if (const std::int32_t* slot = listIndex.Find(skillId)) {
        panelActionBtn->SetupCoolDownBtn(*slot, remaining, total, skillId);
    }
}

} // namespace solvarin

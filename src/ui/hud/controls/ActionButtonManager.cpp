#include "ui/hud/controls/ActionButtonManager.hpp"

#include "combat/autoplay/AutoPlayControl.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "combat/skills/SkillProperties.hpp"
#include "ui/hud/controls/PanelActionBtn.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

namespace solvarin {

void ActionButtonManager::Init(UiManager& parent) {
    uiManager = parent;
    panelActionBtn = parent.Hud().panelActionBtn;
    PanelActionBtn* panel = &*panelActionBtn;
    GameManager& game = Game();

    parent.Hub().AddHandleOffAutoAtack({panel, &PanelActionBtn::OffAutoAttack});
    game.AutoPlay().ToggleShown.Add(panel, &PanelActionBtn::SwitchToggleAutoAtk_WithoutNotify);
    game.Hub().AddSub_BtnUseHp({panel, &PanelActionBtn::setupHpBtn});
    game.Hub().AddSub_CooldownBtnUseHp({panel, &PanelActionBtn::RunCooldownHpBottle});
    game.Hub().AddSub_UpdateCooldownBiThuat({this, &ActionButtonManager::UpdateCoolDown});
    game.Hub().AddSub_UpdateCooldownSkill({this, &ActionButtonManager::UpdateCoolDown});
    parent.Hub().AddHandleMapsSkill({this, &ActionButtonManager::ReloadBtnNhanThuat});

    game.Inventory().CallSub_BtnUseHp();
    game.Loadout().CallChangeEquipSkill();
    game.Loadout().CallChangeEquipBiThuat();
}

void ActionButtonManager::Dispose() {
    if (!uiManager || !panelActionBtn) {
        return;
    }
    WorldHub& hub = Game().Hub();
    uiManager->Hub().RemoveHandleMapsSkill({this, &ActionButtonManager::ReloadBtnNhanThuat});
    hub.RemoveSub_BtnUseHp({panelActionBtn.Get(), &PanelActionBtn::setupHpBtn});
    hub.RemoveSub_CooldownBtnUseHp({panelActionBtn.Get(), &PanelActionBtn::RunCooldownHpBottle});
    hub.RemoveSub_UpdateCooldownBiThuat({this, &ActionButtonManager::UpdateCoolDown});
    hub.RemoveSub_UpdateCooldownSkill({this, &ActionButtonManager::UpdateCoolDown});
}

void ActionButtonManager::ReloadBtnNhanThuat(const SkillSlots& slots) {
    listIndex.clear();
    for (const auto& [slot, skill] : slots) {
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

#include "progression/skills/UiBiThuat.hpp"

#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {

void UiBiThuat::Init(UiManager& ui) {
    PopupBase::Init(ui);
    typeCharacter = Game().Me().GetMyCharacter();
    LoadData();
}

void UiBiThuat::LoadData() {
    arts.Load(uiManager->Catalogues().biThuatInfoJson(), *contentChuDong, *contentBiDong, typeCharacter);
}

void UiBiThuat::OnOpen() {
    Listen(Game().Hub().NotifyChangeEquipBiThuat, {this, &UiBiThuat::reloadData});
    GetNode().SetLocalPosition({-4, -2});
    // The arts equipped while the page was closed are asked for again, now that it listens.
    Game().Loadout().CallChangeEquipBiThuat();
}

void UiBiThuat::reloadData(const SkillSlots& equipped) {
    arts.Light(equipped);
}

} // namespace solvarin

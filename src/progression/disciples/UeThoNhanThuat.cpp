/*
 * Draws a disciple's skill tree and secret arts in two passes. Showing or changing the disciple
 * first resets the art cells from the star and the catalogue, then requests the tree for that
 * disciple's id. When NotifyUeThoTreeSkill fires, SetupData fills the tree cells and lays the
 * owned arts over the reset cells. The reset has to come before the request, or it would wipe what
 * the answer had drawn. Art cells are built once and reused for every later disciple.
 */
#include "progression/disciples/UeThoNhanThuat.hpp"

#include "combat/skills/SkillLoadout.hpp"
#include "core/Config.hpp"
#include "engine/templates/Templates.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"

#include <algorithm>

namespace solvarin {
namespace {

constexpr std::string_view ArtCell = "UI/Popup/PopupCharacter/TabUeTho/ItemIconBiThuatDeTuUi";
// Compared with the type of a catalogue row, not with an art's TypeSkill, which IsActiveArt
// judges.
constexpr std::int32_t ActiveRow = 1;

// Both kinds share the active places, so a self-buff takes up a cell just as an active art does.
bool IsActiveArt(std::int32_t type) {
    return type == SkillType::ActiveArt || type == SkillType::SelfBuffArt;
}

} // namespace

void UeThoNhanThuat::Init(UiManager& ui) {
    PopupBase::Init(ui);
    Game().Loadout().CallChangeEquipBiThuat();
    const std::vector<std::string>& names = Config::SmOpenSkillDeTu();
    // Stops at the shorter of the two lists, so a spare cell keeps its name and a spare name is
    // ignored.
    for (int i = 0; i < itemIconNhanThuatUis.Count() && static_cast<std::size_t>(i) < names.size(); ++i) {
        itemIconNhanThuatUis[i].SetDefaultName(names[static_cast<std::size_t>(i)]);
    }
}

void UeThoNhanThuat::OnOpen() {
    Listen(Game().Hub().NotifyUeThoTreeSkill, {this, &UeThoNhanThuat::SetupData});
}

void UeThoNhanThuat::Show(const DeTuData& deTuData) {
    // Stored before Show(), which reads the star and the id from it.
    currentDeTuData = deTuData;
    Show();
}

void UeThoNhanThuat::Show() {
    PopupBase::Show();
    GetNode().SetLocalPosition({});
    LoadDataBiThuat();
    if (currentDeTuData) {
        Game().Loadout().CallUpdateUeThoTreeSkill(currentDeTuData->id);
    }
}

void UeThoNhanThuat::UpdateData(const DeTuData& deTuData) {
    currentDeTuData = deTuData;
    LoadDataBiThuat();
    Game().Loadout().CallUpdateUeThoTreeSkill(deTuData.id);
}

void UeThoNhanThuat::LoadDataBiThuat() {
    if (itemChuDongs.empty()) {
        for (std::size_t slot = 0; slot < Config::numberTheUeThoNangSao.size(); ++slot) {
            itemChuDongs.emplace_back(Templates::Instantiate<ItemIconBiThuatDeTuUI>(ArtCell, &*contentChuDong));
        }
    }
    // With 3 stars, places 0, 1 and 2 are unlocked and place 3 onwards is locked. Without a
    // disciple the star counts as 0 and every place is locked.
    const int star = currentDeTuData ? currentDeTuData->star : 0;
    for (std::size_t slot = 0; slot < itemChuDongs.size(); ++slot) {
        const auto place = static_cast<std::int32_t>(slot);
        if (place < star) {
            itemChuDongs[slot]->SetupUnLockChuDong();
        } else {
            itemChuDongs[slot]->SetupLockChuDong(place);
        }
    }
    const auto& rows = uiManager->Catalogues().biThuatInfoJson();
    for (const BiThuatInfoJson& row : rows) {
        if (row.type == ActiveRow) {
            continue;
        }
        // The lookup adds an empty entry for an id met for the first time, and the check below
        // builds its cell; later calls find the cell and reuse it.
        Ref<ItemIconBiThuatDeTuUI>& cell = itemBiDongs[row.id];
        if (!cell) {
            cell = Templates::Instantiate<ItemIconBiThuatDeTuUI>(ArtCell, &*contentBiDong);
        }
        cell->SetupUnActive(row.id, 0, row);
        // Hidden until reloadDataBiThuat finds the art among those owned, so the passive arts of
        // the previous disciple do not stay on show.
        cell->GetNode().SetActive(false);
    }
}

void UeThoNhanThuat::SetupData(const TreeSkilData& treeSkilData, const SkillProperties* /*skillProperties*/) {
    SetupDataNhanThuat(&treeSkilData);
    reloadDataBiThuat(&treeSkilData.skillPropertiesBiThuat);
}

void UeThoNhanThuat::SetupDataNhanThuat(const TreeSkilData* treeSkilData) {
    for (int i = 0; i < itemIconNhanThuatUis.Count(); ++i) {
        // The first cell goes back to a fixed icon and the others are cleared, so a shorter or
        // null tree leaves nothing of the last one behind.
        if (i == 0) {
            itemIconNhanThuatUis[i].SetupIcon(1);
        } else {
            itemIconNhanThuatUis[i].Dispose();
        }
    }
    if (!treeSkilData) {
        return;
    }
    const SkillList& skills = treeSkilData->skillProperties;
    for (std::size_t i = 0; i < skills.size() && static_cast<int>(i) < itemIconNhanThuatUis.Count(); ++i) {
        if (skills[i]) {
            itemIconNhanThuatUis[static_cast<int>(i)].Setup(*skills[i]);
        }
    }
}

void UeThoNhanThuat::reloadDataBiThuat(const SkillList* listdata) {
    if (!listdata) {
        return;
    }
    const auto& rows = uiManager->Catalogues().biThuatInfoJson();
    // Gives null for an id that the catalogue lacks. The pointer leads into the catalogue's own
    // list and is not a copy.
    const auto rowOf = [&](std::int32_t id) {
        const auto row = std::ranges::find(rows, id, &BiThuatInfoJson::id);
        return row == rows.end() ? nullptr : &*row;
    };
    std::size_t nextActive = 0;
    for (const SkillProperties* art : *listdata) {
        if (!art) {
            continue;
        }
        if (IsActiveArt(art->TypeSkill)) {
            // Active arts take the cells in list order, whatever their IndexSkill: a list of
            // passive, active, null, active fills cells 0 and 1. Once the cells run out, further
            // active arts are left out.
            if (nextActive < itemChuDongs.size()) {
                itemChuDongs[nextActive++]->Setup(art->IdSkill, art->LevelSkill, rowOf(art->IndexSkill));
            }
        } else if (art->TypeSkill == SkillType::PassiveArt) {
            // Cells are keyed by catalogue id, which is the art's IndexSkill and not its IdSkill.
            // Using find keeps an unknown id from adding an empty entry to the map.
            const auto cell = itemBiDongs.find(art->IndexSkill);
            if (cell != itemBiDongs.end() && cell->second) {
                cell->second->GetNode().SetActive(true);
                cell->second->Setup(art->IdSkill, art->LevelSkill, rowOf(art->IndexSkill));
            }
        }
    }
}

} // namespace solvarin

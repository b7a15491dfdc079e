/*
 * Builds one unlit icon per secret art, filed by art id in an active or a passive map, and later
 * lights the equipped ones by looking them up there; Load has to come before Light.
 */
#include "progression/skills/SecretArtGrid.hpp"

#include "engine/templates/Templates.hpp"
#include "ui/manager/UiCatalogues.hpp"

#include <algorithm>

namespace solvarin {
namespace {

constexpr std::string_view ArtIcon = "UI/Popup/PopupCharacter/ItemIconBiThuatUi";
constexpr std::int32_t ActiveRow = 1;

} // namespace

void SecretArtGrid::Load(const std::vector<BiThuatInfoJson>& arts, Node& active, Node& passive, TypeCharacter type) {
    // Only the address is kept, so the list must outlive the grid; Light reads its rows again.
    _arts = &arts;
    typeCharacter = type;
    for (const BiThuatInfoJson& art : arts) {
        const bool isActive = art.type == ActiveRow;
        auto& icon = Templates::Instantiate<ItemIconBiThuatUi>(ArtIcon, isActive ? &active : &passive);
        icon.SetupUnActive(art.id, 0, art, typeCharacter);
        (isActive ? itemChuDongs : itemBiDongs)[art.id] = icon;
    }
}

void SecretArtGrid::Light(const SkillSlots& equipped) {
    if (!_arts) {
        // Before Load there are no icons to light, so an early answer is ignored.
        return;
    }
    for (const auto& [slot, art] : equipped) {
        if (!art) {
            continue;
        }
        auto& icons = art->IsCastArt() ? itemChuDongs : itemBiDongs;
        const auto icon = icons.find(art->IndexSkill);
        const auto row = std::ranges::find(*_arts, art->IndexSkill, &BiThuatInfoJson::id);
        if (icon != icons.end() && icon->second && row != _arts->end()) {
            icon->second->Setup(art->IdSkill, art->LevelSkill, *row, typeCharacter);
        }
    }
}

} // namespace solvarin

#pragma once

#include "combat/skills/SkillLoadout.hpp"
#include "engine/base/Object.hpp"
#include "ui/widgets/cells/SkillIcons.hpp"

#include <map>
#include <vector>

namespace solvarin {

class Node;
struct BiThuatInfoJson;

/// Every secret art of the catalogue as an icon in one of two grids, the active arts and the passive ones. An icon
/// shows its art as not learnt until the equipped arts light it. The skills page and the secret arts page draw their
/// arts with it.
class SecretArtGrid {
public:
    /// Makes one unlit icon for each art of `arts`, under `active` or `passive` by its kind. Call it once.
    void Load(const std::vector<BiThuatInfoJson>& arts, Node& active, Node& passive, TypeCharacter typeCharacter);

    /// Lights the icon of each equipped art with its level; the icons of the others keep their look, and an art
    /// that has no icon is passed over.
    void Light(const SkillSlots& equipped);

private:
    const std::vector<BiThuatInfoJson>* _arts = nullptr;
    std::map<std::int32_t, Ref<ItemIconBiThuatUi>> itemChuDongs;
    std::map<std::int32_t, Ref<ItemIconBiThuatUi>> itemBiDongs;
    TypeCharacter typeCharacter{};
};

} // namespace solvarin

#pragma once

#include "core/items/ItemKinds.hpp"
#include "engine/scene/Bound.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <functional>
#include <vector>

namespace solvarin {

struct Struct_InfoItemSlot;

/// The fourteen slots of `EquipStage` around a figure, which the character tab and the disciple tab share.
namespace EquipmentSlots {

/// What each slot of the template holds, in its order.
inline constexpr TypeEquip Worn[] = {TypeEquip::VU_KHI,   TypeEquip::GANG,   TypeEquip::NGOC, TypeEquip::NHAN,
                                     TypeEquip::AoChoang, TypeEquip::MU,     TypeEquip::AO,   TypeEquip::QUAN,
                                     TypeEquip::GIAY,     TypeEquip::Aura,   TypeEquip::Pet,  TypeEquip::ThuCuoi,
                                     TypeEquip::DanhHieu, TypeEquip::Bangten};

/// The slot of an item of that type, or -1 for a type that has none.
int SlotOf(TypeEquip type);

/// Empties every slot, then puts each item that `shows` takes into the slot of its type, drawn as `state`. Items of
/// a type without a slot are left out.
void Fill(BoundList<ItemSlotUI>& slots, const std::vector<Struct_InfoItemSlot>& items,
          const std::function<bool(const Struct_InfoItemSlot&)>& shows, ItemState state);

} // namespace EquipmentSlots
} // namespace solvarin

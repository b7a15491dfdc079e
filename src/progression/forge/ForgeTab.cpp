/*
 * Moves items between the bag and a forge tab's slots and keeps those slots true to the inventory.
 * While the tab is open, two hub events drive it: one brings an id from the bag and ends in the
 * derived tab's InputEquip, the other takes an id out through Release. Both then redraw the tab
 * and the window's grid through Changed. Counting, retaking and clearing walk the slots that
 * Holders lists, so a slot missing from that list would be neither subtracted from the grid nor
 * refreshed.
 */
#include "progression/forge/ForgeTab.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "progression/forge/ForgeBench.hpp"
#include "progression/forge/ForgeTexts.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/model/MyInventory.hpp"
#include "world/state/InventoryState.hpp"

#include <algorithm>

namespace solvarin {

ForgeTab::ForgeTab(std::string_view silverToggle, std::string_view goldToggle)
    : ToggleXu(this, silverToggle, Presence::Optional), ToggleKimlang(this, goldToggle, Presence::Optional) {}

// Compares the kind as well as the id, so a piece and a stack that share a number are not counted
// for each other. Slots with the same item add up: 2 and 3 give 5.
std::int64_t ForgeTab::Holds(const Struct_InfoItemSlot& item) const {
    const bool equipment = item.EquipData != nullptr;
    std::int64_t held = 0;
    for (const ItemSlotUI* slot : Holders()) {
        if (Holding(*slot) && slot->IdItem == item.Id() && (slot->Record().EquipData != nullptr) == equipment) {
            held += slot->valueCount;
        }
    }
    return held;
}

void ForgeTab::Retake(const ItemSlotTable& table) {
    for (ItemSlotUI* slot : Holders()) {
        // Lost may have emptied a later slot in an earlier round, so this is asked afresh for each
        // slot.
        if (!Holding(*slot)) {
            continue;
        }
        const Struct_InfoItemSlot held = slot->Record();
        const std::int64_t count = slot->valueCount;
        const Struct_InfoItemSlot* fresh = held.EquipData ? table.FindEquip(ItemState::TUI_DO, slot->IdItem)
                                                          : table.FindStack(ItemState::TUI_DO, slot->IdItem);
        if (!fresh) {
            // Gone from the bag: let it go, with whatever depends on it.
            Lost(*slot);
            continue;
        }
        // The slot must be empty before the item comes back, because InputEquip may choose its
        // target by which slot is free. Dispose is used and not Release, which could also empty
        // the slots that depend on this one.
        slot->Dispose();
        // Holding 5 when 3 are left retakes 3; holding 2 of 10 stays at 2.
        UpgradeResporn(*fresh, std::min(count, fresh->Value));
    }
    SetupText();
}

std::int64_t ForgeTab::GetEquipSlotId() const {
    const auto holders = Holders();
    return holders.empty() ? 0 : holders.front()->IdItem;
}

void ForgeTab::OnOpen() {
    // Handlers and fixed captions are set once, while the listeners below are set at each opening.
    if (!_wired) {
        _wired = true;
        ActionButton().Clicked.Add(this, &ForgeTab::OnAction);
        if (ToggleXu && ToggleKimlang) {
            ToggleXu->Clicked.Add(this, &ForgeTab::ChangeTypeXu);
            ToggleKimlang->Clicked.Add(this, &ForgeTab::ChangeTypeKimlang);
        }
        if (_txtUseSilver && _txtUseGold) {
            _txtUseSilver->SetText("Bạc");
            _txtUseGold->SetText("Vàng");
        }
    }
    Listen(uiManager->Hub().CallUpdataPushBagToSlot, {this, &ForgeTab::InputEquipPb});
    Listen(uiManager->Hub().CallUpdataPushSlotToBag, {this, &ForgeTab::PushItemInBag});
    GetNode().SetLocalPosition({});
    StopAllRoutines();
    RealoadBtn();
    // A choice of gold does not outlast the opening: each one starts on silver.
    if (ToggleXu) {
        ChooseSilver(true);
    }
    SetupText();
}

void ForgeTab::Dispose() {
    StopAllRoutines();
    for (ItemSlotUI* slot : Holders()) {
        slot->Dispose();
    }
    // Stopping the routine may cut Lock off before it frees the button, so it is freed here.
    ActionButton().SetInteractable(true);
}

void ForgeTab::InputEquipPb(std::int64_t id, std::int64_t count) {
    ForgeBench* window = GetNode().GetComponentInParent<ForgeBench>();
    const Struct_InfoItemSlot* item = window && id != 0 ? window->FinSlot(id) : nullptr;
    if (!item) {
        return;
    }
    const Struct_InfoItemSlot chosen = *item;
    // A count of 0 becomes 1, and 50 from a stack of 12 becomes 12.
    InputEquip(chosen, chosen.EquipData ? 1 : std::clamp<std::int64_t>(count, 1, chosen.Value));
    Changed();
}

void ForgeTab::PushItemInBag(std::int64_t id, std::int64_t) {
    if (id == 0) {
        return;
    }
    for (ItemSlotUI* slot : Holders()) {
        // The count that comes with the event is ignored: the first matching slot is released
        // whole.
        if (slot->IdItem == id && slot->GetState() == ItemState::Slot_CUONGHOA) {
            Release(*slot);
            Changed();
            return;
        }
    }
}

void ForgeTab::Changed() {
    SetupText();
    if (ForgeBench* window = GetNode().GetComponentInParent<ForgeBench>()) {
        window->SetupBag();
    }
}

void ForgeTab::OnAction() {
    // The rest starts before the tab's checks, so a refused try also costs it.
    RealoadBtn();
    Onclick_Upgrade();
}

void ForgeTab::RealoadBtn() {
    // Without this, a lock begun half a second earlier would free the button after only half of
    // the new rest.
    StopAllRoutines();
    StartRoutine(Lock());
}

Routine ForgeTab::Lock() {
    ActionButton().SetInteractable(false);
    co_await WaitSeconds(LockSeconds);
    ActionButton().SetInteractable(true);
}

void ForgeTab::Place(ItemSlotUI& slot, const Struct_InfoItemSlot& item, std::int64_t count) {
    Struct_InfoItemSlot held = item;
    held.Value = item.EquipData ? 1 : count;
    // This state is what PushItemInBag looks for when the item is taken out.
    slot.Init(held, ItemState::Slot_CUONGHOA);
}

Struct_InfoItemSlot ForgeTab::Raised(const Struct_InfoItemSlot& item, std::int32_t levels, std::int32_t stars) {
    Struct_InfoItemSlot raised = item;
    if (item.EquipData) {
        // Copying the item copies only the pointer to its equipment record, so the record is
        // cloned before it is raised.
        raised.EquipData = std::make_shared<EquipData>(*item.EquipData);
        raised.EquipData->level += levels;
        raised.EquipData->star += stars;
        raised.Enchant += levels;
    }
    return raised;
}

void ForgeTab::ShowHeld(const ItemSlotUI& slot, Label& line) {
    line.SetVisible(Holding(slot));
    line.SetText(ForgeTexts::Requirement(slot.valueCount, 1));
}

std::int64_t ForgeTab::Owned(std::int32_t itemId) {
    return Game().Inventory().LaySoLuongVatPham(itemId);
}

void ForgeTab::Refuse(std::string_view toast) {
    CanvasNotice::Instance()->ShowTextNotice(toast);
}

std::int32_t ForgeTab::Currency() const {
    return _isUseSilver ? ForgeTexts::Silver : ForgeTexts::Gold;
}

void ForgeTab::ChooseSilver(bool silver) {
    _isUseSilver = silver;
    if (textTitleXuKimlang) {
        textTitleXuKimlang->SetText(silver ? silverTitle : goldTitle);
    }
    if (ToggleXu && ToggleKimlang) {
        ToggleXu->GetNode().Child(0).SetActive(silver);
        ToggleKimlang->GetNode().Child(0).SetActive(!silver);
    }
    SetupText();
}

} // namespace solvarin

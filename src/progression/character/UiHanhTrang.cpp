/*
 * Shows one bag page for two owners, the character and the disciple, through five filters each.
 * `typeShow` holds owner and filter in one value, and it has to be set before the page is shown or
 * the inventory is requested, because the button highlight and the item filter both read it.
 * Requests go to the inventory state; the answers come back as notices that redraw the grid and
 * the count. The filtering itself is in Passes, a static function that depends on nothing but its
 * arguments.
 */
#include "progression/character/UiHanhTrang.hpp"

#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

#include <fmt/core.h>
#include <stdexcept>

namespace solvarin {
namespace {

using enum ItemType;
using enum Enum_TypeShowHanhTrang;

// The disciple's filters start at 100 and keep the order of the character's, so adding or removing
// this offset moves between owners: 2 and 102 are the same filter.
constexpr std::int32_t DiscipleOffset = static_cast<std::int32_t>(TuiDoDeTu_SortAll);

bool IsBetween(ItemType type, ItemType first, ItemType last) {
    return type >= first && type <= last;
}

bool IsAnyOf(ItemType type, std::initializer_list<ItemType> types) {
    return std::ranges::find(types, type) != types.end();
}

bool IsBook(ItemType type) {
    return type >= SACH_MO_TUYET_KI_SUPER_THIENXA && type < TRUNG_THU_CUNG;
}

bool IsEventItem(ItemType type) {
    return IsBetween(type, VAT_PHAM_SU_KIEN_TET_1, VAT_PHAM_SU_KIEN_TET_8) ||
           IsAnyOf(type, {VAT_PHAM_SU_KIEN_TET_9, VAT_PHAM_SU_KIEN_TET_10, VAT_PHAM_SU_KIEN_TET_11});
}

bool IsDiscipleItem(ItemType type) {
    return IsAnyOf(type,
                   {PHA_LE, CO_MAY_MAN, SACH_NANG_CHIEU_DAM_DE_TU, THE_DOI_SKILL_DE_TU, THE_TAY_TIEM_NANG_DE_TU}) ||
           IsBetween(type, DE_TU_DAN, THE_DE_TU) || IsBetween(type, DAU_THAN_1, DAU_THAN_9) ||
           IsBetween(type, THE_X2_SUC_MANH_DE, THE_X8_SUC_MANH_DE) ||
           IsBetween(type, SACH_MO_TUYET_KI_SUPER_THIENXA, SACH_TUYET_KI_SIEU_CAP3);
}

// Types from E_VU_KHI to E_NGOC can belong to either owner, so the item's own data decides, and an
// item without that data is left out. The remaining types listed here count by type alone.
bool IsDiscipleEquipment(const Struct_InfoItemSlot& item) {
    constexpr std::int32_t DiscipleOnly = 2;
    const ItemType type = item.Type();
    if (IsBetween(type, E_VU_KHI, E_NGOC)) {
        return item.EquipData && item.EquipData->typeCharUse == DiscipleOnly;
    }
    return IsBetween(type, E_AO_CHOANG, E_DANH_HIEU) || IsAnyOf(type, {E_AURA, E_BANGTEN});
}

} // namespace

bool UiHanhTrang::Passes(Enum_TypeShowHanhTrang filter, const Struct_InfoItemSlot& item) {
    const ItemType type = item.Type();
    switch (filter) {
        case TuiDoNhanVat_SortAll:
            return true;
        case TuiDoNhanVat_SortEquip:
            return type >= E_VU_KHI;
        case TuiDoNhanVat_SortItem:
            // The ranges overlap on purpose of the test: a type from E_NGOC_DE_TU up passes here
            // and under the equipment filter as well.
            return (type < E_VU_KHI && !IsBook(type)) || type >= E_NGOC_DE_TU;
        case TuiDoNhanVat_SortBook:
        case TuiDoDeTu_SortBook:
            return IsBook(type);
        case TuiDoNhanVat_SortEvent:
            return IsEventItem(type);
        case TuiDoDeTu_SortAll:
            // The disciple's full view is the union of its item and equipment filters, not the
            // whole bag as it is for the character.
            return IsDiscipleItem(type) || IsDiscipleEquipment(item);
        case TuiDoDeTu_SortEquip:
            return IsDiscipleEquipment(item);
        case TuiDoDeTu_SortItem:
            return IsDiscipleItem(type);
        case TuiDoDeTu_SortEvent:
            // The disciple's event filter is a valid choice that matches nothing, so it gives an
            // empty grid and does not throw.
            return false;
    }
    // The switch has no default, so a value outside the enumerators, such as 50, falls through to
    // here.
    throw std::out_of_range("type");
}

void UiHanhTrang::Init(UiManager& ui) {
    PopupBase::Init(ui);
    // The button's position becomes the filter directly, so the buttons must stay in the order of
    // the enum.
    btnSort->Selected.Add(this, [this](int filter) { Onclick_SetSortHanhTrang(Enum_TypeSortHanhTrang{filter}); });
}

void UiHanhTrang::OnOpen() {
    Listen(Game().Hub().NotifyNumberSlotBag, {this, &UiHanhTrang::UpdateNumberSlotBag});
    Listen(Game().Hub().NotifyMyInv, {this, &UiHanhTrang::UpdateListHanhTrang});
}

void UiHanhTrang::Show() {
    PopupBase::Show();
    Game().Inventory().CallSub_GetNumberSlogBag();
    Game().Inventory().CallSub_MyInv();
    InteractableButtonSort();
    scollView->ShowFirstPage();
    uiManager->SetStateBST(TypeBST::BST_SUPHU);
}

void UiHanhTrang::Show1() {
    Show();
    // Must follow Show, which sets the character's state; in the other order the disciple's would
    // be overwritten.
    uiManager->SetStateBST(TypeBST::BST_DETU);
}

void UiHanhTrang::ShowHanhTrang(Enum_TypeShowHanhTrang type) {
    // Valid values are 0 to 4 and 100 to 104. The gap between them is refused before `typeShow` is
    // touched, so a bad value leaves the page as it was.
    const bool isDisciples = type >= TuiDoDeTu_SortAll && type <= TuiDoDeTu_SortEvent;
    if (!isDisciples && (type < TuiDoNhanVat_SortAll || type > TuiDoNhanVat_SortEvent)) {
        throw std::out_of_range("type");
    }
    typeShow = type;
    if (isDisciples) {
        Show1();
    } else {
        Show();
    }
}

void UiHanhTrang::Onclick_SetSortHanhTrang(Enum_TypeSortHanhTrang typeSort) {
    if (typeSort < Enum_TypeSortHanhTrang::SortAll || typeSort > Enum_TypeSortHanhTrang::SortEvent) {
        throw std::out_of_range("typeSort");
    }
    // The owner is kept by adding the offset again: button 3 gives 3 in the character's bag and
    // 103 in the disciple's.
    const Enum_TypeShowHanhTrang target{static_cast<std::int32_t>(typeSort) +
                                        (ShowsDiscipleBag() ? DiscipleOffset : 0)};
    // Pressing the filter already in use does nothing; a new one returns to the first page and
    // asks for the inventory, whose notice redraws the grid.
    if (std::exchange(typeShow, target) != target) {
        InteractableButtonSort();
        scollView->ShowFirstPage();
        Game().Inventory().CallSub_MyInv();
    }
}

void UiHanhTrang::InteractableButtonSort() {
    // The remainder drops the owner, so 103 and 3 both mark button 3. Selecting silently keeps
    // this from coming back as a click.
    const int current = static_cast<std::int32_t>(typeShow) % DiscipleOffset;
    btnSort->SelectSilently(current);
}

void UiHanhTrang::UpdateNumberSlotBag(std::int32_t sizeBag, std::int32_t /*sizeKhoDo*/) {
    bag = sizeBag;
    scollView->SetCapacity(bag);
    UpdateCount();
}

void UiHanhTrang::UpdateListHanhTrang(const ItemSlotTable& table) {
    // The filter reads `typeShow` at the time it runs, so it follows the latest choice.
    scollView->Show(table[ItemState::TUI_DO], ItemState::TUI_DO,
                    [this](const Struct_InfoItemSlot& item) { return Passes(typeShow, item); });
    UpdateCount();
}

void UiHanhTrang::UpdateCount() {
    // Counts the whole bag whatever the filter: with 37 items in 60 slots the label reads 37/60
    // even when the grid shows five. Both the size and the item notices call this, as either
    // number may change alone.
    const std::size_t held = Game().Inventory().GetMyInventory().Slots()[ItemState::TUI_DO].size();
    txtCount->SetText(fmt::format("{}/{}", held, bag));
}

} // namespace solvarin

/*
 * Turns an item record into a cell's picture, count, background and tap action. Each way of
 * showing an item passes through `Fill`, which empties the slot with `Dispose`, then stores the
 * record and its state. The background is chosen only afterwards, because `IsEquip` and `Kind`
 * read the stored record. A tap uses the stored state to choose between the inventory and the
 * popups for looking only.
 */
#include "ui/widgets/items/ItemSlotUI.hpp"

#include "core/CodeCheck.hpp"
#include "core/items/Icons.hpp"
#include "core/text/NumberFormat.hpp"
#include "engine/templates/Element.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

#include <fmt/core.h>

namespace solvarin {
namespace {

// Equipment data takes precedence over the catalogue row; a record with neither counts as kind 0.
std::int32_t KindOf(const Struct_InfoItemSlot& item) {
    if (item.EquipData) {
        return static_cast<std::int32_t>(item.EquipData->type);
    }
    return item.ItemInfo ? item.ItemInfo->itemType : 0;
}

// An enchant level hides the count: level 5 gives "+5" for any `Value`. Without a level, a count
// of 20 is shown formatted and a count of 1 gives an empty text, for which `Fill` hides the label.
std::string CountText(const Struct_InfoItemSlot& item) {
    if (item.Enchant > 0 || (item.Enchant != 0 && item.Value > 1)) {
        return fmt::format("+{}", item.Enchant);
    }
    return item.Value > 1 ? UtilityCode::FormatNumber(item.Value) : std::string();
}

} // namespace

void PlayItemFrame(RigWidget& widget, Asset<RigData> frame) {
    widget.SetVisible(frame != nullptr);
    if (frame) {
        widget.Reinitialize(std::move(frame));
        widget.Play("animation", {.loop = true});
    }
}

void ShowItemIcon(const Struct_InfoItemSlot& item, Image& normal, Image& large) {
    const bool isCostume = TypeEquip{KindOf(item)} == TypeEquip::TrangPhuc;
    normal.SetVisible(!isCostume);
    large.SetVisible(isCostume);
    (isCostume ? large : normal).SetSprite(item.Icon());
}

void ItemSlotUI::Init(const Struct_InfoItemSlot& slot, ItemState state) {
    Fill(slot, state == ItemState::None ? slot.itemState : state);
    if (IsEquip()) {
        // Set here as well because `SetQualityEquip` does nothing at level 0, which would leave
        // plain equipment without a background.
        BgItem->SetSprite(UtilityCode::GetBgEquipSprite(slot.Enchant));
        SetQualityEquip(slot.Enchant);
    } else {
        BgItem->SetSprite(UtilityCode::GetBgItemSprite(slot.Quality));
    }
}

void ItemSlotUI::Init(const EquipPB& equipPb, ItemState state) {
    Init(UtilityCode::GetNew_Struct_InfoItemSlot(std::make_shared<EquipData>(equipPb)), state);
}

// Only stores the attributes; `OnCreate` acts on them, so this has to run before it.
void ItemSlotUI::Configure(const Element& element) {
    UiComponent::Configure(element);
    _templateItem = element.Int("item");
    _templateCount = element.Int("count");
}

void ItemSlotUI::OnCreate() {
    // Starts from the bare socket, so a template that names no item shows an empty slot that
    // ignores taps.
    Dispose();
    if (_templateItem > 0) {
        InitShowSmallInfo(_templateItem, _templateCount);
    }
}

void ItemSlotUI::InitShowSmallInfo(std::int32_t id, std::int64_t value, ItemState state) {
    // The record is made with `JUST_Watch`, while the cell takes `state`, and the cell's state is
    // the one a tap obeys.
    Fill(UtilityCode::GetNew_Struct_InfoResouceSlot(id, value, ItemState::JUST_Watch), state);
    Enum_ItemEquipQuality quality = Record().Quality;
    if (!IsEquip()) {
        const ItemInfo* kind = UtilityCode::GetItemInfoJson(Kind());
        // Items other than equipment take their quality from the catalogue; an id without a row
        // there falls back to quality 0.
        quality = Enum_ItemEquipQuality{kind ? kind->quality : 0};
    }
    BgItem->SetSprite(UtilityCode::GetBgItemSprite(quality));
}

void ItemSlotUI::InitShowSmallInfo(std::int32_t id, std::int64_t value, std::int32_t Level, std::string DesCript,
                                   ItemState state) {
    InitShowSmallInfo(id, value, state);
    // These follow the other overload because its `Fill` calls `Dispose`, which resets both
    // fields.
    fakeCuongHoa = Level;
    fakeDesScipt = std::move(DesCript);
    SetQualityEquip(Level);
}

void ItemSlotUI::Fill(const Struct_InfoItemSlot& slot, ItemState state) {
    // Clears the listeners too, so the `Add` below leaves one handler however often the slot is
    // refilled. The stored record is not touched, so `slot` may refer to this cell's own
    // `Record()`.
    Dispose();
    _struct_InfoItemSlot = slot;
    itemState = state;
    IdItem = slot.Id();
    idInfoItem = slot.IdInfo();
    valueCount = slot.Value;
    thisBtn->Clicked.Add(this, &ItemSlotUI::onBtnClick);
    thisBtn->SetInteractable(true);
    ShowItemIcon(slot, *IconItem, *BigIconItem);
    Number->SetText(CountText(slot));
    Number->SetVisible(!Number->Text().empty());
    BgItem->SetVisible(true);
}

// Resets the public ids and the state but keeps the record, so `Record()`, `IsEquip()` and the
// like still answer for the last item; test `IdItem` to see whether the slot is empty.
void ItemSlotUI::Dispose() {
    thisBtn->Clicked.Clear();
    thisBtn->SetInteractable(false);
    for (Image* image : {BgItem.Get(), IconItem.Get(), BigIconItem.Get()}) {
        image->SetVisible(false);
        image->SetSprite(nullptr);
    }
    Number->SetText("");
    Number->SetVisible(false);
    bgSpine->SetVisible(false);
    ActiveBgItemNew(false);
    IdItem = 0;
    idInfoItem = 0;
    valueCount = 0;
    itemState = ItemState::None;
    fakeCuongHoa = NoLevel;
    fakeDesScipt.clear();
}

void ItemSlotUI::SetQualityEquip(std::int32_t level) {
    // Level 0 keeps the background and frame as they are, so callers set a plain background first.
    if (level != 0) {
        BgItem->SetSprite(UtilityCode::GetBgEquipSprite(level));
        PlayItemFrame(*bgSpine, Ui().Catalogues().GetBgEquipFrameName(level));
    }
}

void ItemSlotUI::SetQuality() {
    if (const Enum_ItemEquipQuality quality = Record().Quality; quality != Enum_ItemEquipQuality::White) {
        BgItem->SetSprite(UtilityCode::GetBgItemSprite(quality));
        PlayItemFrame(*bgSpine, Ui().Catalogues().GetBgEquipQualityFrameName(static_cast<std::int32_t>(quality)));
    }
}

std::int32_t ItemSlotUI::Kind() const {
    return KindOf(Record());
}

bool ItemSlotUI::IsEquip() const {
    return CodeCheck::IsItemTypeEquip(Kind());
}

bool ItemSlotUI::IsNgocKham() const {
    return CodeCheck::IsItemTypeNgocKham(Kind());
}

bool ItemSlotUI::IsThanThanh() const {
    return Record().EquipData && !Record().EquipData->propsThanThanh.empty();
}

void ItemSlotUI::onBtnClick() {
    // The mark goes at the first tap, even when the state then opens nothing.
    ActiveBgItemNew(false);
    if (itemState == ItemState::None || itemState == ItemState::SMALL_WATCH) {
        return;
    }
    // States other than `JUST_Watch` go to the inventory, with the state passed along.
    if (itemState != ItemState::JUST_Watch) {
        Game().Inventory().CallSubShowInfoItem(Record(), itemState, valueCount);
    } else if (Record().EquipData) {
        Ui().Popups().ShowPopupShowInfoEquip(*Record().EquipData, itemState);
    } else if (fakeCuongHoa != NoLevel && !fakeDesScipt.empty()) {
        Ui().Popups().ShowPopupShowInfoItem(IdItem, valueCount, itemState, fakeCuongHoa, fakeDesScipt);
    } else {
        Ui().Popups().ShowPopupShowInfoItem(IdItem, valueCount, itemState);
    }
}

} // namespace solvarin

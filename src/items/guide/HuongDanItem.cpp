/*
 * Guide rows are set up once and then refilled for each page, staying hidden until they get a
 * record that can be shown.
 */
#include "items/guide/HuongDanItem.hpp"

#include "core/items/Icons.hpp"
#include "core/items/ItemInfo.hpp"
#include "engine/base/Log.hpp"
#include "ui/manager/UiCatalogues.hpp"

namespace solvarin {

void HuongDanItem::init(Callback<std::int32_t> showInfo, int index) {
    stripe->SetVisible(index % 2 == 1);
    // Reads itemInfoId at the time of the click, so one handler serves whatever item the row shows
    // by then.
    btnShowInfo->Clicked.Add(this, [this, showInfo = std::move(showInfo)] { showInfo(itemInfoId); });
    SetVisible(false);
}

void HuongDanItem::UpdateData(const HuongDanJson& record) {
    const ItemInfo* info = UtilityCode::GetItemInfoJson(record.itemInfo);
    if (!info || !UtilityCode::GetIconItem(record.itemInfo)) {
        Log::Info("Null: {}", record.itemInfo);
        SetVisible(false);
        return;
    }
    SetVisible(true);
    itemInfoId = record.itemInfo;
    itemSlotUI->InitShowSmallInfo(itemInfoId, 0);
    nameItem->SetText(info->name);
    // An item without a description shows its name here again.
    efx->SetText(info->description.empty() ? info->name : info->description);
    btnShowInfo->SetVisible(true);
}

} // namespace solvarin

/*
 * Turns a flat list of item ids into rows of three icon cells. Opening the page subscribes to the
 * list; SetUp then resolves the ids into `_data` and reloads the scroller, which calls back for
 * its rows. A row takes its slice of `_data` and gives its cells a record or null. `_data` borrows
 * the records and does not own them.
 */
#include "progression/character/SoSuuTam.hpp"

#include "core/items/Icons.hpp"
#include "core/items/ItemInfo.hpp"
#include "net/SendMsgUtils.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/ProgressState.hpp"

#include <fmt/format.h>

namespace solvarin {

void ItemSoSuuTam::Dispose() {
    IdItem = 0;
    idInfoItem = 0;
    Number->SetText("");
    Number->GetNode().SetActive(false);
    IconItem->SetSprite(nullptr);
    IconItem->GetNode().SetActive(false);
    BgItemSub->GetNode().SetActive(false);
}

void ItemSoSuuTam::Init(const ItemInfo* record) {
    // Clearing first keeps a refilled cell from showing its previous item, and lets a null record
    // simply return with both ids at 0.
    Dispose();
    if (!record) {
        return;
    }
    IdItem = record->id;
    idInfoItem = record->infoId;
    IconItem->GetNode().SetActive(true);
    BgItemSub->GetNode().SetActive(true);
    IconItem->SetSprite(UtilityCode::GetIconItem(record->id));
}

void CellViewSoSuuTam::SetData(const std::vector<const ItemInfo*>& data, std::size_t startingIndex) {
    for (int i = 0; i < rowCellViews.Count(); ++i) {
        const std::size_t index = startingIndex + static_cast<std::size_t>(i);
        // The last row may run past the end: with 7 entries, a row of three that starts at 6 fills
        // one cell and clears two.
        rowCellViews[i].Init(index < data.size() ? data[index] : nullptr);
    }
}

void SoSuuTam::Init(UiManager& ui) {
    PopupBase::Init(ui);
    scroller->Bind<CellViewSoSuuTam>(this, &SoSuuTam::GetCellView);
}

void SoSuuTam::OnOpen() {
    SendMsgUtils::GetInfoSuuTam();
    // The listener must be in place before the call below, or the stored list would be published
    // with nobody to draw it.
    Listen(Game().Hub().NotifySuuTam, {this, &SoSuuTam::SetUp});
    // The stored list shows at once; the answer to the request redraws it.
    Game().Progress().CallSub_SuuTam();
}

void SoSuuTam::SetUp(const std::vector<std::int32_t>& pb) {
    _data.clear();
    for (const std::int32_t id : pb) {
        _data.push_back(UtilityCode::GetItemInfoJson(id));
    }
    scroller->Reload(GetNumberOfCells(), ListView::Scroll::ToStart);
}

std::size_t SoSuuTam::GetNumberOfCells() const {
    // Rounds up so that a part-filled row counts: 7 entries give (7 + 3 - 1) / 3 = 3 rows, and
    // none give 0.
    return (_data.size() + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

void SoSuuTam::GetCellView(CellViewSoSuuTam& row, int dataIndex) {
    const std::size_t start = static_cast<std::size_t>(dataIndex) * numberOfCellsPerRow;
    row.GetNode().SetName(fmt::format("Cell {} to {}", start, start + numberOfCellsPerRow - 1));
    row.SetData(_data, start);
}

} // namespace solvarin

/*
 * Lists the achievements with their progress, gifts and claim buttons. The records come from the
 * client's catalogue and are sorted once in Init; LoadDataThanhTuu later writes the reported
 * progress and claims into the same records by id and redraws the cells. A cell keeps only the id
 * of the record it shows, which its claim button sends.
 */
#include "items/welfare/ThanhTuu.hpp"

#include "core/bundles/Resources.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

#include <algorithm>

namespace solvarin {
namespace {

constexpr std::string_view IconFolder = "UISprite/IconThanhTuuMission/";

} // namespace

void ItemThanhTuu::OnCreate() {
    // The id is read when the button is pressed, so a cell that has been given another record
    // claims that one.
    claim->Claim.Add(this, [this] { SendMsgUtils::NhanThanhTuu(id); });
}

void ItemThanhTuu::SetData(const ThanhTuuItem_Json& record) {
    id = record.id;
    icon->SetSprite(UtilityCode::GetSpriteInResource(std::string(IconFolder) + std::to_string(record.iconId)));
    title->SetPlainText(record.des);
    // Id 8 still hides the bar and the count; id 9 is the first to show them.
    const bool showsProgress = id > LastWithoutProgress;
    objBarTT->SetActive(showsProgress);
    valueContent->SetVisible(showsProgress);
    valueContent->SetText(std::to_string(record.numberValue) + "/" + std::to_string(record.numberRequire));
    // Nothing needed is reached already.
    const float filled = record.numberRequire > 0
                             ? static_cast<float>(record.numberValue) / static_cast<float>(record.numberRequire)
                             : 1.0f;
    // A record at 3 of 12 fills a quarter of the bar. The test above also keeps a requirement of 0
    // from dividing by zero.
    fillImg->SetFillAmount(filled);
    slots->Show(record.gift, &giftJson::infoId, &giftJson::number);
    // The button shows whenever the achievement is reached, taken or not; the server refuses a second claim.
    const bool reached = record.numberValue >= record.numberRequire;
    if (record.isColected) {
        claim->SetState(ClaimState::Claimed, reached);
    } else {
        claim->SetState(reached ? ClaimState::Claimable : ClaimState::Locked);
    }
}

void ThanhTuu::Init(UiManager& ui) {
    PopupBase::Init(ui);
    _scroller->Bind<ItemThanhTuu>(this, &ThanhTuu::GetCellView);
    // The page works on its own copy, so the progress written into it later does not alter the
    // catalogue.
    _data = ui.Catalogues().Achievements();
    std::ranges::stable_sort(_data, [](const ThanhTuuItem_Json& a, const ThanhTuuItem_Json& b) {
        // Compares the group first and the requirement only within a group: (1, 50) comes before
        // (2, 10).
        return std::tie(a.typeThanhTuu, a.numberRequire) < std::tie(b.typeThanhTuu, b.numberRequire);
    });
    _scroller->Reload(_data.size());
}

void ThanhTuu::OnOpen() {
    GetNode().SetLocalPosition({});
    Listen(uiManager->Hub().CallDataThanhTuuData, {this, &ThanhTuu::LoadDataThanhTuu});
}

void ThanhTuu::Show() {
    PopupBase::Show();
    SendMsgUtils::ThanhTuuData();
}

void ThanhTuu::LoadDataThanhTuu(const ThanhTuuPB& state) {
    for (ThanhTuuItem_Json& record : _data) {
        // A record missing from the map keeps the progress it had.
        if (const std::int32_t* progress = state.Maps.Find(record.id)) {
            record.numberValue = *progress;
        }
        if (!state.listGiftReceiveds.empty()) {
            record.isColected = std::ranges::find(state.listGiftReceiveds, record.id) != state.listGiftReceiveds.end();
        }
    }
    // Only the contents of the records have changed, not their number or order, so the cells are
    // refreshed without a reload.
    _scroller->Refresh();
}

void ThanhTuu::GetCellView(ItemThanhTuu& cell, int index) {
    cell.SetData(_data.at(static_cast<std::size_t>(index)));
}

} // namespace solvarin

/*
 * Fills five newcomer packs from the catalogue in Init, and later marks those that a VIP record
 * names as bought. The money button opens the payment popup, while the gem button sends its
 * request directly. Bought ids reach the cells through PackOf, so a pack's place in the catalogue
 * has to match its id's place in PackIds.
 */
#include "items/shop/PopupQuaTanThu.hpp"

#include "core/text/NumberFormat.hpp"
#include "engine/base/Log.hpp"
#include "engine/templates/Templates.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"

#include <array>

namespace solvarin {
namespace {

constexpr int NoLevel = -1;

/// The ids of the bought packs, in the order of the packs on show.
constexpr std::array<std::int32_t, PopupQuaTanThu::PackCount> PackIds{504, 505, 501, 502, 503};

} // namespace

int PopupQuaTanThu::PackOf(std::int32_t id) {
    // Id 501 stands third, so it gives 2; 504 gives 0 and 506 gives -1.
    const auto found = std::ranges::find(PackIds, id);
    return found == PackIds.end() ? -1 : static_cast<int>(found - PackIds.begin());
}

void PopupQuaTanThu::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PopupQuaTanThu::Close);
    btnClose2->Clicked.Add(this, &PopupQuaTanThu::Close);
    quaTanThuJsons = ui.Catalogues().NewbiePacks();
    // A short catalogue fills the first cells and logs an error; records past the fifth are left
    // out.
    const int packs = std::min<int>(PackCount, static_cast<int>(quaTanThuJsons.size()));
    if (packs < PackCount) {
        Log::Error("The newbie packs' catalogue holds {} packs of {}", quaTanThuJsons.size(), PackCount);
    }
    for (int pack = 0; pack < packs; ++pack) {
        FillPack(pack, quaTanThuJsons[static_cast<std::size_t>(pack)]);
    }
}

// Slots and click handlers are added, not replaced, so a second call for the same pack would
// double both.
void PopupQuaTanThu::FillPack(int pack, const QuaTanThuJson& record) {
    const auto at = static_cast<std::size_t>(pack);
    txtMoney[at].SetPlainText(UtilityCode::ParseNumberToString(record.money));
    txtGem[at].SetPlainText(UtilityCode::ParseNumberToString(record.gem));
    for (const giftJson& gift : record.listGift) {
        Node& node = Templates::Instantiate(ItemSlotUI::TemplatePath, &contentPack[at].GetNode());
        ItemSlotUI& slot = *node.GetComponent<ItemSlotUI>();
        if (gift.level != NoLevel) {
            slot.InitShowSmallInfo(gift.infoId, gift.number, gift.level, gift.descript);
        } else {
            slot.InitShowSmallInfo(gift.infoId, gift.number);
            slot.SetQuality();
        }
    }
    // The record is captured by value, so the handler does not depend on the catalogue copy
    // staying in place.
    btnBuy[at].Clicked.Add(this, [this, record] {
        uiManager->Popups().ShowPopupChangeAtm(record.money, record.gem, PAY_MENT_TYPE::NAP_TAN_THU, record.id);
    });
    btnBuyGem[at].Clicked.Add(this, [id = record.id] { SendMsgUtils::RequestGoiNap(id, PackCurrency::Gem); });
}

void PopupQuaTanThu::OnOpen() {
    uiManager->Hud().ShowPanelMoney(*this);
    Listen(Game().Hub().NotifyInfoVIP, {this, &PopupQuaTanThu::HandleVip});
}

void PopupQuaTanThu::Show() {
    PopupBase::Show();
    SendMsgUtils::VipData();
}

void PopupQuaTanThu::Show(const VipDataPB& vip) {
    PopupBase::Show();
    HandleVip(vip);
}

void PopupQuaTanThu::HandleVip(const VipDataPB& vip) {
    for (const std::int32_t id : vip.listTanThus) {
        const int pack = PackOf(id);
        // Ids of other packs give -1 and are skipped; the upper bound covers a template with fewer
        // marks than packs. A repeated id just sets the same state again.
        if (pack >= 0 && pack < colected.Count()) {
            const auto at = static_cast<std::size_t>(pack);
            colected[at].GetNode().SetActive(true);
            btnBuyGem[at].SetVisible(false);
        }
    }
}

void PopupCatalogue::ShowPopupQuaTanThu(const VipDataPB& vip) {
    Open<PopupQuaTanThu>(vip);
}

} // namespace solvarin

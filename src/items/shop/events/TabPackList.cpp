/*
 * Drives several promotion tabs with one class, the differences coming from the row of Kinds that
 * Configure selects. Init turns that row's catalogue into offers and cells, OnOpen subscribes to
 * the row's source, and Show requests its data. The update handlers reduce each answer to a list
 * of held pack ids, which Refresh marks on the cells. Configure has to run before Init, and a new
 * Held value needs a case in both OnOpen and Show.
 */
#include "items/shop/events/TabPackList.hpp"

#include "engine/templates/Element.hpp"
#include "engine/templates/Templates.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/ProgressState.hpp"

#include <algorithm>

namespace solvarin {
namespace {

constexpr std::string_view CellTemplate = "@PopupSuKien/SieuKhuyenMai/PackBuyItem";
constexpr std::int64_t MsASecond = 1000;

} // namespace

// The tab index is not a position in Kinds: tab 4 is the third row, and tabs 2 and 3 have none.
// Hence a search instead of indexing.
const TabPackList::Kind* TabPackList::KindOf(int tab) {
    const auto kind = std::ranges::find(Kinds, tab, &Kind::tab);
    return kind == Kinds.end() ? nullptr : &*kind;
}

void TabPackList::Configure(const Element& element) {
    PopupBase::Configure(element);
    // A template without the attribute reads as -1, which no row has, so it fails the same way as
    // an unknown tab. Later methods dereference _kind without checking it.
    const int tab = element.Int("kind", -1);
    _kind = KindOf(tab);
    if (!_kind) {
        element.Fail(fmt::format("no list of packs has the tab {}", tab));
    }
}

void TabPackList::Init(UiManager& ui) {
    PopupBase::Init(ui);
    offers.clear();
    // Activity packs have their own record type; PackOffer::Of brings both types to one form, so
    // the cells need not tell them apart.
    if (_kind->held == Held::NangDong) {
        for (const GoiNangDongNgayJson& pack : ui.Catalogues().ActivityPacks()) {
            offers.push_back(PackOffer::Of(pack));
        }
    } else {
        for (const GoiSieuKmJson& pack : ui.Catalogues().PromotionPacks(_kind->catalogue)) {
            offers.push_back(PackOffer::Of(pack));
        }
    }
    // Creates only the cells that are lacking, so a second Init reuses those already there: 4
    // cells and 6 offers make 2 more.
    while (packBuyItems.size() < offers.size()) {
        packBuyItems.push_back(&Templates::Instantiate<PackBuyItem>(CellTemplate, &*ContenPack));
    }
    for (std::size_t i = 0; i < offers.size(); ++i) {
        packBuyItems[i]->GetNode().SetActive(true);
        packBuyItems[i]->Show(static_cast<int>(i), offers[i], _kind->picture);
    }
    timeObj->SetActive(_kind->counts);
}

void TabPackList::OnOpen() {
    GetNode().SetLocalPosition({});
    switch (_kind->held) {
        case Held::HoTro:
            Listen(uiManager->Hub().CallUpdateGoiHoTro, {this, &TabPackList::UpdateHeld});
            break;
        case Held::NangDong:
            Listen(uiManager->Hub().CallUpdateGoiNangDong, {this, &TabPackList::UpdateHeld});
            break;
        case Held::KmTuan:
            Listen(uiManager->Hub().CallUpdateKmTuan, {this, &TabPackList::UpdateHeld});
            break;
        case Held::VipTanThu:
        case Held::VipTanBinh:
        case Held::VipDeTu:
            Listen(Game().Hub().NotifyInfoVIP, {this, &TabPackList::UpdateVip});
            break;
    }
}

void TabPackList::Show() {
    PopupBase::Show();
    switch (_kind->held) {
        case Held::HoTro:
            SendMsgUtils::GetInfoGoiHoTro();
            break;
        case Held::NangDong:
            SendMsgUtils::GetInfoNangDong();
            break;
        case Held::KmTuan:
            SendMsgUtils::GetInfoGoiKmTuan();
            break;
        case Held::VipTanThu:
        case Held::VipTanBinh:
        case Held::VipDeTu:
            // The server's answer goes to the daily support; the VIP record that is kept answers at once.
            SendMsgUtils::GetInfoGoiHoTro();
            // The kept record is delivered during this call, so the listener added in OnOpen must
            // already be in place.
            Game().Progress().CallSub_InfoVIP();
            break;
    }
}

void TabPackList::UpdateHeld(const PhucLoiDataPB& state) {
    Refresh(state.listGiftReceiveds, state.timeOnline);
}

void TabPackList::UpdateVip(const VipDataPB& vip) {
    switch (_kind->held) {
        // The zero time never reaches the countdown, since the rows of the three VIP sources have
        // `counts` false. The default case serves VipDeTu, the only other source that subscribes
        // to this handler.
        case Held::VipTanThu:
            Refresh(vip.listHoTroTanThus, 0);
            break;
        case Held::VipTanBinh:
            Refresh(vip.listHoTroTanBinhs, 0);
            break;
        default:
            Refresh(vip.listGoiUeThoes, 0);
            break;
    }
}

void TabPackList::Refresh(std::span<const std::int32_t> held, std::int64_t timeLeftMs) {
    if (held.empty()) {
        for (PackBuyItem* cell : packBuyItems) {
            cell->UnColected();
        }
        return;
    }
    for (PackBuyItem* cell : packBuyItems) {
        if (std::ranges::find(held, cell->Id()) != held.end()) {
            cell->SetColected();
        }
    }
    if (_kind->counts) {
        // Integer division drops the part below a second: 90999 ms starts the countdown at 90000.
        countdown->Start(timeLeftMs / MsASecond * MsASecond);
    }
}

} // namespace solvarin

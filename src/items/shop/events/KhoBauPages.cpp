/*
 * Runs both treasure-roll pages, which differ only in where their treasures come from and which
 * tab they open on. Init copies the treasures and wires the buttons; Show picks the default tab,
 * and Onclick_ShowTab sets the treasure id and the ticket item that later steps rely on. The
 * ticket count flows from the inventory through UpdateValueItem into ValueVequay, which
 * Onclick_Roll checks before it sends a roll. The hub's item update repeats that path for the
 * ticket remembered in typeVeQuay.
 */
#include "items/shop/events/KhoBauPages.hpp"

#include "core/items/Icons.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "core/text/NumberFormat.hpp"
#include "engine/tweens/Tweens.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

#include <algorithm>

namespace solvarin {
namespace {

constexpr float StripSeconds = 0.5f;

} // namespace

void KhoBauPage::Init(UiManager& ui) {
    PopupBase::Init(ui);
    // The derived page supplies the list through a virtual call, which is why it is read here and
    // not in a constructor, where the override could not be reached.
    if (_treasures.empty()) {
        _treasures = Treasures(ui.Catalogues());
    }
    for (int tab = 0; tab < btnTab.Count(); ++tab) {
        Button& button = btnTab[static_cast<std::size_t>(tab)];
        button.Clicked.Add(this, [this, tab] { Onclick_ShowTab(tab); });
        // A tab that no treasure fills is not shown.
        button.GetNode().Parent()->SetActive(tab < TreasureCount());
        if (tab < TreasureCount() && tab < tabIcon.Count()) {
            tabIcon[static_cast<std::size_t>(tab)].SetSprite(
                UtilityCode::GetIconItem(_treasures[static_cast<std::size_t>(tab)].iconBtn));
        }
    }
    btnRoll_1->Clicked.Add(this, [this] { Onclick_Roll(1); });
    btnRoll_10->Clicked.Add(this, [this] { Onclick_Roll(10); });
    buttonLeft->Clicked.Add(this, [this] { MoveStrip(StripStep); });
    buttonRight->Clicked.Add(this, [this] { MoveStrip(-StripStep); });
}

void KhoBauPage::OnOpen() {
    Listen(uiManager->Hub().CallUpdateUiSoLuongVp, {this, &KhoBauPage::UpdateSlVp});
}

void KhoBauPage::Show() {
    PopupBase::Show();
    Widget::Of(GetNode()).SetAnchoredPosition({});
    // An index past the end of the list changes nothing in Onclick_ShowTab, so the shop's default
    // of 9 takes effect only with ten treasures or more.
    Onclick_ShowTab(DefaultTab());
    btnRoll_1->SetInteractable(true);
    btnRoll_10->SetInteractable(true);
}

// The chosen tab is the one whose button is hidden, so making every button visible means that no
// tab is chosen.
void KhoBauPage::UnActiveAllTab() {
    for (Button* button : btnTab) {
        button->SetVisible(true);
    }
}

void KhoBauPage::Onclick_ShowTab(int id) {
    // Refused before anything changes, so the earlier choice stays whole and the index into the
    // treasures below is in range.
    if (id < 0 || id >= TreasureCount()) {
        return;
    }
    UnActiveAllTab();
    if (id < btnTab.Count()) {
        btnTab[static_cast<std::size_t>(id)].SetVisible(false);
    }
    const KhoBauBiThuatInfoJson& treasure = _treasures[static_cast<std::size_t>(id)];
    idVongQuay = treasure.id;
    // A treasure with fewer items than the last leaves no slot with the last one's prizes.
    for (ItemSlotUI* slot : itemSlotUis) {
        slot->Dispose();
    }
    // The shortest of the three lengths wins: 8 ids with 7 counts and 10 slots fill 7 slots.
    const std::size_t items =
        std::min({treasure.itemId.size(), treasure.itemValue.size(), static_cast<std::size_t>(itemSlotUis.Count())});
    for (std::size_t slot = 0; slot < items; ++slot) {
        itemSlotUis[slot].InitShowSmallInfo(treasure.itemId[slot], treasure.itemValue[slot]);
    }
    IconRoll1->SetSprite(UtilityCode::GetIconItem(treasure.typeVeQuay));
    IconRoll10->SetSprite(UtilityCode::GetIconItem(treasure.typeVeQuay));
    UpdateValueItem(treasure.typeVeQuay);
}

void KhoBauPage::Onclick_Roll(int type) {
    if (type != 1 && type != 10) {
        return;
    }
    // With 9 tickets a single roll goes out and ten are refused. The count is not lowered here; it
    // changes when UpdateSlVp reads the inventory again.
    if (ValueVequay < type) {
        CanvasNotice::Instance()->ShowTextNotice("Trong hành trang không đủ vé quay");
        return;
    }
    DelayBtnRoll(RollLockSeconds);
    SendMsgUtils::SendStartVongQuay(idVongQuay, type);
}

void KhoBauPage::UpdateSlVp() {
    UpdateValueItem(typeVeQuay);
}

void KhoBauPage::UpdateValueItem(std::int64_t id) {
    // Remembered so that UpdateSlVp can count the same ticket again without looking up the
    // treasure.
    typeVeQuay = id;
    UpdateTxtValueItem(Game().Inventory().LaySoLuongVatPham(id));
}

void KhoBauPage::UpdateTxtValueItem(std::int64_t value) {
    ValueVequay = value;
    const std::string count = UtilityCode::FormatNumber(value);
    txtValueRoll_1->SetText(count + "/1");
    txtValueRoll_10->SetText(count + "/10");
}

void KhoBauPage::DelayBtnRoll(float time) {
    StartRoutine(LockRolls(time));
}

Routine KhoBauPage::LockRolls(float time) {
    btnRoll_1->SetInteractable(false);
    btnRoll_10->SetInteractable(false);
    co_await WaitSeconds(time);
    btnRoll_1->SetInteractable(true);
    btnRoll_10->SetInteractable(true);
}

void KhoBauPage::MoveStrip(float distance) {
    Widget& strip = *contenGif;
    // Ends a move still under way, so that two tweens do not write the same position. The target
    // counts from where the strip is now: a second press at 40 on the way from 0 to 100 leads to
    // 140, not 200.
    Tweens::KillAll(&strip);
    const Vec2 to = strip.AnchoredPosition() + Vec2{distance, 0};
    Tweens::Property(&strip, strip, &Widget::AnchoredPosition, &Widget::SetAnchoredPosition, to, StripSeconds);
}

std::vector<KhoBauBiThuatInfoJson> KhoBauBiThuat::Treasures(UiCatalogues& catalogues) const {
    return catalogues.SecretArtTreasures();
}

// Copies the shop's records into the type that the base page works with, keeping their order,
// because a tab's index is also its treasure's index.
std::vector<KhoBauBiThuatInfoJson> CuaHangKhoBau::Treasures(UiCatalogues& catalogues) const {
    std::vector<KhoBauBiThuatInfoJson> treasures;
    for (const CuaHangKhoBauInfoJson& record : catalogues.ShopTreasures()) {
        treasures.push_back({.id = record.id,
                             .iconBtn = record.iconBtn,
                             .typeVeQuay = record.typeVeQuay,
                             .itemId = record.itemId,
                             .itemValue = record.itemValue});
    }
    return treasures;
}

} // namespace solvarin

/*
 * Runs the bean tree's two popups, the harvest and the upgrade. Both subscribe to the tree's level
 * when they open and then ask for it, and the notice picks the catalogue row from which prices,
 * rate and texts are drawn. What the player chooses is kept in fields and read only when the
 * confirming button sends the request. The harvest popup leads to the upgrade popup and closes
 * itself.
 */
#include "social/npc/PopupDauThan.hpp"

#include "core/text/NumberFormat.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/ProgressState.hpp"

#include <array>

namespace solvarin {
namespace {

/// A normal harvest takes only what has grown, and costs nothing.
constexpr std::int32_t NormalHarvest = -1;
/// The quick harvest's options, in the order of their buttons.
constexpr std::array Options{BeanCurrency::Silver, BeanCurrency::Gold, BeanCurrency::Diamond};

std::string Grouped(std::int64_t value) {
    return UtilityCode::ParseNumberToString(value);
}

} // namespace

void PopupDauThan::Init(UiManager& ui) {
    PopupBase::Init(ui);
    objTHNhanh->SetActive(false);
    btnClose->Clicked.Add(this, &PopupDauThan::Close);
    // `option` is captured by value, so each button keeps its own index after the loop has moved
    // on.
    for (int option = 0; option < listBtnTH.Count(); ++option) {
        listBtnTH[option].Clicked.Add(this, [this, option] { SelectOption(option); });
    }
    btnTH_Thuong->Clicked.Add(this, [this] {
        SendMsgUtils::ThuHoachDauThan(NormalHarvest);
        Close();
    });
    btnNCCay->Clicked.Add(this, [this] {
        uiManager->Popups().ShowPopupNangCapDauThan();
        Close();
    });
    btnTH_Nhanh->Clicked.Add(this, [this] { objTHNhanh->SetActive(true); });
    // Sends the currency that `SelectOption` stored last. Unlike the normal harvest, it leaves the
    // popup open.
    btnDongY->Clicked.Add(this, [this] { SendMsgUtils::ThuHoachDauThan(typeTH); });
}

void PopupDauThan::OnOpen() {
    GetNode().SetLocalPosition({});
    objTHNhanh->SetActive(false);
    // Listening comes before asking, so that a notice raised during the request is not missed.
    Listen(Game().Hub().NotifyLvDauThan, {this, &PopupDauThan::SetUpText});
    Game().Progress().CallSub_LvDauThan();
    SelectOption(0);
}

void PopupDauThan::Dispose() {
    objTHNhanh->SetActive(false);
}

// Marks one button and stores its currency. The index must be below the size of `Options`, because
// `at` throws past the end: index 2 gives diamonds, whose code is 2, while index 1 gives gold,
// whose code is 5.
void PopupDauThan::SelectOption(int option) {
    for (int other = 0; other < listBtnTH.Count(); ++other) {
        listBtnTH[other].SetSelected(other == option);
    }
    typeTH = Options.at(option);
}

void PopupDauThan::SetUpText(std::int32_t level) {
    const DauThanReqData* row = RowOfLevel(rows.Rows(), level);
    for (int option = 0; option < valueTH.Count(); ++option) {
        if (!row) {
            valueTH[option].SetText("");
        } else {
            // Silver and gold share one price, `vangThuHoach`; only diamonds have their own. With
            // prices of 5000 and 20, the labels read the grouped 5000 twice and then 20.
            valueTH[option].SetText(
                Grouped(Options.at(option) == BeanCurrency::Diamond ? row->kcThuHoach : row->vangThuHoach));
        }
    }
}

void PopupNangCapDauThan::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PopupNangCapDauThan::Close);
    btnBacNangBac->Clicked.Add(this, [this] { ChooseCurrency(BeanCurrency::Silver); });
    btnVangNangBac->Clicked.Add(this, [this] { ChooseCurrency(BeanCurrency::Gold); });
    btnKimCuongNangBac->Clicked.Add(this, [this] { ChooseCurrency(BeanCurrency::Diamond); });
    btnCoMayManNangBac->Clicked.Add(this, &PopupNangCapDauThan::ToggleLucky);
    btnNangBac->Clicked.Add(this, &PopupNangCapDauThan::Onclick_SendNangBac);
}

void PopupNangCapDauThan::OnOpen() {
    // Every opening starts with silver and without the lucky seed.
    GetNode().SetLocalPosition({});
    // The listener is not yet in place here, so the first opening shows "?" for cost and rate
    // until a level arrives. Later ones start from the row that was kept.
    ChooseCurrency(BeanCurrency::Silver);
    // Set to true only for `ToggleLucky` to turn it to false, which also redraws the button and
    // the rate.
    IsuseCoMayManNangBac = true;
    ToggleLucky();
    Listen(Game().Hub().NotifyLvDauThan, {this, &PopupNangCapDauThan::SetupNangBac});
    Game().Progress().CallSub_LvDauThan();
}

// Two flags hold three choices: diamonds are the case where neither is set. Currency 5 sets only
// the gold flag, and currency 2 clears both. `ShowCost` and `Onclick_SendNangBac` read the flags
// in the same way, so a fourth currency would need a change in each.
void PopupNangCapDauThan::ChooseCurrency(std::int32_t currency) {
    IsuseBacNangBac = currency == BeanCurrency::Silver;
    IsuseVangNangBac = currency == BeanCurrency::Gold;
    btnBacNangBac->SetSelected(IsuseBacNangBac);
    btnVangNangBac->SetSelected(IsuseVangNangBac);
    btnKimCuongNangBac->SetSelected(!IsuseBacNangBac && !IsuseVangNangBac);
    ShowCost();
}

// Changes the rate but not the cost line, so only `ShowRate` is called.
void PopupNangCapDauThan::ToggleLucky() {
    IsuseCoMayManNangBac = !IsuseCoMayManNangBac;
    btnCoMayManNangBac->SetSelected(IsuseCoMayManNangBac);
    ShowRate();
}

void PopupNangCapDauThan::ShowCost() {
    if (!curentNangDauReqData) {
        kimlangNangBac->SetText("?");
        return;
    }
    const DauThanReqData& row = *curentNangDauReqData;
    if (IsuseBacNangBac) {
        kimlangNangBac->SetText("Tiêu hao: " + Grouped(row.numberBac) + " Bạc");
    } else if (IsuseVangNangBac) {
        kimlangNangBac->SetText("Tiêu hao: " + Grouped(row.numberVang) + " Vàng");
    } else {
        kimlangNangBac->SetText("Tiêu hao: " + Grouped(row.numberKimCuong) + " Kim Cương");
    }
}

void PopupNangCapDauThan::ShowRate() {
    if (!curentNangDauReqData) {
        rateNangBac->SetText("?%");
        return;
    }
    // The catalogue counts the rate in thousandths of a percent, and the lucky seed doubles it. A
    // rate of 30000 reads 30%, or 60% with the seed; 60000 would come to 120% and is shown as
    // 100%.
    const double rate = static_cast<double>(curentNangDauReqData->rate) / 1000 * (IsuseCoMayManNangBac ? 2 : 1);
    rateNangBac->SetText(rate > 100 ? std::string("Tỉ lệ thành công 100%") : fmt::format("Tỉ lệ thành công {}%", rate));
}

// Redraws the whole popup for a level. The upper part deals with the next upgrade and the lower
// part with what the present level gives, so a tree at the top level loses the upgrade button but
// can still show its healing and harvest texts.
void PopupNangCapDauThan::SetupNangBac(std::int32_t level) {
    const std::vector<DauThanReqData>& all = rows.Rows();
    txtCurBac->SetText(fmt::format("Cấp {}", level));
    // The number of rows is the highest level: with ten rows, level 9 still offers level 10, and
    // level 10 hides the button.
    if (level >= std::ssize(all)) {
        txtNextBac->SetText("Cấp đã đạt tối đa");
        btnNangBac->SetVisible(false);
        kimlangNangBac->SetText("?");
        rateNangBac->SetText("?%");
    } else {
        // Below 1 there is no row: the current one stays as it was.
        if (const DauThanReqData* row = RowOfLevel(all, level)) {
            // A copy of the row is stored, so that later presses on a currency or on the seed can
            // redraw without asking for the level again.
            curentNangDauReqData = *row;
        }
        btnNangBac->SetVisible(true);
        txtNextBac->SetText(fmt::format("Cấp {}", level + 1));
        ShowCost();
        ShowRate();
    }
    // A level past the catalogue has no row to tell of: its texts are blank.
    if (const DauThanReqData* row = RowOfLevel(all, level)) {
        txtBacBuff->SetText("Đậu thần hiện tại hồi " + Grouped(row->LvValue) + " HP/KI mỗi giây");
        txtBacTH->SetText("Thu hoạch nhanh cần " + Grouped(row->vangThuHoach) + " Vàng/Bạc hoặc " +
                          Grouped(row->kcThuHoach) + " Kim Cương");
    } else {
        txtBacBuff->SetText("");
        txtBacTH->SetText("");
    }
}

// Turns the flags back into the currency code. Silver is tested first, then gold, and diamonds are
// what remains. The popup stays open, so the player can try again.
void PopupNangCapDauThan::Onclick_SendNangBac() {
    const std::int32_t currency = IsuseBacNangBac    ? BeanCurrency::Silver
                                  : IsuseVangNangBac ? BeanCurrency::Gold
                                                     : BeanCurrency::Diamond;
    SendMsgUtils::UpgradeCayDauThan(currency, IsuseCoMayManNangBac);
}

} // namespace solvarin

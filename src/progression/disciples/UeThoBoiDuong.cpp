/*
 * Runs the tier raise, the star raise, the dismantling and the innate reroll of one disciple. Init
 * loads the tables and wires the buttons, Show puts the choices back to their defaults, and Fill
 * writes each section from a stored copy of the disciple. The action buttons only send its id,
 * with the chosen options, to the server, so a result appears once new data is handed in. Owned
 * amounts are read from the inventory and written again at each item count event. The innate skill
 * arrives separately, through the skill tree event that Fill asks for last.
 */
#include "progression/disciples/UeThoBoiDuong.hpp"

#include "combat/skills/SkillLoadout.hpp"
#include "core/Config.hpp"
#include "core/catalogues/Catalogues.hpp"
#include "core/catalogues/SkillProperties.hpp"
#include "core/items/BuffTexts.hpp"
#include "core/items/Icons.hpp"
#include "core/text/NumberFormat.hpp"
#include "core/text/TextFormat.hpp"
#include "engine/base/Log.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/disciples/model/DiscipleTexts.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/InventoryState.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace solvarin {
namespace {

constexpr std::int32_t TierMaterial = 9;
constexpr std::int32_t StarLuckItem = 70;
constexpr std::int32_t RerollCard = 273;
constexpr std::int32_t DiscipleCard = 274;
constexpr std::int32_t Silver = 1;
constexpr std::int32_t Gold = 5;
/// The innate skill is the third of a disciple's tree.
constexpr std::size_t InnateSkill = 2;

// A catalogue that cannot be parsed is logged and becomes an empty list, so the page still opens
// and its lookups find nothing. Only JsonError is caught; another exception passes through to
// Init.
template <class Row>
std::vector<Row> Catalogue(std::string_view name) {
    try {
        return UtilityCode::GetListDataJson<Row>(name);
    } catch (const JsonError& error) {
        Log::Error("{}: {}", name, error.what());
        return {};
    }
}

/// The row at that place, or null when the catalogue is shorter.
template <class Row, class Index>
const Row* At(const std::vector<Row>& rows, Index index) {
    // With 5 rows, index 4 gives the last one, while 5 and -1 give null. The result points into
    // the vector and is valid only while that vector is unchanged, which is why the tables are
    // loaded in Init and then left as they are.
    return index >= 0 && static_cast<std::size_t>(index) < rows.size() ? &rows[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

/// Shows or hides a choice's check mark.
void Mark(Button& toggle, bool on) {
    if (Node* mark = toggle.GetNode().Find("mark")) {
        mark->SetActive(on);
    }
}

std::int64_t Owned(std::int32_t itemId) {
    return Game().Inventory().LaySoLuongVatPham(itemId);
}

} // namespace

void UeThoBoiDuong::Init(UiManager& ui) {
    PopupBase::Init(ui);
    thucTinhReqDatas = Catalogue<ThucTinhReqData>("de_tu_thuc_tinh");
    thucTinhChiSos = Catalogue<ThucTinhChiSo>("de_tu_chi_so_thuc_tinh");
    chiSoLenSaos = Catalogue<ChiSoLenSao>("chi_so_len_sao");
    _listTayNoiTai = Catalogue<TayNoiTai>("list_tay_noi_tai_de_tu");
    InitNangBac();
    InitNangSao();
    InitPhanTach();
    InitTayNoiTai();
    for (int section = 0; section < listBtnSection.Count(); ++section) {
        // The index is captured by value, so each button keeps its own section number after the
        // loop has moved on.
        listBtnSection[section].Clicked.Add(this, [this, section] { ShowSection(section); });
    }
    ShowSection(0);
}

void UeThoBoiDuong::InitNangBac() {
    btnNangBac->Clicked.Add(this, &UeThoBoiDuong::Onclick_SendNangBac);
    btnCoMayManNangBac->Clicked.Add(this, &UeThoBoiDuong::Onclick_CoMayManNangBac);
    btnXuNangBac->Clicked.Add(this, &UeThoBoiDuong::Onclick_UseXuNangBac);
    btnKimlangNangBac->Clicked.Add(this, &UeThoBoiDuong::Onclick_UseKimlangNangBac);
}

void UeThoBoiDuong::InitNangSao() {
    btnNangSao->Clicked.Add(this, &UeThoBoiDuong::Onclick_SendNangSao);
    btnCoMayManNangSao->Clicked.Add(this, &UeThoBoiDuong::Onclick_CoMayManNangSao);
}

void UeThoBoiDuong::InitPhanTach() {
    btnPhanTach->Clicked.Add(this, &UeThoBoiDuong::Onlclick_Phantach);
}

void UeThoBoiDuong::InitTayNoiTai() {
    btnTayNoiTai->Clicked.Add(this, &UeThoBoiDuong::OnClick_TayNoiTai);
}

void UeThoBoiDuong::OnOpen() {
    Listen(Game().Hub().NotifyUeThoTreeSkill, {this, &UeThoBoiDuong::SetupData});
    Listen(uiManager->Hub().CallUpdateUiSoLuongVp, {this, &UeThoBoiDuong::UpdateRateItemReq});
}

// Shows one section and disables its button, while the other buttons stay usable as the way out of
// it.
void UeThoBoiDuong::ShowSection(int section) {
    for (int each = 0; each < listSection.Count(); ++each) {
        listSection[each].SetActive(each == section);
    }
    for (int each = 0; each < listBtnSection.Count(); ++each) {
        listBtnSection[each].SetInteractable(each != section);
    }
}

void UeThoBoiDuong::Show() {
    PopupBase::Show();
    GetNode().SetLocalPosition({});
    Onclick_UseXuNangBac();
    // The handler flips the flag, so setting it to true first makes it end as false, with the
    // check mark and the rate text written by the same code as for a tap. After Show both luck
    // options are off and silver is the currency.
    IsuseCoMayManNangBac = true;
    Onclick_CoMayManNangBac();
    IsuseCoMayManNangSao = true;
    Onclick_CoMayManNangSao();
}

void UeThoBoiDuong::Show(const DeTuData& deTuData) {
    Show();
    Fill(deTuData);
}

// Unlike Show, this keeps the currency and luck choices, so a refresh does not undo what the
// player has ticked.
void UeThoBoiDuong::UdpateData(const DeTuData& deTuData) {
    Fill(deTuData);
}

void UeThoBoiDuong::Fill(const DeTuData& deTuData) {
    // Stored first, because WriteStarRate and UpdateRateItemReq read this copy and not the
    // parameter. UpdateRateItemReq comes after the Setup calls, since it also needs the tier row
    // found by SetupNangBac and the card price kept by SetupTayNoiTai.
    curDeTuData = deTuData;
    SetupNangBac(deTuData);
    SetupNangSao(deTuData);
    SetupPhanTach(deTuData);
    SetupTayNoiTai(deTuData);
    UpdateRateItemReq();
    // Hides the innate skill of the former disciple until the new tree arrives. It has to precede
    // the request, or an answer delivered during the call would be hidden again.
    noitaiObj->SetActive(false);
    Game().Loadout().CallUpdateUeThoTreeSkill(deTuData.id);
}

void UeThoBoiDuong::SetupNangBac(const DeTuData& deTuData) {
    // Every text is written at every fill, so that nothing of another disciple stays.
    curentThucTinhReqData = At(thucTinhReqDatas, deTuData.levelThucTinh);
    // The bonus table is searched by infoId and not by position. A disciple without an entry gets
    // a null pointer and, further down, an empty bonus text.
    const auto bonuses = std::ranges::find(thucTinhChiSos, deTuData.infoId, &ThucTinhChiSo::infoId);
    curentThucTinhChiSo = bonuses == thucTinhChiSos.end() ? nullptr : &*bonuses;
    txtCurBac->SetText("Bậc " + std::to_string(deTuData.levelThucTinh));
    btnNangBac->GetNode().SetActive(curentThucTinhReqData != nullptr);
    txtnangBacItemReq->GetNode().SetActive(curentThucTinhReqData != nullptr);
    if (!curentThucTinhReqData) {
        txtNextBac->SetText("");
        kimlangNangBac->SetText("?");
        kcNangBac->SetText("?");
        txtBacBuff->SetText("?");
        rateNangBac->SetText("?%");
        return;
    }
    txtNextBac->SetText("Bậc " + std::to_string(deTuData.levelThucTinh + 1));
    WriteTierCost();
    kcNangBac->SetText("Tiêu hao: " + UtilityCode::ParseNumberToString(curentThucTinhReqData->numberKimCuong) +
                       " Kim Cương");
    WriteTierRate();
    std::string lines;
    if (curentThucTinhChiSo) {
        // The map has float keys, hence the cast. Small whole numbers are exact in a float, so
        // tier 3 finds the key 3.
        const auto tier = curentThucTinhChiSo->mapBuffByLevel.find(static_cast<float>(deTuData.levelThucTinh));
        if (tier != curentThucTinhChiSo->mapBuffByLevel.end()) {
            for (const InfoBuff& bonus : tier->second) {
                lines += UtilityCode::GetStringItemBuff2(ItemTypeBuff{bonus.typeBuff}, bonus.valueBuff) + "\n";
            }
        }
    }
    txtBacBuff->SetText(lines);
}

// Also runs from the currency buttons and from Show, when there may be no tier row yet; the cost
// is then a question mark.
void UeThoBoiDuong::WriteTierCost() {
    if (!curentThucTinhReqData) {
        kimlangNangBac->SetText("?");
    } else if (IsuseXuNangBac) {
        kimlangNangBac->SetText("Tiêu hao: " + UtilityCode::ParseNumberToString(curentThucTinhReqData->numberXu) +
                                " Bạc");
    } else {
        kimlangNangBac->SetText("Tiêu hao: " + UtilityCode::ParseNumberToString(curentThucTinhReqData->numberKimlang) +
                                " Vàng");
    }
}

void UeThoBoiDuong::WriteTierRate() {
    // Dividing by 1000.0 keeps the fraction: a stored 1500 is passed on as 1.5, where a
    // whole-number division would give 1.
    rateNangBac->SetText(curentThucTinhReqData
                             ? DiscipleTexts::Rate(curentThucTinhReqData->rate / 1000.0, IsuseCoMayManNangBac)
                             : std::string("?%"));
}

void UeThoBoiDuong::WriteStarRate() {
    // Show gets here before the first Fill, so a missing disciple counts as star 0; Fill then
    // writes the proper rate.
    const int star = curDeTuData ? curDeTuData->star : 0;
    const int* rate = star >= 0 && static_cast<std::size_t>(star) < Config::rateNangSaoDetu.size()
                          ? &Config::rateNangSaoDetu[static_cast<std::size_t>(star)]
                          : nullptr;
    // The scale differs from the tier rate: a stored 250 is passed on as 2.5 here, but as 0.25
    // there.
    rateNangSao->SetText(rate ? DiscipleTexts::Rate(*rate / 100.0, IsuseCoMayManNangSao)
                              : std::string("Tỉ lệ thành công ?%"));
}

void UeThoBoiDuong::Onclick_UseXuNangBac() {
    // The flag is set before WriteTierCost, which reads it to choose the price and the currency
    // name.
    IsuseXuNangBac = true;
    Mark(*btnXuNangBac, true);
    Mark(*btnKimlangNangBac, false);
    WriteTierCost();
}

void UeThoBoiDuong::Onclick_UseKimlangNangBac() {
    IsuseXuNangBac = false;
    Mark(*btnXuNangBac, false);
    Mark(*btnKimlangNangBac, true);
    WriteTierCost();
}

void UeThoBoiDuong::Onclick_CoMayManNangBac() {
    IsuseCoMayManNangBac = !IsuseCoMayManNangBac;
    Mark(*btnCoMayManNangBac, IsuseCoMayManNangBac);
    WriteTierRate();
}

void UeThoBoiDuong::Onclick_SendNangBac() {
    if (curDeTuData) {
        // The currency travels as 1 for Silver or 5 for Gold, next to the luck choice.
        SendMsgUtils::PlayerThucTinhDeTu(curDeTuData->id, IsuseXuNangBac ? Silver : Gold, IsuseCoMayManNangBac);
    }
}

void UeThoBoiDuong::SetupNangSao(const DeTuData& deTuData) {
    const int star = deTuData.star;
    iconCharUpStar->SetSprite(UtilityCode::GetIconItem(deTuData.infoId));
    iconCharUpStar1->SetSprite(UtilityCode::GetIconItem(deTuData.infoId));
    txtStarCur->SetText(std::to_string(star));
    txtStarNex->SetText(std::to_string(star + 1));
    const ChiSoLenSao* now = At(chiSoLenSaos, star);
    const ChiSoLenSao* next = At(chiSoLenSaos, star + 1);
    // A raise needs a rate for the current star and a row of stats for the next one. With 5 rates
    // and 6 rows, star 4 can still rise to 5, while star 5 has neither and cannot. Testing next
    // here also covers its dereference below.
    const bool canRise = star >= 0 && static_cast<std::size_t>(star) < Config::rateNangSaoDetu.size() && next;
    btnNangSao->GetNode().SetActive(true);
    // At the top star this button stays visible but disabled, whereas the tier button is hidden.
    btnNangSao->SetInteractable(canRise);
    txtNangSaoItemReq->GetNode().SetActive(canRise);
    txtCoMMNangSaoItemReq->GetNode().SetActive(canRise);
    txtStarNex->GetNode().SetActive(canRise);
    txtStarNextInfo->GetNode().SetActive(canRise);
    txtNextInfo->GetNode().SetActive(canRise);
    txtStarCurInfo->SetText(std::to_string(star));
    txtCurInfo->SetText(now ? DiscipleTexts::StarStats(*now) : std::string());
    if (canRise) {
        WriteStarRate();
        // The number follows the star: at star 3 the text says 4 while a raise is possible and 3
        // when it is not.
        txtNangSaoBuff->SetText(fmt::format("Số Tuyệt Kỹ có thể học: {}", star + 1));
        txtStarNextInfo->SetText(std::to_string(star + 1));
        txtNextInfo->SetText(DiscipleTexts::StarStats(*next));
    } else {
        txtNangSaoBuff->SetText(fmt::format("Số Tuyệt Kỹ có thể học: {}", star));
        rateNangSao->SetText("Tỉ lệ thành công ?%");
    }
}

void UeThoBoiDuong::Onclick_CoMayManNangSao() {
    IsuseCoMayManNangSao = !IsuseCoMayManNangSao;
    Mark(*btnCoMayManNangSao, IsuseCoMayManNangSao);
    WriteStarRate();
}

void UeThoBoiDuong::Onclick_SendNangSao() {
    if (curDeTuData) {
        SendMsgUtils::PlayerNangSaoDeTu(curDeTuData->id, IsuseCoMayManNangSao);
    }
}

// Runs at each fill and at each item count event, which may come before a disciple is stored. The
// fallbacks, star 0 and grade -1, keep the lookups in range then, and a missing price is written
// as 0.
void UeThoBoiDuong::UpdateRateItemReq() {
    const std::int64_t material = Owned(TierMaterial);
    nangBacItemReq->InitShowSmallInfo(TierMaterial, material);
    txtnangBacItemReq->SetText(
        DiscipleTexts::OwnedRequired(material, curentThucTinhReqData ? curentThucTinhReqData->numberPhaLe : 0));

    const int star = curDeTuData ? curDeTuData->star : 0;
    const std::int64_t cards = Owned(DiscipleCard);
    // The price is indexed by the star being left: going from star 2 to 3 costs entry 2.
    const int* needed = star >= 0 && static_cast<std::size_t>(star) < Config::numberTheUeThoNangSao.size()
                            ? &Config::numberTheUeThoNangSao[static_cast<std::size_t>(star)]
                            : nullptr;
    NangSaoItemReq->InitShowSmallInfo(DiscipleCard, cards);
    txtNangSaoItemReq->SetText(DiscipleTexts::OwnedRequired(cards, needed ? *needed : 0));

    const std::int64_t luck = Owned(StarLuckItem);
    NangSaoCoMMItemReq->InitShowSmallInfo(StarLuckItem, luck);
    // The luck item has a fixed price of one, whatever the star.
    txtCoMMNangSaoItemReq->SetText(DiscipleTexts::OwnedRequired(luck, 1));

    const int grade = curDeTuData ? curDeTuData->quality : -1;
    // Grade -1, or one beyond the table, fails this test; the label is then hidden and emptied.
    const bool graded = grade >= 0 && static_cast<std::size_t>(grade) < Config::numberPhanGiaiDeTuRate.size();
    txtPhanTach->GetNode().SetActive(graded);
    txtPhanTach->SetText(graded ? std::to_string(Config::numberPhanGiaiDeTuRate[static_cast<std::size_t>(grade)])
                                : std::string());

    const std::int64_t rerolls = Owned(RerollCard);
    itemReq1->InitShowSmallInfo(RerollCard, rerolls);
    txtItemReq1->SetText(DiscipleTexts::OwnedRequired(rerolls, numberTheTay));
}

void UeThoBoiDuong::SetupPhanTach(const DeTuData& deTuData) {
    txtStar->SetText(std::to_string(deTuData.star));
    // This is the number of cards owned. The number tied to the disciple's grade is a separate
    // label, written by UpdateRateItemReq.
    PhanTachItem->InitShowSmallInfo(DiscipleCard, Owned(DiscipleCard));
    iconCharPhanTach->SetSprite(UtilityCode::GetIconItem(deTuData.infoId));
}

void UeThoBoiDuong::Onlclick_Phantach() {
    if (!curDeTuData) {
        return;
    }
    // What is dismantled is the disciple shown at the tap, whichever is shown when the answer comes.
    Dialogs::Confirm("Bạn có muốn Phân giải <color=$warning>Đệ Tử</color> này không?",
                     [id = curDeTuData->id] { SendMsgUtils::PlayerTaiCheDeTu(id); });
}

void UeThoBoiDuong::SetupTayNoiTai(const DeTuData& deTuData) {
    // Kept in a field because the owned and required text and the confirmation both need the price
    // after this call.
    numberTheTay = deTuData.numberTheTay;
    const std::string lines = DiscipleTexts::InnateLines(deTuData.listNoiTai, _listTayNoiTai);
    // No innate lines means that there is nothing current to show, so both texts fall back to a
    // question mark in place of the bonus.
    if (lines.empty()) {
        noiTai50->SetText("Tăng <color=red>?</color> cho bản thân và chủ nhân");
        noiTai50Next->SetText("Tăng <color=red>?</color> cho bản thân và chủ nhân");
    } else {
        noiTai50->SetText("<color=red>Hiện tại:</color>\n" + lines);
        noiTai50Next->SetText("- Nội tại ngẫu nhiên");
    }
}

void UeThoBoiDuong::OnClick_TayNoiTai() {
    if (!curDeTuData) {
        return;
    }
    // The price in the question is the one from the last fill. The id is copied into the callback,
    // so a fill while the dialog is open does not change which disciple is rerolled.
    Dialogs::Confirm(fmt::format("Bạn cần <color=$price>{} Thẻ Đổi Nội Tại</color> để  đổi nội tại. Bạn có muốn đổi "
                                 "không?",
                                 numberTheTay),
                     [id = curDeTuData->id] { SendMsgUtils::PlayerTayChiSoDeTu(id); });
}

void UeThoBoiDuong::SetupData(const TreeSkilData& treeSkilData, const SkillProperties* /*skillProperties*/) {
    SetupDataNhanThuat(&treeSkilData);
}

void UeThoBoiDuong::SetupDataNhanThuat(const TreeSkilData* treeSkilData) {
    // Both calls stand before the early returns, so they also run when the tree has no skill to
    // show.
    itemIconNhanThuatUis->SetupIcon(1);
    itemIconNhanThuatUis->Dispose();
    if (!treeSkilData || treeSkilData->skillProperties.empty()) {
        return;
    }
    const SkillList& skills = treeSkilData->skillProperties;
    // The size is tested before the slot: a tree of 2 skills has no index 2, and in a longer one
    // that slot may still be null. Either way the block is hidden.
    if (skills.size() <= InnateSkill || !skills[InnateSkill]) {
        noitaiObj->SetActive(false);
        return;
    }
    const SkillProperties& innate = *skills[InnateSkill];
    noitaiObj->SetActive(true);
    itemIconNhanThuatUis->Setup(innate);
    noiTaiNext->SetText("-Nội tại ngẫu nhiên");
    const auto& rows = uiManager->Catalogues().LoadDataSkillDeTuFromJson();
    // Two different keys are in use: the description is found by IndexSkill, the disciple's value
    // by IdSkill. Swapping them would pair a text with the number of another skill.
    const auto row = std::ranges::find(rows, innate.IndexSkill, &MotaSkillJson::index);
    const std::int64_t value = curDeTuData ? curDeTuData->listSkillAndvalues.ValueOr(innate.IdSkill) : 0;
    // The value is the first of five arguments for the description and the other four are empty. A
    // skill without a description row gets an empty text.
    const std::string arguments[] = {std::to_string(value), "", "", "", ""};
    noiTai->SetText(row == rows.end() ? std::string()
                                      : UtilityCode::GetStringWithFormat_Way2_For(row->MoTa, arguments));
}

} // namespace solvarin

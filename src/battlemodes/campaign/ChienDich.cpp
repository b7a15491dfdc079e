/*
 * Shows the two camps, each as a tab with one state page, and takes what differs between them from
 * the table Camps. The page asks for its state in Show and fills itself in Setup, where the
 * character's level and the record's point decide whether the join button is offered. The tab
 * marks the header button of the character's level bracket each time it is shown, under the same
 * minimum level as the button.
 */
#include "battlemodes/campaign/ChienDich.hpp"

#include "core/catalogues/GameTables.hpp"
#include "net/SendMsgUtils.hpp"
#include "world/GameManager.hpp"
#include "world/state/LocalCharacter.hpp"

#include <algorithm>
#include <array>

namespace solvarin {
namespace {

using enum TypeBattle;

constexpr std::int32_t Chest = 470;
/// Up to this value of the record's point the player may go in.
constexpr std::int32_t LastEnterable = 1;
constexpr std::int32_t LevelsPerBracket = 10;
constexpr std::int64_t MsPerSecond = 1000;

const std::array<CampaignRow, 2> Camps{{
    {DOANH_TRAI, 30, 20, "Chiến binh 11"},
    {DOANH_TRAI_AC_MONG, 50, 50, "Siêu cấp 11"},
}};

std::int32_t MyLevel() {
    return Game().Me().GetMyProperties().PlayerLevel;
}

} // namespace

// The mode is the key of the table, and the pointer returned leads into it, so callers may keep it
// but must test it for null.
const CampaignRow* ChienDichInfo::RowOf(TypeBattle mode) {
    const auto camp = std::ranges::find(Camps, mode, &CampaignRow::mode);
    return camp == Camps.end() ? nullptr : &*camp;
}

// `bracket` is the first level of its ten. In the first camp, titled from 20, a bracket of 50
// joins the titles of levels 50 and 59, while 10 gives the fallback.
std::string ChienDichInfo::LevelLine(const CampaignRow& camp, std::int32_t bracket) {
    if (bracket < camp.titledFrom) {
        return std::string(camp.fallback);
    }
    // A level that the catalogue lacks is named by its number.
    return UtilityCode::LevelTitle(bracket) + "-" + UtilityCode::LevelTitle(bracket + LevelsPerBracket - 1);
}

void ChienDichInfo::Init(UiManager& ui) {
    PhoBanInfoPage::Init(ui);
    if (itemSlotUI.Count() > 0) {
        itemSlotUI[0].InitShowSmallInfo(Chest, 0);
    }
    btnJoin->Clicked.Add(this, &ChienDichInfo::Join);
    btnJoin->Clicked.Add(this, &ChienDichInfo::CloseHub);
    txtTime->Ended.Add(this, [this] { txtTime->GetNode().SetActive(false); });
}

void ChienDichInfo::Show() {
    PhoBanInfoPage::Show();
    GetNode().SetLocalPosition({});
    SendMsgUtils::GetInfoPhoBan(Mode());
}

void ChienDichInfo::Setup(const InfoPhoBanPB& info) {
    const CampaignRow* camp = RowOf(Mode());
    if (!camp) {
        return;
    }
    txtSolanThamGia->SetText(std::to_string(info.numberPlayed));
    // Both conditions must hold: in the first camp level 30 with point 1 shows the button, while
    // level 29 or point 2 hides it.
    btnJoin->SetVisible(MyLevel() >= camp->levelNeeded && info.Point <= LastEnterable);
    txtTime->GetNode().SetActive(info.timeRemain != 0);
    txtTime->Start(info.timeRemain / MsPerSecond * MsPerSecond);
    // Level 0 stands for no bracket and hides the line; the text set below is then the fallback,
    // unseen.
    txtLevelReq->GetNode().SetActive(info.Level != 0);
    txtLevelReq->SetPlainText(LevelLine(*camp, info.Level));
}

void ChienDichInfo::Join() {
    if (Mode() == DOANH_TRAI) {
        SendMsgUtils::JoinChienDich();
    } else if (Mode() == DOANH_TRAI_AC_MONG) {
        SendMsgUtils::JoinDtacmong();
    }
}

CampaignTab::CampaignTab(TypeBattle battle, PopupRow info) : infoRow(info) {
    mode = battle;
}

std::vector<TabPage> CampaignTab::SubTabs() {
    return {{.caption = "Thông tin", .page = infoRow}};
}

void CampaignTab::Show() {
    PhoBanTab::Show();
    // Comes after the base's Show and runs on each showing, so a level gained since the last time
    // moves the mark.
    OnClick_Header_Btn(MyLevel());
}

void CampaignTab::OnClick_Header_Btn(std::int32_t level) {
    const CampaignRow* camp = ChienDichInfo::RowOf(mode);
    // An empty list must stop here, as the index below would come out as -1.
    if (!camp || level < camp->levelNeeded || listBtnHeader.Count() == 0) {
        return;
    }
    // The old mark is released first, so that marking the same bracket again still ends with its
    // button disabled.
    if (lastbtnHeader >= 0) {
        listBtnHeader[lastbtnHeader].SetInteractable(true);
    }
    // Level 45 gives 4 - 1, the button at index 3. A level past the last bracket is held to the
    // last button: level 100 with six buttons gives index 5. The smallest level needed is 30, so
    // the index can't fall below 0 while there are buttons.
    lastbtnHeader = std::min(level / LevelsPerBracket, listBtnHeader.Count()) - 1;
    // The marked bracket takes the look of the current filter.
    listBtnHeader[lastbtnHeader].SetInteractable(false);
}

} // namespace solvarin

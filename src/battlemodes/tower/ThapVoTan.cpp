/*
 * Runs a battle-mode tab with an information page and its join button, a guide and a daily board.
 * One table of modes gives the title, hours, rewards and board, and both the page and the tab read
 * it through ModeOf. Showing the page fills in what the table knows and requests the rest, which
 * Setup writes.
 */
#include "battlemodes/tower/ThapVoTan.hpp"

#include "net/SendMsgUtils.hpp"
#include "world/GameManager.hpp"
#include "world/state/LocalCharacter.hpp"

#include <array>
#include <string>

namespace solvarin {
namespace {

using enum TypeBattle;

constexpr std::int32_t LevelNeeded = 10;
/// Below this state the doors are open to the player.
constexpr std::int32_t FirstClosedState = 2;

// SetupGif hands these to the reward slots in this order, the first to slot 0.
constexpr std::array<std::int32_t, 1> TowerRewards{209};
constexpr std::array<std::int32_t, 4> EventRewards{15001, 15002, 15003, 15004};

// The hours are only text to show; the State given to Setup decides whether the door counts as
// open.
const std::array<TowerMode, 2> Modes{{
    {THAP_THU_THACH, "Phòng Thời gian", "6:00-22:00", TowerRewards, RankingState::ThapVoCuc},
    {THAP_SU_KIEN, "Map Sự Kiện", "6:00-22:30", EventRewards, RankingState::THAP_SU_KIEN},
}};

} // namespace

const TowerMode* ThapVoTanThongTin::ModeOf(TypeBattle mode) {
    for (const TowerMode& row : Modes) {
        if (row.mode == mode) {
            return &row;
        }
    }
    return nullptr;
}

void ThapVoTanThongTin::Init(UiManager& ui) {
    PhoBanInfoPage::Init(ui);
    btnJoin->Clicked.Add(this, &ThapVoTanThongTin::Onclick_JoinThap);
    btnJoin->Clicked.Add(this, &ThapVoTanThongTin::CloseHub);
}

void ThapVoTanThongTin::Show() {
    PhoBanInfoPage::Show();
    GetNode().SetLocalPosition({});
    // Kept for Onclick_JoinThap, so that the join goes to the mode this page was shown for. A mode
    // without a table row leaves the title, hours and rewards as they were.
    curentTypeBattle = Mode();
    if (const TowerMode* mode = ModeOf(curentTypeBattle)) {
        txtName->SetText(mode->title);
        txtTime->SetText(mode->hours);
        listGift = mode->rewards;
    }
    SetupGif();
    SendMsgUtils::GetInfoPhoBan(curentTypeBattle);
}

void ThapVoTanThongTin::SetupGif() {
    for (int slot = 0; slot < itemSlotUI.Count(); ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        if (index < listGift.size()) {
            itemSlotUI[slot].InitShowSmallInfo(listGift[index], 0);
        } else {
            // THAP_THU_THACH has one reward, which fills slot 0; the slots after it may still hold
            // the four of THAP_SU_KIEN.
            itemSlotUI[slot].Dispose();
        }
    }
}

void ThapVoTanThongTin::Setup(const InfoPhoBanPB& info) {
    txtSolanThamGia->SetText(std::to_string(info.numberPlayed));
    txtTang->SetText(std::to_string(info.Point));
    const bool isAllowed = Game().Me().GetMyProperties().PlayerLevel >= LevelNeeded;
    const bool isOpen = info.State < FirstClosedState;
    btnJoin->SetVisible(isAllowed && isOpen);
    // The level note comes first: at level 9 it shows whether the door is open or not. At level
    // 10, state 1 gives the button and an empty note, state 2 no button and the closed note.
    if (!isAllowed) {
        txtJoinNote->SetText(fmt::format("Mở cho nhân vật từ cấp {}", LevelNeeded));
    } else {
        txtJoinNote->SetText(isOpen ? "" : "Đang đóng cửa");
    }
}

void ThapVoTanThongTin::Onclick_JoinThap() {
    // A mode other than these two sends nothing.
    if (curentTypeBattle == THAP_SU_KIEN) {
        SendMsgUtils::JoinMapThapSuKien();
    } else if (curentTypeBattle == THAP_THU_THACH) {
        SendMsgUtils::JoinMapThuThach(0);
    }
}

void ThapVoTan::Init(UiManager& ui) {
    // Set first, so that the base Init already finds the mode.
    mode = THAP_THU_THACH;
    PhoBanTab::Init(ui);
}

void ThapVoTan::Dispose() {
    Pages().CloseAll();
}

// The last entry names a handler instead of a page, since its page has to be told which board to
// show.
std::vector<TabPage> ThapVoTan::SubTabs() {
    return {
        {.caption = "Thông tin", .page = ThapVoTanThongTin::Row},
        {.caption = "Hướng dẫn", .page = PhoBanGuide::Row},
        {.caption = "Thưởng ngày", .then = {this, &ThapVoTan::ShowDailyBoard}},
    };
}

void ThapVoTan::ShowDailyBoard() {
    // The board of the mode shown; a mode that the tab does not serve keeps the board that it had.
    auto* page = Pages().Get<ThapVoTanPhanThuongNgay>();
    if (!page) {
        return Pages().ShowNote();
    }
    const TowerMode* shown = ThapVoTanThongTin::ModeOf(mode);
    page->ShowBoard(shown ? shown->board : page->Board());
}

} // namespace solvarin

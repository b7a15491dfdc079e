/*
 * Runs the tabs of the events that take registrations, all on the same two pages. The tab holds a
 * reference to its RegistrationEvent, and the pages reach it through EventOf, which climbs the
 * node tree, so they work only inside such a tab. The info page starts listening for the number
 * registered in OnOpen, asks for the state in Show and fills itself in Setup; the number is
 * ignored until a state has come. The board page is one for all boards, and the sub-tab's callback
 * tells it which to show.
 */
#include "battlemodes/events/Dautruong.hpp"

#include "engine/base/Log.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

namespace State {
enum : std::int32_t { Closed = 0, Open = 1, Registered = 2, Running = 4 };
} // namespace State

constexpr std::int64_t MsPerSecond = 1000;

} // namespace

void RegistrationTab::Init(UiManager& ui) {
    // The mode comes from the event and is set before the base's Init, so that it is in place for
    // whatever runs there.
    mode = event.mode;
    PhoBanTab::Init(ui);
}

// The search starts at the parent of the page's node and goes up from there. A page placed outside
// a tab is an error in the templates, so it throws and doesn't return a default.
const RegistrationEvent& RegistrationTab::EventOf(const Component& page) {
    const Node* parent = page.GetNode().Parent();
    const RegistrationTab* tab = parent ? parent->GetComponentInParent<RegistrationTab>() : nullptr;
    if (!tab) {
        throw std::logic_error(fmt::format("{} lies in no event's tab", page.GetNode().Name()));
    }
    return tab->Event();
}

// An event with a month board gets four sub-tabs and calls its first board weekly; one without
// gets three and calls it daily.
std::vector<TabPage> RegistrationTab::SubTabs() {
    std::vector<TabPage> tabs{
        {.caption = "Thông tin", .page = DauTruongThongTin::Row},
        {.caption = "Hướng dẫn", .page = PhoBanGuide::Row},
        {.caption = event.monthBoard ? "BXH Tuần" : "BXH Ngày",
         .page = DauTruongBxh::Row,
         .then = {this, [this] { ShowBoard(event.firstBoard); }}},
    };
    if (event.monthBoard) {
        // Both board sub-tabs open the same page row, and only the callback tells them apart. The
        // month board is read inside the callback, which exists only where the optional holds a
        // value.
        tabs.push_back({.caption = "BXH Tháng", .page = DauTruongBxh::Row, .then = {this, [this] {
                                                                                        ShowBoard(*event.monthBoard);
                                                                                    }}});
    }
    return tabs;
}

void RegistrationTab::ShowBoard(RankingState board) {
    if (auto* page = Pages().Find<DauTruongBxh>()) {
        page->Show(board);
    }
}

void DauTruongThongTin::Init(UiManager& ui) {
    PhoBanInfoPage::Init(ui);
    btnJoin->Clicked.Add(this, [this] {
        // One handler keeps the order: the event is found through the tab around the page, so it
        // is looked up and joined before the hub closes.
        RegistrationTab::EventOf(*this).join();
        CloseHub();
    });
    txtTime->Ended.Add(this, [this] { txtTime->GetNode().SetActive(false); });
}

void DauTruongThongTin::OnOpen() {
    // Each opening waits for a new state, so a number that arrives early can't take the place of
    // the status.
    heardState = false;
    const RegistrationEvent& event = RegistrationTab::EventOf(*this);
    auto& hub = uiManager->Hub();
    // Clan events and the others hear their numbers from different sources, so the choice here
    // must agree with the wording in UpdateNumberDk.
    Listen(event.byGuild ? hub.CallDataInfoSoLuongPLayerGiaTocChien : hub.CallDataInfoSoLuongPLayerVoDai,
           {this, &DauTruongThongTin::UpdateNumberDk});
}

void DauTruongThongTin::Show() {
    PhoBanInfoPage::Show();
    GetNode().SetLocalPosition({});
    const RegistrationEvent& event = RegistrationTab::EventOf(*this);
    txtTitle->SetPlainText(event.title);
    txtAbout->SetPlainText(event.about);
    itemSlotUI->Show(std::vector(event.rewards.begin(), event.rewards.end()), &EventReward::item, &EventReward::count);
    txtTime->GetNode().SetActive(false);
    btnJoin->SetVisible(false);
    SendMsgUtils::GetInfoPhoBan(Mode());
}

void DauTruongThongTin::Setup(const InfoPhoBanPB& info) {
    const RegistrationEvent& event = RegistrationTab::EventOf(*this);
    if (event.logsStates) {
        Log::Info("{} tieudoi chien", info.State);
    }
    // Each known state sets both, as the state before it may have left either one showing.
    const auto showLine = [this](bool join, bool time) {
        btnJoin->SetVisible(join);
        txtTime->GetNode().SetActive(time);
    };
    switch (info.State) {
        case State::Closed:
            txtBaoDanh->SetPlainText("Chưa mở");
            showLine(false, false);
            txtbtn->SetPlainText("Chưa thể đăng ký");
            break;
        case State::Open:
            txtBaoDanh->SetPlainText(event.byGuild ? "Bang chủ chưa báo danh" : "Chưa báo danh");
            showLine(true, true);
            break;
        case State::Registered:
            txtBaoDanh->SetPlainText(event.byGuild ? "Bang chủ đã báo danh" : "Đã báo danh");
            showLine(false, true);
            txtbtn->SetPlainText("Đã báo danh");
            break;
        case State::Running:
            txtBaoDanh->SetPlainText("Đang diễn ra");
            showLine(false, false);
            txtbtn->SetPlainText("Đang diễn ra");
            break;
        // An unknown state keeps the status, the button and the visibility of the time, but the
        // countdown and the points below are still renewed and the state counts as heard.
        default:
            break;
    }
    // Counted in whole seconds: 999 ms left is none.
    txtTime->Start(info.timeRemain / MsPerSecond * MsPerSecond);
    txtDiem->SetPlainText(std::to_string(info.Point));
    heardState = true;
}

void DauTruongThongTin::UpdateNumberDk(const PBInt& record) {
    // The number is written into the same label as the status. Were it let in before the state,
    // Setup would overwrite it.
    if (!heardState) {
        return;
    }
    const bool byGuild = RegistrationTab::EventOf(*this).byGuild;
    txtBaoDanh->SetPlainText(
        fmt::format("{}{}", record.Value, byGuild ? " Bang hội tham gia" : " Người chơi tham gia"));
}

void DauTruongBxh::Show(RankingState board) {
    const RegistrationEvent& event = RegistrationTab::EventOf(*this);
    // Without a month board the optional is empty and equals no board, so the check passes on to
    // the first board.
    if (board == event.monthBoard) {
        TextTitle->SetPlainText("Phần thưởng Tháng");
    } else if (board == event.firstBoard) {
        TextTitle->SetPlainText(event.firstTitle);
    } else {
        // Leaves before ShowBoard, so the title and the list keep showing the same board.
        return;
    }
    ShowBoard(board);
}

} // namespace solvarin

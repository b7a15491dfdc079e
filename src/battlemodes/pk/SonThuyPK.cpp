/*
 * Shows the mountain fight's state in an info page beside a guide. Showing the page hides the
 * button and time, then requests the state; Setup reveals them from the answer.
 */
#include "battlemodes/pk/SonThuyPK.hpp"

#include "net/SendMsgUtils.hpp"

namespace solvarin {
namespace {

constexpr std::int32_t Open = 1;

} // namespace

void SonThuyThongTin::Init(UiManager& ui) {
    PhoBanInfoPage::Init(ui);
    btnJoin->Clicked.Add(this, [] { SendMsgUtils::JoinSonThuyPk(); });
    txtTime->Ended.Add(this, [this] { txtTime->GetNode().SetActive(false); });
}

void SonThuyThongTin::Show() {
    PhoBanInfoPage::Show();
    GetNode().SetLocalPosition({});
    btnJoin->SetVisible(false);
    txtTime->GetNode().SetActive(false);
    SendMsgUtils::GetInfoPhoBan(Mode());
}

void SonThuyThongTin::Setup(const InfoPhoBanPB& info) {
    // Any state other than 1 counts as closed and hides the join button.
    const bool isOpen = info.State == Open;
    txtStatus->SetText(isOpen ? "Đã mở" : "Chưa mở");
    btnJoin->SetVisible(isOpen);
    // The time left counts in whole seconds from the first step on.
    txtTime->GetNode().SetActive(info.timeRemain > 0);
    txtTime->Start(info.timeRemain);
}

void SonThuyPK::Init(UiManager& ui) {
    // Set before the base Init, as the info page reads its mode from the tab for the request.
    mode = TypeBattle::SON_THUY_PK;
    PhoBanTab::Init(ui);
}

std::vector<TabPage> SonThuyPK::SubTabs() {
    return {
        {.caption = "Thông tin", .page = SonThuyThongTin::Row},
        {.caption = "Hướng dẫn", .page = PhoBanGuide::Row},
    };
}

} // namespace solvarin

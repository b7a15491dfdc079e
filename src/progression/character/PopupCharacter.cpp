/*
 * Runs the player's own window: it builds the six tabs, unfolds and folds the frame, and routes
 * outside requests to the right tab. The motion state steers it: Show does nothing unless the
 * window is at rest, and a close first plays the fold and only then reaches PopupBase::Close. The
 * PopupCatalogue functions at the end are the entry points for the rest of the interface, and they
 * open or look up this same window.
 */
#include "progression/character/PopupCharacter.hpp"

#include "characters/model/PlayerProperties.hpp"
#include "core/text/NumberFormat.hpp"
#include "engine/tweens/Tweens.hpp"
#include "progression/character/TabNhanVat.hpp"
#include "progression/character/TabTinhNang.hpp"
#include "social/missions/TabNhiemVu.hpp"
#include "ui/chat/TabTinNhan.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/tutorial/TutorialController.hpp"
#include "world/GameManager.hpp"
#include "world/state/DisplaySettings.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/state/MissionState.hpp"

namespace solvarin {
namespace {

// The window grows from a point to a line to its full size, and shrinks back the same way.
constexpr Vec2 Point{0, 0.01f};
// Height stays at 0.01 from Point to Line, so the first step only widens the frame and the second
// only raises it.
constexpr Vec2 Line{1, 0.01f};
constexpr Vec2 Full{1, 1};
// Applies to each of the two steps, so unfolding takes 0.4 seconds and folding 0.2.
constexpr float UnfoldStepSeconds = 0.2f;
constexpr float FoldStepSeconds = 0.1f;

/// The tutorial and the first mission wait for the player to look into some of the tabs.
void ReportVisit(Enum_Step_Mission_1 step) {
    TutorialController::Instance().CheckAction("SEND_MSG_QUEST");
    Game().Missions().ButtonSendCompleteMission(step);
}

} // namespace

void PopupCharacter::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PopupCharacter::OnCloseTapped);
    btnCloseBig->Clicked.Add(this, &PopupCharacter::OnCloseTapped);
    btnTaiKhoan->Clicked.Add(&ui.Popups(), &PopupCatalogue::ShowPopupTaiKhoan);

    // Builds a callback tied to this window for one mission step. The step is captured by value
    // because the callback outlives this function.
    const auto visit = [this](Enum_Step_Mission_1 step) { return Callback<>(this, [step] { ReportVisit(step); }); };
    tabHolder->SetPages(*tabBar,
                        {
                            {.caption = "Nhân vật", .page = TabNhanVat::Row, .icon = "Icons/Ui/character"},
                            {.caption = "Đệ tử", .page = DiscipleTab, .icon = "Icons/Ui/disciple"},
                            {.caption = "Nhiệm vụ",
                             .page = TabNhiemVu::Row,
                             .then = visit(Enum_Step_Mission_1::TAB_NHIEM_VU),
                             .icon = "Icons/Ui/mission"},
                            {.caption = "Bang hội", .page = GuildTab, .icon = "Icons/Ui/guild", .notices = {5}},
                            {.caption = "Tính năng",
                             .page = TabTinhNang::Row,
                             .then = visit(Enum_Step_Mission_1::TAB_TINH_NANG),
                             .icon = "Icons/Ui/settings",
                             .notices = {6, 7}},
                            {.caption = "Tin nhắn",
                             .page = TabTinNhan::Row,
                             .then = visit(Enum_Step_Mission_1::TAB_TIN_NHAN),
                             .icon = "Icons/Ui/chat",
                             .notices = {8, 9}},
                        });

    // The result is dropped on purpose: asking for the tab makes it now, so the first opening
    // finds it ready.
    GetTabNhanVat();
}

void PopupCharacter::OnOpen() {
    // Listening starts before the update call below, so an update which that call brings about
    // reaches UpdateExp.
    Listen(Game().Hub().NotifyMyExp, {this, &PopupCharacter::UpdateExp});
    Game().Me().CallSubUpdateMyExp(false);
    Game().Settings().SetToggleOpenMyStats(true);
    TutorialController::Instance().CheckAction("SEND_MSG_QUEST");
    Game().Missions().ButtonSendCompleteMission(Enum_Step_Mission_1::MENU_NHAN_VAT);
}

void PopupCharacter::Show(const PopupRow& tab) {
    Show();
    // Show() may have returned early because the window was still moving. A window that is shown
    // switches tabs even then.
    if (IsShown()) {
        tabHolder->Open(tab);
    }
}

void PopupCharacter::Show(const PopupRow& tab, const PopupRow& page) {
    Show(tab);
    PopupBase* opened = tabHolder->Get(tab);
    // The tab can be null, or can have no TabHost inside it; the window then simply stays on the
    // tab itself.
    if (TabHost* pages = opened ? opened->GetNode().GetComponentInChildren<TabHost>() : nullptr) {
        pages->Open(page);
    }
}

// Calling this on an open window at rest plays the unfolding again and returns to the character
// tab. The other Show overloads run it first and pick their own tab afterwards.
void PopupCharacter::Show() {
    if (_runningScale != Motion::None) {
        return;
    }
    SetMotion(Motion::Unfolding);
    // Shrunk before PopupBase::Show, so the window does not appear at full size for a moment.
    _popup->SetLocalScale(Point);
    scalePopupTween = Tweens::Sequence(this)
                          .Append(Tweens::Scale(this, *_popup, Line, UnfoldStepSeconds))
                          .Append(Tweens::Scale(this, *_popup, Full, UnfoldStepSeconds))
                          .OnComplete({this, [this] { SetMotion(Motion::None); }});
    PopupBase::Show();
    uiManager->Hud().ShowPanelMoney(*this);
    ShowTabNhanVat();
}

void PopupCharacter::OnCloseTapped() {
    // The second half of a double tap on the window's opener lands on the backdrop.
    if (_runningScale == Motion::None) {
        Close();
    }
}

// Allowed while the window still unfolds, unlike a tap on the close buttons. The window counts as
// open until OnFolded runs, 0.2 seconds later.
void PopupCharacter::Close() {
    if (_runningScale == Motion::Folding || !IsShown()) {
        return;
    }
    SetMotion(Motion::Folding);
    // Stops an unfolding in progress. Otherwise two sequences would scale the same frame, and the
    // end of the first would set the motion to None in the middle of the fold.
    scalePopupTween.Kill();
    scalePopupTween = Tweens::Sequence(this)
                          .Append(Tweens::Scale(this, *_popup, Line, FoldStepSeconds))
                          .Append(Tweens::Scale(this, *_popup, Point, FoldStepSeconds))
                          .OnComplete({this, &PopupCharacter::OnFolded});
}

// Motion changes go through here, so the pointer mode always matches the state.
void PopupCharacter::SetMotion(Motion motion) {
    _runningScale = motion;
    // A tap on the squeezed window would hit a button that nobody can make out.
    Widget::Of(*_popup).SetPointerMode(motion == Motion::None ? PointerMode::Block : PointerMode::Ignore);
}

void PopupCharacter::OnFolded() {
    // Without this reset, the next Show would take the window for one still folding and return at
    // once.
    SetMotion(Motion::None);
    Game().Settings().SetToggleOpenMyStats(false);
    PopupBase::Close();
}

// Defined here because the header does not include TabNhiemVu; the same goes for the functions
// that need TabTinNhan.
void PopupCharacter::ShowTabNhiemVu() {
    tabHolder->Open(TabNhiemVu::Row);
}

void PopupCharacter::ShowTabTinNhan() {
    tabHolder->Open(TabTinNhan::Row);
}

PopupBase* PopupCharacter::GetTabNhiemVu() {
    return tabHolder->Get(TabNhiemVu::Row);
}

PopupBase* PopupCharacter::GetTabTinNhan() {
    return tabHolder->Get(TabTinNhan::Row);
}

void PopupCharacter::CloseTabNhiemVu() {
    tabHolder->Close(TabNhiemVu::Row);
}

void PopupCharacter::UpdateKickBoTrangBi() {
    if (TabNhanVat* tab = tabHolder->Find<TabNhanVat>()) {
        tab->UpdateKickBoTrangBi();
    }
}

void PopupCharacter::ShowChatRieng(const PlayerProperties& player) {
    Show();
    ShowTabTinNhan();
    // The cast gives null both when the tab is missing and when it is of another type, so one test
    // covers both cases.
    if (auto* messages = dynamic_cast<TabTinNhan*>(GetTabTinNhan())) {
        messages->AddTabProperty(player);
    }
}

void PopupCharacter::ShowChatRiengRank(const RankPB& rank) {
    Show();
    ShowTabTinNhan();
    if (auto* messages = dynamic_cast<TabTinNhan*>(GetTabTinNhan())) {
        messages->ChatFromRank(rank);
    }
}

void PopupCharacter::UpdateExp(const Struct_UpdateExp& exp) {
    _txtSucManh->SetText(UtilityCode::ParseNumberToString(exp.ExpMin));
}

void PopupCatalogue::ShowPopUpDeTu() {
    // The argument matches the window's Show overload for a tab.
    Open<PopupCharacter>(PopupCharacter::DiscipleTab);
}

void PopupCatalogue::ShowTabGiaToc() {
    Open<PopupCharacter>(PopupCharacter::GuildTab);
}

PopupBase* PopupCatalogue::CheckGiaTocPopup() {
    PopupCharacter* window = Find<PopupCharacter>();
    // The window has to be tested too: a tab stays open inside the closed window, so its own state
    // would not tell whether the player can see it.
    if (!window || !window->IsShown()) {
        return nullptr;
    }
    PopupBase* tab = window->FindTabGiaToc();
    return tab && tab->IsShown() ? tab : nullptr;
}

void PopupCatalogue::OpenPOpupToDoi() {
    // Two rows pick the tab first and then the page in that tab's own host.
    Open<PopupCharacter>(TabTinhNang::Row, TabTinhNang::PartyPage);
}

void PopupCatalogue::SenChatRieng(const PlayerProperties& player) {
    Open<PopupCharacter>(player);
}

void PopupCatalogue::SenChatRieng(const RankPB& rank) {
    // The argument type selects the chat: a RankPB leads to ShowChatRiengRank, a PlayerProperties
    // to ShowChatRieng.
    Open<PopupCharacter>(rank);
}

void PopupCatalogue::UpdateKickBoTrangBi() {
    // Find instead of Open, so news about the equipment set does not bring up the window.
    if (PopupCharacter* window = Find<PopupCharacter>()) {
        window->UpdateKickBoTrangBi();
    }
}

} // namespace solvarin

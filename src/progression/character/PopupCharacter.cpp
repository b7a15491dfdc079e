#include "progression/character/PopupCharacter.hpp"

#include "characters/model/PlayerProperties.hpp"
#include "core/text/NumberFormat.hpp"
#include "engine/tweens/Tweens.hpp"
#include "progression/character/TabNhanVat.hpp"
#include "progression/character/TabTinhNang.hpp"
#include "ui/chat/TabTinNhan.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/tutorial/TutorialController.hpp"
#include "world/GameManager.hpp"
#include "world/state/DisplaySettings.hpp"
#include "world/state/MissionState.hpp"

namespace solvarin {
namespace {

constexpr PopupRow CharacterTab{"TabNhanVat", "TabNhanVat"};
constexpr PopupRow DiscipleTab{"TabUeTho", "UI/Popup/PopupCharacter/TabUeTho/TabUeTho"};
constexpr PopupRow MissionsTab{"TabNhiemVu", "UI/Popup/PopupCharacter/TabTinhNang/NhiemVu/TabNhiemVu"};
constexpr PopupRow GuildTab{"TabGiaToc", "UI/Popup/PopupCharacter/TabTinhNang/GiaToc/TabGiaToc"};
constexpr PopupRow FeaturesTab{"TabTinhNang", "UI/Popup/PopupCharacter/TabTinhNang/TabTinhNang"};
constexpr PopupRow MessagesTab{"TabTinNhan", "UI/Popup/PopupCharacter/TabTinhNang/Chat/TinNhan"};

// The window grows from a point to a line to its full size, and shrinks back the same way.
constexpr Vec2 Point{0, 0.01f};
constexpr Vec2 Line{1, 0.01f};
constexpr Vec2 Full{1, 1};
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

    const auto opener = [this](const PopupRow& tab, std::optional<Enum_Step_Mission_1> step = {}) {
        return Callback<>(this, [this, tab, step] {
            tabHolder->Show(tab);
            if (step) {
                ReportVisit(*step);
            }
        });
    };
    tabHolder->SetTabs(
        ListTabBtn, {opener(CharacterTab), opener(DiscipleTab), opener(MissionsTab, Enum_Step_Mission_1::TAB_NHIEM_VU),
                     opener(GuildTab), opener(FeaturesTab, Enum_Step_Mission_1::TAB_TINH_NANG),
                     opener(MessagesTab, Enum_Step_Mission_1::TAB_TIN_NHAN)});

    ui.Hub().AddHandleLevelXpUI({this, &PopupCharacter::UpdateExp});
    GetTabNhanVat();
}

void PopupCharacter::Show() {
    if (_runningScale != Motion::None) {
        return;
    }
    SetMotion(Motion::Unfolding);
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
        uiManager->Popups().ClosePopUpCharacter();
    }
}

void PopupCharacter::Close() {
    if (_runningScale == Motion::Folding || !IsShown()) {
        return;
    }
    SetMotion(Motion::Folding);
    scalePopupTween.Kill();
    scalePopupTween = Tweens::Sequence(this)
                          .Append(Tweens::Scale(this, *_popup, Line, FoldStepSeconds))
                          .Append(Tweens::Scale(this, *_popup, Point, FoldStepSeconds))
                          .OnComplete({this, &PopupCharacter::OnFolded});
}

void PopupCharacter::SetMotion(Motion motion) {
    _runningScale = motion;
    // A tap on the squeezed window would hit a button that nobody can make out.
    Widget::Of(*_popup).SetPointerMode(motion == Motion::None ? PointerMode::Block : PointerMode::Ignore);
}

void PopupCharacter::OnFolded() {
    SetMotion(Motion::None);
    Game().Settings().SetToggleOpenMyStats(false);
    PopupBase::Close();
}

void PopupCharacter::ShowChatRieng(const PlayerProperties& player) {
    ShowTabTinNhan();
    if (TabTinNhan* messages = tabHolder->Get<TabTinNhan>(MessagesTab)) {
        messages->AddTabProperty(player);
    }
}

void PopupCharacter::ShowChatRiengRank(const RankPB& rank) {
    ShowTabTinNhan();
    if (TabTinNhan* messages = tabHolder->Get<TabTinNhan>(MessagesTab)) {
        messages->ChatFromRank(rank);
    }
}

TabNhanVat* PopupCharacter::GetTabNhanVat() {
    return tabHolder->Get<TabNhanVat>(CharacterTab);
}

PopupBase* PopupCharacter::GetTabUeTho() {
    return tabHolder->Get(DiscipleTab);
}

PopupBase* PopupCharacter::GetTabNhiemVu() {
    return tabHolder->Get(MissionsTab);
}

PopupBase* PopupCharacter::GetTabGiaToc() {
    return tabHolder->Get(GuildTab);
}

TabTinhNang* PopupCharacter::GetTabTinhNang() {
    return tabHolder->Get<TabTinhNang>(FeaturesTab);
}

PopupBase* PopupCharacter::GetTabTinNhan() {
    return tabHolder->Get(MessagesTab);
}

void PopupCharacter::CloseTabNhanVat() {
    tabHolder->Close(CharacterTab);
}

void PopupCharacter::CloseTabNhiemVu() {
    tabHolder->Close(MissionsTab);
}

void PopupCharacter::CloseTabGiaToc() {
    tabHolder->Close(GuildTab);
}

void PopupCharacter::CloseTabTinhNang() {
    tabHolder->Close(FeaturesTab);
}

void PopupCharacter::UpdateExp(const Struct_UpdateExp& exp) {
    _txtSucManh->SetText(UtilityCode::ParseNumberToString(exp.ExpMin));
}

} // namespace solvarin

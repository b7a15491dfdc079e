#include "ui/hud/controls/PanelBtnFunction.hpp"

#include "engine/tweens/Tweens.hpp"
#include "engine/widgets/Image.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"

namespace solvarin {
namespace {

using Opener = void (PopupCatalogue::*)();

/// In the order of the buttons.
constexpr Opener Openers[] = {
    &PopupCatalogue::ShowPopupCuongHoa,  &PopupCatalogue::ShowPopupShop,    &PopupCatalogue::ShowPopupSuKien,
    &PopupCatalogue::ShowPopupQuaTanThu, &PopupCatalogue::ShowPopupRanking, &PopupCatalogue::showPopupPhoBan,
    &PopupCatalogue::ShowPopUpCharacter, &PopupCatalogue::ShowPopUpDeTu,    &PopupCatalogue::ShowPopupKyGui,
    &PopupCatalogue::ShowPopupHuongDan,  &PopupCatalogue::ShowPopupBST,     &PopupCatalogue::ShowPopupGioiThieu,
};

// Counted from zero, this is the entry of ShowPopupQuaTanThu; it has to follow if the table's
// order changes.
constexpr std::size_t NewbiePackButton = 3;
constexpr std::size_t NewbiePacks = 5;

/// What stays in view of the upper row: the fold button.
constexpr float FoldedStrip = 60;
constexpr float SlideSeconds = 0.2f;

} // namespace

void PanelBtnFunction::Init() {
    btnClose->Clicked.Add(this, &PanelBtnFunction::OnClick_BtnClose);
    // The table sets the number of rounds, so the template needs at least twelve buttons.
    for (std::size_t i = 0; i < std::size(Openers); ++i) {
        listfuncButton[i].Clicked.Add(&uiManager->Popups(), Openers[i]);
    }
    uiManager->Hud().panelBtnFunction = this;
    // Listening comes before the request, so that the answer finds its handler.
    Listen(Game().Hub().NotifyInfoVIP, {this, &PanelBtnFunction::CheckTanThu});
    SendMsgUtils::VipData();
}

void PanelBtnFunction::CheckTanThu(const VipDataPB& vipDataPB) {
    // Once every pack is taken the button is gone for good; later news changes nothing.
    Button& newbiePacks = listfuncButton[NewbiePackButton];
    if (vipDataPB.listTanThus.size() != NewbiePacks || !newbiePacks.IsVisible()) {
        return;
    }
    newbiePacks.SetVisible(false);
    // The row has become shorter.
    SetFolded(_isFolded);
}

void PanelBtnFunction::SetFolded(bool folded) {
    _isFolded = folded;
    btnClose->Icon().GetNode().SetLocalRotation(folded ? 180 : 0);
    // An upper row 500 wide moves to x = 440 and leaves 60 in view; the lower row moves by its
    // whole width.
    Slide(*holderBtnRect, folded ? holderBtnRect->PreferredWidth() - FoldedStrip : 0);
    Slide(*holderBtnRect1, folded ? holderBtnRect1->PreferredWidth() : 0);
}

void PanelBtnFunction::Slide(Widget& row, float x) {
    // The menu can be pressed again in mid-slide. The old tween must end, or both would pull at
    // the row; the new one sets out from where the row is.
    Tweens::KillAll(&row);
    const Vec2 to{x, row.AnchoredPosition().y};
    Tweens::Property(this, row, &Widget::AnchoredPosition, &Widget::SetAnchoredPosition, to, SlideSeconds);
}

void FunctionButtonCheck::OnCreate() {
    Sibling = GetNode().SiblingIndex();
    if (const Node* row = GetNode().Parent()) {
        fakebtn = row->Find("fakebtn");
    }
}

void FunctionButtonCheck::OnParentChanged() {
    if (!fakebtn) {
        return;
    }
    const bool isHome = GetNode().Parent() == fakebtn->Parent();
    fakebtn->SetActive(!isHome);
    if (isHome) {
        fakebtn->SetAsLastSibling();
        GetNode().SetSiblingIndex(Sibling);
    } else {
        fakebtn->SetSiblingIndex(Sibling);
    }
}

} // namespace solvarin

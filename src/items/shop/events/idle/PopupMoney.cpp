#include "items/shop/events/idle/PopupMoney.hpp"

#include "ui/manager/HudLinks.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {
namespace {

/// The top-up tab in a template of the client's own.
constexpr PopupRow NapThePage{"TabNapThe", "UI/Popup/Money/NapThe", PopupLayer::Page};

} // namespace

void PopupMoney::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnCLose1->Clicked.Add(this, &PopupMoney::Close);
    btnClose2->Clicked.Add(this, &PopupMoney::Close);
    // The second and third buttons only close the top-up.
    tabContent->SetPages(*tabBar, {
                                      {"Nạp thẻ", NapThePage, {}, "@IconItem/IconItem/2"},
                                      {"Thẻ cào", {}, {}, "@IconItem/IconItem/30"},
                                      {"Ví điện tử", {}, {}, "@IconItem/IconItem/4"},
                                  });
}

void PopupMoney::OnOpen() {
    GetNode().SetLocalPosition({});
    uiManager->Hud().ShowPanelMoney(*this);
}

void PopupMoney::Show() {
    PopupBase::Show();
    tabContent->Open(0);
}

} // namespace solvarin

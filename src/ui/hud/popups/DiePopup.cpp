#include "ui/hud/popups/DiePopup.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/PopupRegistry.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/CurrentMap.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

constexpr int SecondsToHome = 30;

} // namespace

void DiePopup::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnDie->Clicked.Add(this, &DiePopup::ShowMore);
    btnWait->Clicked.Add(this, &DiePopup::Hide);
    btnRev->Clicked.Add(this, [] { SendMsgUtils::PlayerRevival(); });
    btnFreeRev->Clicked.Add(this, [] {
        CanvasNotice::Instance()->OpenLoadScene();
        SendMsgUtils::PlayerFreeRev();
    });
}

void DiePopup::Show() {
    uiManager->Screens().CloseAllPopup();
    PopupBase::Show();
    Hide();
    StopAllRoutines();
    txtTime->SetText("Về làng");
    if (Game().Map().TypeMapCurrent() != TypeBattle::DAI_CHIEN_GIA_TOC) {
        StartRoutine(CountDown());
    }
}

void DiePopup::ShowChoices(bool shown) {
    btnDie->SetVisible(!shown);
    btnFreeRev->SetVisible(shown);
    btnRev->SetVisible(shown);
    btnWait->SetVisible(shown);
}

Routine DiePopup::CountDown() {
    for (int seconds = SecondsToHome; seconds >= 0; --seconds) {
        txtTime->SetText(fmt::format("Về làng ({}s)", seconds));
        co_await WaitSeconds(1);
    }
    const TypeBattle type = Game().Map().TypeMapCurrent();
    if (type != TypeBattle::TIEU_DOI_CHIEN && type != TypeBattle::DOANH_TRAI_AC_MONG) {
        SendMsgUtils::PlayerFreeRev();
        Close();
    }
}

} // namespace solvarin

/*
 * Runs the popup of a fallen player, from the folded button to the choice of revival or the way
 * home. Show resets the state left by an earlier death and, outside one map type, starts a
 * countdown; OnFixedStep watches it and calls GoHome once when it ends.
 */
#include "ui/hud/popups/DiePopup.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/PopupRegistry.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/CurrentMap.hpp"

namespace solvarin {
namespace {

constexpr std::int64_t SecondsToHome = 30;
constexpr std::int64_t MsPerSecond = 1000;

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
    // Reset before the map check, because the map type that skips CountDown would otherwise keep
    // an earlier countdown going.
    timeToHome->Stop();
    isHomeDue = false;
    txtTime->SetText("Về làng");
    if (Game().Map().TypeMapCurrent() != TypeBattle::DAI_CHIEN_GIA_TOC) {
        CountDown();
    }
}

void DiePopup::ShowChoices(bool shown) {
    btnDie->SetVisible(!shown);
    btnFreeRev->SetVisible(shown);
    btnRev->SetVisible(shown);
    btnWait->SetVisible(shown);
}

void DiePopup::CountDown() {
    // Each second from 30 down to 0 is shown for a whole second.
    timeToHome->SetPattern("Về làng ({}s)");
    // (30 + 1) * 1000 - 1 = 30999 ms.
    timeToHome->Start((SecondsToHome + 1) * MsPerSecond - 1);
    isHomeDue = true;
}

void DiePopup::OnFixedStep() {
    // A stopped countdown may have nothing left either, so the flag tells a real end from an idle
    // one.
    if (isHomeDue && timeToHome->RemainingMs() == 0) {
        isHomeDue = false;
        GoHome();
    }
}

void DiePopup::GoHome() {
    const TypeBattle type = Game().Map().TypeMapCurrent();
    // In these two map types no request is sent and the popup stays open.
    if (type != TypeBattle::TIEU_DOI_CHIEN && type != TypeBattle::DOANH_TRAI_AC_MONG) {
        SendMsgUtils::PlayerFreeRev();
        Close();
    }
}

} // namespace solvarin

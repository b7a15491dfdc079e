#include "ui/manager/UiManager.hpp"

#include "combat/targeting/TargetControl.hpp"
#include "net/SendMsgUtils.hpp"
#include "startup/popups/PasswordPopups.hpp"
#include "ui/hud/HudCanvases.hpp"
#include "ui/hud/controls/ActionButtonManager.hpp"
#include "ui/manager/InvitationPrompts.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "world/GameManager.hpp"
#include "world/state/ProgressState.hpp"

namespace solvarin {
namespace {

constexpr std::size_t NewbiePacks = 5;

} // namespace

UiManager& Ui() {
    return Game().uiManager();
}

UiHub& UiManager::Hub() {
    return Part<UiHub>();
}

void UiManager::Init() {
    canvasInfo->GetComponent<PanelCanvasInfo>()->Init();
    panelCanvasInfoFreze->GetComponent<PanelCanvasInfoFreze>()->Init();
    SubscribeToWorld();
    Part<ActionButtonManager>().Init(*this);
    OpenFirstPopups();
    SendMsgUtils::FirstCallInfoNvAn();
}

void UiManager::SubscribeToWorld() {
    PopupCatalogue* popups = &Popups();
    const auto showItem = [popups](const EquipData* equip, ItemState state, std::int64_t id, std::int64_t count) {
        popups->ShowPopupShowInfoItem(equip, state, id, count);
    };
    // The interface's own parts answer these as long as the world lives, and end with it.
    Game().Hub().AddSubShowInfoItem({popups, showItem});
    Game().Hub().AddSub_MyPlayerRevival({popups, &PopupCatalogue::ClosePopupDie});
    Hub().AddHandleDie({popups, &PopupCatalogue::ShowPopupDie});
    Hub().AddHandleInviteToParty({&Prompts(), &InvitationPrompts::ShowPopupInviteToDoi});
    Hub().AddHandleShowNpcChat({popups, &PopupCatalogue::ShowNpcChat1});
    Hub().AddHandleOpenTrade({popups, &PopupCatalogue::ShowPopupTrade});
}

void UiManager::OpenFirstPopups() {
    const VipDataPB& vip = Game().Progress().MyVIP;
    if (vip.listTanThus.size() < NewbiePacks) {
        Popups().ShowPopupQuaTanThu(vip);
    }
    // The promotions greet the player; an events window that is still on its way opens on its first page.
    Popups().ShowPopupSieuKM();
    // The second password's question stands over the offers.
    if (_checkPassLv2) {
        Popups().ShowPopupSetMkLv2();
        if (SetPassLv2* popup = Popups().GetPopupSetMkLv2()) {
            popup->ShowPopupLuaChon();
        }
    }
}

const PlayerProperties* UiManager::GetInforTarget() const {
    return Game().Targeting().GetInfoTargetCurrent();
}

} // namespace solvarin

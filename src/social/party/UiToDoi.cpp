/*
 * Shows either the player's party or the list of open parties, and turns button taps into requests
 * to the server. Opening subscribes to the hubs, draws the party already known and then asks for a
 * fresh one; later reports pass through UpdateToDoiInfo, which sets the buttons and hands the
 * members to ReloadData, which in turn ends in CheckElement. The isMaster flag and the data list
 * are shared by these steps, so both must be set before the cards are rebuilt.
 */
#include "social/party/UiToDoi.hpp"

#include "core/PlayerEvents.hpp"
#include "core/catalogues/CharacterKinds.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/templates/Templates.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/SocialRecords.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/state/PartyState.hpp"

#include <array>
#include <set>

namespace solvarin {
namespace {

constexpr std::string_view AutoApproveKey = "tuDuyet";

/// The classes of the element lines, in their order.
constexpr std::array Elements{TypeClassCharacter::He_Phong, TypeClassCharacter::He_Loi, TypeClassCharacter::He_Thuy,
                              TypeClassCharacter::He_Hoa,   TypeClassCharacter::He_Tho, TypeClassCharacter::He_Tinh};
constexpr int PartySize = 6;

bool AsksEachTime() {
    return Service<Preferences>().GetInt(AutoApproveKey) == UiToDoi::AskEachTime;
}

} // namespace

void UiToDoi::Init(UiManager& ui) {
    PopupBase::Init(ui);
    // These three only send a request; the page itself changes when a party report or the disband
    // event arrives.
    btnGiaiTan->Clicked.Add(this, [] { SendMsgUtils::PlayerDisbandToDoi(); });
    btnRoiToDoi->Clicked.Add(this, [] { SendMsgUtils::PlayerExitToDoi(); });
    btnTaoToDoi->Clicked.Add(this, [] { SendMsgUtils::PlayerCreateToDoi(); });
    btnTimToDoi->Clicked.Add(this, &UiToDoi::OnClickTimToDoi);
    btnXemToDoi->Clicked.Add(this, &UiToDoi::OnClickXemToDoi);
    btnListReq->Clicked.Add(this, [this] { uiManager->Popups().ShowUiPartyReq(); });
    btnlockOff->Clicked.Add(this, [this] { OnChangevalue_ToggleLock(true); });
    btnlockOn->Clicked.Add(this, [this] { OnChangevalue_ToggleLock(false); });
    btnTuDuyetOff->Clicked.Add(this, [this] { OnClick_TuDuyet(true); });
    btnTuDuyetOn->Clicked.Add(this, [this] { OnClick_TuDuyet(false); });
}

void UiToDoi::OnOpen() {
    GetNode().SetLocalPosition({});
    Listen(Game().Hub().NotifyInfoParty, {this, &UiToDoi::UpdateToDoiInfo});
    Listen(uiManager->Hub().CallHandleUpdateInfoOtherToDoi, {this, &UiToDoi::UpdateInfoOtherToDoi});
    Listen(uiManager->Hub().CalleLockParty, {this, &UiToDoi::SetLockToDoi});
    Listen<ToDoiGiaiTanInfo>(PubSub::Scope(PlayerScope), {this, &UiToDoi::Disband});
    // Draws the known party at once instead of waiting for the answer to the request below. With
    // no party known, the page is left as it is until a report comes.
    if (const PartyInfo* party = Game().Party().GetPartyInfo()) {
        UpdateToDoiInfo(*party, Game().Me().IsMe(party->MasterId));
    }
    // Sent after the listeners are in place, so that the answer finds them. Dispose sends the
    // matching exit message.
    SendMsgUtils::GetInfoToDoi();
}

void UiToDoi::Dispose() {
    SendMsgUtils::ExitInfoToDoi();
}

void UiToDoi::UpdateToDoiInfo(const PartyInfo& party, bool master) {
    // Must come before ReloadData, which reads it to choose the popup that a card opens.
    isMaster = master;
    btnGiaiTan->SetVisible(master);
    btnListReq->SetVisible(master);
    // A leader gets the disband button instead of this one, and a player without a party gets
    // neither.
    btnRoiToDoi->SetVisible(!master && !party.Friends.empty());
    btnTuDuyetOff->SetVisible(master);
    isTuDuyet = !AsksEachTime();
    // The preference is the player's own and holds whenever it leads, so a member sees that it is on, and may turn it
    // off; only a leader can turn it on.
    btnTuDuyetOn->SetVisible(isTuDuyet);
    const bool inParty = !party.Friends.empty();
    btnlockOff->SetVisible(master && inParty);
    // The off button stays visible under a leader whether or not the party is locked; only this
    // one follows the lock.
    btnlockOn->SetVisible(master && inParty && party.Lock);
    btnTaoToDoi->SetVisible(!inParty);
    btnXemToDoi->SetVisible(inParty);
    if (inParty) {
        OnClickXemToDoi();
        // CheckElement reads this list, not ReloadData's argument, so it has to be replaced before
        // the cards are reloaded.
        data = party.Friends;
        ReloadData(data);
    } else {
        data.clear();
        ReloadData(data);
        // Besides switching the view, this asks the server for the open parties, so each report
        // without members sends that request again.
        OnClickTimToDoi();
    }
}

void UiToDoi::ReloadData(const std::vector<PartyInfoCharacter>& members) {
    // CheckElement only lights lines, so they are all dimmed first; otherwise the class of a
    // member who left would stay lit.
    for (Label* line : txtElementLine) {
        line->SetColor(lineOff);
    }
    for (ItemUIInfoSmall* card : itemUIInfoSmalls) {
        card->SetVisible(false);
    }
    // Members beyond the number of cards get no card, though CheckElement still counts their
    // class.
    for (std::size_t i = 0; i < members.size() && i < static_cast<std::size_t>(itemUIInfoSmalls.Count()); ++i) {
        const PartyInfoCharacter& member = members[i];
        // Stays empty for the player's own card, so that tapping it opens no menu about oneself.
        Callback<> tap;
        if (!member.IsLocalPlayer) {
            // The lambdas hold a copy of the member, because data may be replaced before the card
            // is tapped.
            tap =
                isMaster
                    ? Callback<>{this, [this, member] { uiManager->Popups().ShowPopupCommunicateParty_Master(member); }}
                    : Callback<>{this, [this, member] { uiManager->Popups().ShowPopupCommunicateParty(member); }};
        }
        itemUIInfoSmalls[static_cast<int>(i)].Setup(tap, member);
    }
    CheckElement();
}

void UiToDoi::CheckElement() {
    std::set<TypeClassCharacter> present;
    for (const PartyInfoCharacter& member : data) {
        if (member.PlayerIsOnline) {
            present.insert(member.PlayerClass);
        }
    }
    int lit = 0;
    for (std::size_t i = 0; i < Elements.size() && i < static_cast<std::size_t>(txtElementLine.Count()); ++i) {
        if (present.contains(Elements[i])) {
            txtElementLine[static_cast<int>(i)].SetColor(lineON);
            ++lit;
        }
    }
    txtToDoiCount->SetText(fmt::format("({}/{})", lit, PartySize));
}

void UiToDoi::Disband(const ToDoiGiaiTanInfo&) {
    btnTaoToDoi->SetVisible(true);
    btnXemToDoi->SetVisible(false);
    btnGiaiTan->SetVisible(false);
    btnRoiToDoi->SetVisible(false);
    btnListReq->SetVisible(false);
    btnlockOff->SetVisible(false);
    btnlockOn->SetVisible(false);
    // Emptied before ReloadData, which then hides every card, dims the lines and resets the count
    // to "(0/6)".
    data.clear();
    OnClickTimToDoi();
    ReloadData(data);
}

void UiToDoi::OnClickTimToDoi() {
    SendMsgUtils::PlayerGetInfoTargetToDoi("");
    toDoiPlayerScoll->SetActive(false);
    _timToDoiScoll->SetActive(true);
}

void UiToDoi::OnClickXemToDoi() {
    toDoiPlayerScoll->SetActive(true);
    _timToDoiScoll->SetActive(false);
}

void UiToDoi::UpdateInfoOtherToDoi(const ListToDoiShortPB& list) {
    // Rows are only added. After a list of 8, a list of 3 fills the first three and hides the
    // other five.
    while (itemToDois.size() < list.listDatas.size()) {
        itemToDois.emplace_back(&Templates::Instantiate<ItemToDoi>(ItemToDoi::TemplatePath, &*_holderItemToDoi));
    }
    for (std::size_t i = 0; i < itemToDois.size(); ++i) {
        itemToDois[i]->SetVisible(i < list.listDatas.size());
        if (i < list.listDatas.size()) {
            itemToDois[i]->Setup(list.listDatas[i]);
        }
    }
    txtNoParty->SetActive(list.listDatas.empty());
}

void UiToDoi::SetLockToDoi(const PBBool& pb) {
    btnlockOn->SetVisible(pb.Value);
}

void UiToDoi::OnChangevalue_ToggleLock(bool lock) {
    SendMsgUtils::PlayerLockToDoi(lock);
    // Shown at once, without waiting for the server; a later lock report goes through SetLockToDoi
    // and overrides it.
    btnlockOn->SetVisible(lock);
}

void UiToDoi::OnClick_TuDuyet(bool on) {
    isTuDuyet = on;
    btnTuDuyetOn->SetVisible(on);
    // The choice is only stored in the preferences, nothing is sent from here. AsksEachTime reads
    // it back at the next party report.
    Service<Preferences>().SetInt(AutoApproveKey, on ? 2 : AskEachTime);
}

} // namespace solvarin

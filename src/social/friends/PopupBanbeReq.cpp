/*
 * Shows pending requests in one popup that serves friend invitations, guild applications and party
 * applications. Each Show method opens the popup for its kind with two answer callbacks,
 * subscribes to that kind's list event and then asks the server for the list. The reply lands in
 * LoadDataFriend, GetCellView hands a player and both callbacks to each row, and a tap runs the
 * answer and removes the row locally without waiting for a result.
 */
#include "social/friends/PopupBanbeReq.hpp"

#include "net/SendMsgUtils.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"

namespace solvarin {

void FriendUiReqItem::OnCreate() {
    btnAccecp->Clicked.Add(this, [this] { Answered(actionAccecp); });
    btnCanel->Clicked.Add(this, [this] { Answered(actionCanel); });
}

void FriendUiReqItem::LoadData(const InfoCharacterPB& player, int rowIndex, std::function<void()> remove, Answer accept,
                               Answer deny) {
    id = player.playerId;
    index = rowIndex;
    ActionRemove = std::move(remove);
    actionAccecp = std::move(accept);
    actionCanel = std::move(deny);
    Show(player, {NameLine(player.Name), GuildLine(player.guildName), LevelLine(player.Level, "")});
}

void FriendUiReqItem::Answered(const Answer& answer) {
    // The answer runs before the removal, because the reload may put another player's id into this
    // row.
    if (answer) {
        answer(id);
    }
    Onclick_remove();
}

void FriendUiReqItem::Onclick_remove() {
    // The removal reloads the list, which may fill this row again: it runs from a copy.
    if (const std::function<void()> remove = ActionRemove) {
        remove();
    }
}

void PopupBanbeReq::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, [this] { uiManager->Popups().CloseUiBanBeReq(); });
    btnClose2->Clicked.Add(this, [this] { uiManager->Popups().CloseUiBanBeReq(); });
    _scroller->Bind<FriendUiReqItem>(this, &PopupBanbeReq::GetCellView);
}

void PopupBanbeReq::ShowBanBeReq(Answer accept, Answer deny) {
    // Open must come before Listen, since its Close would end the new subscription; the request
    // goes last so that its reply finds a listener.
    Open(FriendInvites, std::move(accept), std::move(deny));
    Listen(Game().Hub().CallSub_UpdateListFriendsRequest, {this, &PopupBanbeReq::LoadDataFriend});
    SendMsgUtils::GetListInviteFriend();
}

void PopupBanbeReq::ShowGiaTocMemberReq(Answer accept, Answer deny) {
    Open(GuildApplicants, std::move(accept), std::move(deny));
    Listen(Game().Hub().CallSub_ShowDanhSachThanhVienXinVaoGiaToc, {this, &PopupBanbeReq::LoadDataFriend});
    SendMsgUtils::ListGuildMemberWait();
}

void PopupBanbeReq::ShowPartyMemberReq(Answer accept, Answer deny) {
    Open(PartyApplicants, std::move(accept), std::move(deny));
    Listen(uiManager->Hub().CallPartyReq, {this, &PopupBanbeReq::LoadDataFriend});
    SendMsgUtils::PlayerGetAllDonXin();
}

void PopupBanbeReq::Open(TypeUI kind, Answer accept, Answer deny) {
    // Another kind's list must not reach this one: the earlier subscription ends first.
    Close();
    typeUI = kind;
    GetNode().SetLocalPosition({});
    Show();
    static constexpr std::string_view Titles[] = {"Lời mời kết bạn", "Xin vào Bang Hội", "Xin vào tổ đội"};
    // Kinds count from 1 and titles from 0, so GuildApplicants (2) takes Titles[1]; the titles
    // must keep the order of TypeUI.
    txtTitle->SetText(Titles[kind - FriendInvites]);
    actionAccecp = std::move(accept);
    actionCanel = std::move(deny);
    // Rows of the previous kind go at once, or they would stand under the new title until the new
    // list arrives.
    _dataPlayer.clear();
    _scroller->Reload(0);
}

void PopupBanbeReq::Dispose() {
    _dataPlayer.clear();
    _scroller->Reload(0);
}

void PopupBanbeReq::LoadDataFriend(const ListCharacterPB& list) {
    _dataPlayer = list.Friends;
    _scroller->Reload(GetNumberOfCells());
}

void PopupBanbeReq::RemovePlayer(int index) {
    if (index >= 0 && index < std::ssize(_dataPlayer)) {
        _dataPlayer.erase(_dataPlayer.begin() + index);
        _scroller->Reload(GetNumberOfCells(), ListView::Scroll::Keep);
    }
}

void PopupBanbeReq::GetCellView(FriendUiReqItem& row, int index) {
    row.GetNode().SetName(fmt::format("Cell {}", index));
    // The captured index is a position in _dataPlayer, so it is good only until the list changes:
    // after row 0 of three goes, the former row 1 needs index 0, which the reload in RemovePlayer
    // gives it.
    row.LoadData(_dataPlayer.at(index), index, [this, index] { RemovePlayer(index); }, actionAccecp, actionCanel);
}

void PopupCatalogue::ShowUiBanBeReq() {
    Get<PopupBanbeReq>()->ShowBanBeReq(SendMsgUtils::AcceptInviteFriend, SendMsgUtils::RemoveInviteFriend);
}

void PopupCatalogue::ShowUiGiaTocReq() {
    Get<PopupBanbeReq>()->ShowGiaTocMemberReq(SendMsgUtils::MasterAcceptJoinGuild, SendMsgUtils::MasterDenyJoinGuild);
}

void PopupCatalogue::ShowUiPartyReq() {
    Get<PopupBanbeReq>()->ShowPartyMemberReq(SendMsgUtils::PlayerDuyetDonXinToDoi, SendMsgUtils::PlayerDenyDonXin);
}

} // namespace solvarin

/*
 * Runs the friend and enemy lists as two modes of one page, and fills the two-player cells that
 * the guild member page uses too. Show and ShowKeThu both go through Open, which drops the other
 * mode's subscriptions and rows; they then subscribe and request their list. The event handlers
 * change _dataPlayer and call Reload, after which GetCellView gives a cell its pair of players.
 */
#include "social/friends/UiBanBe.hpp"

#include "core/catalogues/CharacterKinds.hpp"
#include "core/text/NumberFormat.hpp"
#include "engine/text/Markup.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {
namespace {

std::string_view PositionName(std::int32_t position) {
    switch (static_cast<ChucVuGiaToc>(position)) {
        case ChucVuGiaToc::BANG_CHU:
            return "Bang Chủ";
        case ChucVuGiaToc::PHO_BANG:
            return "Bang Phó";
        case ChucVuGiaToc::MEMBER:
            return "Thành Viên";
        case ChucVuGiaToc::TRUONG_LAO:
            return "Trưởng lão";
    }
    // Reached when the number matches no enumerator, since the cast accepts whatever value the
    // record carries.
    return "";
}

} // namespace

void FriendUiItem::LoadData(const std::vector<InfoCharacterPB>& rows, std::size_t firstIndex, UiManager& ui) {
    for (int slot = 0; slot < friendObj.Count(); ++slot) {
        PlayerCard& card = friendObj[slot];
        // With five players the third cell starts at 4: its first slot shows player 4, its second
        // (5) is past the end and hides.
        if (firstIndex + slot >= rows.size()) {
            card.Hide();
            continue;
        }
        const InfoCharacterPB& player = rows[firstIndex + slot];
        card.Show(player, PlayerCard::FriendLines(player));
        // The player is captured by value, because the rows can be refilled or cleared while the
        // card can still be tapped; ui is held by reference and must outlive the card.
        card.SetAction({this, [&ui, player] { ui.Popups().ShowPopupCommunicateFriend(player); }});
    }
}

void FriendUiItem::LoadDataGiaToc(const std::vector<InfoCharacterPB>& rows, std::size_t firstIndex, UiManager& ui,
                                  ChucVuGiaToc mine) {
    for (int slot = 0; slot < friendObj.Count(); ++slot) {
        PlayerCard& card = friendObj[slot];
        if (firstIndex + slot >= rows.size()) {
            card.Hide();
            continue;
        }
        const InfoCharacterPB& member = rows[firstIndex + slot];
        // For guild members Value1 carries the position and Value2 the contribution.
        card.Show(
            member,
            {Markup::Format("{} : <color=$partyName>{} </color>", PositionName(member.Value1), member.Name),
             Markup::Format("Cống hiến: <color=$partyGuild>{} </color>", UtilityCode::FormatNumber(member.Value2)),
             PlayerCard::LevelLine(member.Level)});
        if (Game().Me().IsMe(member.playerId)) {
            // An empty action replaces the one that the card may hold from showing another member
            // before.
            card.SetAction({});
        } else {
            card.SetAction({this, [&ui, member, mine] {
                                ui.Popups().ShowCommunicateGiaToc(member, mine,
                                                                  static_cast<ChucVuGiaToc>(member.Value1));
                            }});
        }
    }
}

void UiBanBe::Init(UiManager& ui) {
    PopupBase::Init(ui);
    BtnFriendReq->Clicked.Add(this, [this] { uiManager->Popups().ShowUiBanBeReq(); });
    _scroller->Bind<FriendUiItem>(this, &UiBanBe::GetCellView);
}

void UiBanBe::Show() {
    Open(true);
    // The first event brings the whole list; the other two then keep it current one player at a
    // time, without a new request.
    Listen(Game().Hub().CallSub_UpdateListFriends, {this, &UiBanBe::LoadDataFriend});
    Listen(Game().Hub().CallSub_AddFriend, {this, &UiBanBe::AddPlayer});
    Listen(Game().Hub().CallSub_RemoveFriend, {this, &UiBanBe::RemovePlayer});
    SendMsgUtils::GetListFriend();
}

void UiBanBe::ShowKeThu() {
    Open(false);
    Listen(Game().Hub().CallSub_UpdateListPker, {this, &UiBanBe::LoadDataKeThu});
    SendMsgUtils::GetListKeThu();
}

void UiBanBe::Open(bool friends) {
    // The other mode's subscriptions end before this mode asks for its list.
    Close();
    IsFriend = friends;
    GetNode().SetLocalPosition({});
    PopupBase::Show();
    txtTitle->SetText(friends ? "Danh sách bạn bè" : "Danh sách kẻ thù");
    BtnFriendReq->SetVisible(friends);
    // The badge stays hidden until LoadDataFriend finds a positive numberInvite; the enemy mode
    // has no step that shows it.
    txtFriendReq->GetNode().Parent()->SetActive(false);
    _dataPlayer.clear();
    Reload();
}

void UiBanBe::Dispose() {
    _dataPlayer.clear();
    Reload();
}

void UiBanBe::LoadDataFriend(const MyFriendPB& pb) {
    myFriendPB = pb;
    txtFriendReq->GetNode().Parent()->SetActive(pb.numberInvite > 0);
    txtFriendReq->SetText(std::to_string(pb.numberInvite));
    _dataPlayer = pb.Friends;
    Reload();
}

void UiBanBe::LoadDataKeThu(const ListCharacterPB& list) {
    _dataPlayer = list.Friends;
    Reload();
}

void UiBanBe::AddPlayer(const InfoCharacterPB& player) {
    _dataPlayer.push_back(player);
    Reload();
}

void UiBanBe::RemovePlayer(std::int64_t id) {
    // An id that is not in the list changes nothing and skips the reload.
    const auto found = std::ranges::find(_dataPlayer, id, &InfoCharacterPB::playerId);
    if (found != _dataPlayer.end()) {
        _dataPlayer.erase(found);
        Reload();
    }
}

void UiBanBe::Reload() {
    _scroller->Reload(GetNumberOfCells(), ListView::Scroll::Keep);
}

void UiBanBe::GetCellView(FriendUiItem& cell, int index) {
    // Each cell takes two players, so cell 2 starts at player 4.
    const std::size_t first = static_cast<std::size_t>(index) * numberOfCellsPerRow;
    cell.GetNode().SetName(fmt::format("Cell {} to {}", first, first + 1));
    cell.LoadData(_dataPlayer, first, *uiManager);
}

} // namespace solvarin

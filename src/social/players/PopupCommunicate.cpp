/*
 * Fills a small menu about one other player and turns its button presses into requests. The ways
 * in that have a player to show call Open, which resets the menu and shows the buttons of a
 * context, and then a LoadData overload, which sets `id` and the header. That order matters,
 * because Open closes the menu first and the close resets `id`. Run later works from `id`, or for
 * the two chats from the record stored while loading. The catalogue functions at the end only pass
 * their arguments on to these ways in.
 */
#include "social/players/PopupCommunicate.hpp"

#include "combat/targeting/TargetControl.hpp"
#include "core/catalogues/GameTables.hpp"
#include "core/items/Icons.hpp"
#include "core/text/NumberFormat.hpp"
#include "engine/widgets/Widget.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/SocialRecords.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/model/PartyInfo.hpp"

namespace solvarin {
namespace {

std::string GuildOrUnknown(std::string_view guild) {
    return guild.empty() ? "???" : std::string(guild);
}

} // namespace

void PopupCommunicate::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, [this] { uiManager->Popups().ClosePopupCommunicate(); });
    // A button's place in the list is the number of its action, so a change of order in either the
    // list or the enum changes what the buttons do. The loop stops at the shorter of the two.
    for (int index = 0; index < listActionBtn.Count() && index < CommunicateActionCount; ++index) {
        // The action reads `id` before the close sets it back to -1.
        listActionBtn[index].Clicked.Add(this, [this, index] { Run(static_cast<CommunicateAction>(index)); });
        listActionBtn[index].Clicked.Add(this, [this] { uiManager->Popups().ClosePopupCommunicate(); });
    }
}

void PopupCommunicate::Show() {
    // Returning before Open leaves a menu that is already up as it was.
    const PlayerProperties* target = uiManager->GetInforTarget();
    if (!target) {
        return;
    }
    Open(CommunicateContext::Map);
    LoadData(target);
}

void PopupCommunicate::ShowInFriend(const InfoCharacterPB& player) {
    Open(CommunicateContext::Friend);
    LoadData(player);
}

void PopupCommunicate::ShowInPartyMember(const PartyInfoCharacter& member) {
    Open(CommunicateContext::PartyMember);
    LoadData(member);
}

// Takes the same record as the plain party menu; only the context differs, and with it the set of
// buttons.
void PopupCommunicate::ShowPartyMember_Master(const PartyInfoCharacter& member) {
    Open(CommunicateContext::PartyMaster);
    LoadData(member);
}

void PopupCommunicate::ShowGuildMemberContact(const InfoCharacterPB& member, ChucVuGiaToc my, ChucVuGiaToc target) {
    Open(GuildContext(my, target));
    LoadData(member);
}

void PopupCommunicate::ShowInfoRank(const RankPB& row) {
    Open(CommunicateContext::Rank);
    LoadData(row);
}

void PopupCommunicate::Open(CommunicateContext context) {
    // A menu open in another context shows only the new one's actions.
    Close();
    _context = context;
    PopupBase::Show();
    SetActiveBtn(ActionsOf(context));
    GetNode().SetLocalPosition({});
    // Comes after SetActiveBtn, since the buttons shown decide the layout.
    RefourceLayout();
}

// Only shows buttons and hides none: that is left to Dispose. Two calls without a close in between
// would leave both sets visible.
void PopupCommunicate::SetActiveBtn(std::span<const CommunicateAction> actions) {
    for (const CommunicateAction action : actions) {
        // An action numbered past the last bound button is skipped.
        if (const auto index = static_cast<int>(action); index < listActionBtn.Count()) {
            listActionBtn[index].SetVisible(true);
        }
    }
}

void PopupCommunicate::RefourceLayout() {
    Widget::Of(GetNode()).LayoutNow();
}

void PopupCommunicate::Describe(std::int64_t playerId, std::string_view name, std::int64_t level,
                                std::string_view guild, std::int32_t character, std::int64_t skin) {
    // Starting from a blank record keeps fields that have no parameter here from carrying over
    // from the player shown before.
    currentPlayerProperties = {};
    currentPlayerProperties.PlayerID = playerId;
    currentPlayerProperties.PlayerName = name;
    currentPlayerProperties.PlayerLevel = level;
    currentPlayerProperties.GuildName = guild;
    currentPlayerProperties.TypeCharacter = static_cast<TypeCharacter>(character);
    currentPlayerProperties.SkinID = skin;
    id = playerId;
    icon->SetSprite(UtilityCode::GetIconCharacter(character));
    txtName->SetPlainText(name);
    txtGiaToc->SetPlainText(GuildOrUnknown(guild));
    txtLevel->SetPlainText(UtilityCode::LevelTitle(level));
}

void PopupCommunicate::LoadData(const PlayerProperties* player) {
    if (!player) {
        return;
    }
    Describe(player->PlayerID, player->PlayerName, player->PlayerLevel, player->GuildName,
             static_cast<std::int32_t>(player->TypeCharacter), player->SkinID);
    // Must follow Describe, which assigns a fresh record and would wipe out a clone made earlier.
    currentPlayerProperties.Clone(*player);
}

void PopupCommunicate::LoadData(const InfoCharacterPB& player) {
    Describe(player.playerId, player.Name, player.Level, player.guildName, player.Character, player.skinId);
}

void PopupCommunicate::LoadData(const PartyInfoCharacter& member) {
    Describe(member.PlayerId, member.PlayerName, member.PlayerLevel, member.GuildName, member.PlayerCharacter,
             member.PlayerSkinId);
}

// Keeps the row itself and does not touch `currentPlayerProperties`. A chat from a ranking
// therefore goes through RankPrivateChat, which reads `_rankPB`; PrivateChat would still carry the
// player described before.
void PopupCommunicate::LoadData(const RankPB& row) {
    _rankPB = row;
    id = row.playerId;
    icon->SetSprite(UtilityCode::GetIconCharacter(row.Avatar));
    txtName->SetPlainText(row.Name);
    txtGiaToc->SetPlainText(GuildOrUnknown(row.subName));
    // The line that holds a level title in the other menus holds the row's ranked value here.
    txtLevel->SetPlainText(UtilityCode::FormatNumberSucManh(row.Value));
}

// Requests need only `id`, while each chat action takes a whole record. There is no default case,
// so a new action does nothing until it gets its own.
void PopupCommunicate::Run(CommunicateAction action) {
    switch (action) {
        case CommunicateAction::ViewInfo:
            return SendMsgUtils::GetInfoOtherPlayer(id);
        case CommunicateAction::PrivateChat:
            return uiManager->Popups().SenChatRieng(currentPlayerProperties);
        case CommunicateAction::Trade:
            return SendMsgUtils::AskTradeItem(id);
        case CommunicateAction::Duel:
            return SendMsgUtils::SendPk(0, id);
        case CommunicateAction::AddFriend:
            return SendMsgUtils::InviteAddFriend(id);
        case CommunicateAction::InviteToParty:
            return SendMsgUtils::InviteToDoi(id);
        case CommunicateAction::RemoveFriend:
            return SendMsgUtils::RemoveFriend(id);
        case CommunicateAction::KickFromParty:
            return SendMsgUtils::KickPlayerToDoi(id);
        case CommunicateAction::InviteToGuild:
            return SendMsgUtils::MasterInviteGuildMember(id);
        case CommunicateAction::KickFromGuild:
            return SendMsgUtils::KickGuildMember(id);
        case CommunicateAction::ChangeGuildPosition:
            return uiManager->Popups().ShowPopupDoiChuc(id);
        case CommunicateAction::ApplyToParty:
            return SendMsgUtils::PlayerXinVaoToDoi(id);
        case CommunicateAction::AskToJoinGuild:
            return SendMsgUtils::PlayerJoinGuildByPlayerId(id);
        case CommunicateAction::RankPrivateChat:
            return uiManager->Popups().SenChatRieng(_rankPB);
    }
}

// Goes through the whole list, not just the buttons that have an action, so that the next Open
// starts with none visible. The stored records stay until the next load overwrites them.
void PopupCommunicate::Dispose() {
    id = -1;
    for (int index = 0; index < listActionBtn.Count(); ++index) {
        listActionBtn[index].SetVisible(false);
    }
}

void PopupCatalogue::ShowPopupCommunicateRank(const RankPB& row) {
    Get<PopupCommunicate>()->ShowInfoRank(row);
}

void PopupCatalogue::ShowPopupCommunicateFriend(const InfoCharacterPB& player) {
    Get<PopupCommunicate>()->ShowInFriend(player);
}

void PopupCatalogue::ShowPopupCommunicateParty(const PartyInfoCharacter& member) {
    Get<PopupCommunicate>()->ShowInPartyMember(member);
}

void PopupCatalogue::ShowPopupCommunicateParty_Master(const PartyInfoCharacter& member) {
    Get<PopupCommunicate>()->ShowPartyMember_Master(member);
}

// The order of the ranks, the viewer's and then the member's, has to hold all the way to
// GuildContext.
void PopupCatalogue::ShowCommunicateGiaToc(const InfoCharacterPB& member, ChucVuGiaToc mine, ChucVuGiaToc target) {
    Get<PopupCommunicate>()->ShowGuildMemberContact(member, mine, target);
}

} // namespace solvarin

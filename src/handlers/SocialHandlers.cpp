/*
 * Routes server messages about missions, friends, parties, guilds and chat. Handlers hand records
 * to the mission, party, guild, chat and looks states, or to the game and UI hubs where a list
 * only has to be shown. The registration functions decide whether an empty message is dropped,
 * treated as a default record or passed on as absent. Most news is applied at once, even during a
 * map join. The exceptions are the two handlers that write guild data to the characters' looks,
 * which go through AfterJoin.
 */
#include "core/PlayerEvents.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "handlers/GameSocketHandler.hpp"
#include "handlers/WorldHandlerTable.hpp"
#include "protocol/records/MissionRecords.hpp"
#include "protocol/records/SocialRecords.hpp"
#include "ui/manager/InvitationPrompts.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/state/CharacterLooks.hpp"
#include "world/state/ChatSystem.hpp"
#include "world/state/GuildState.hpp"
#include "world/state/MissionState.hpp"
#include "world/state/PartyState.hpp"

namespace solvarin::GameSocketHandler {
namespace {

using namespace CMDClient;

void MissionData(const MissionDataPB& pb) {
    Game().Missions().UpdateMissionData(pb);
}

// The record holds two ints, while the daily version below carries just one. The two message
// families look alike but aren't interchangeable.
void UpdateMissionChild(const PBIntInt& pb) {
    Game().Missions().UpdateChildMissionData(pb);
}

void MissionDailyData(const MissionDailyDataPB& pb) {
    Game().Missions().UpdateMissionDataDaily(pb);
}

void UpdateMissionChildDaily(const PBInt& pb) {
    Game().Missions().UpdateChildMissionDailyData(pb);
}

void MissionHiddenData(const MissionDataPB& pb) {
    Game().Missions().UpdateMissionHiddenData(pb);
}

void UpdateMissionHiddenChild(const PBIntInt& pb) {
    Game().Missions().UpdateChildMissionHiddenData(pb);
}

void UpdateSLNvAnDaHoanThanh(const PBInt& pb) {
    Game().Missions().UpdateSLNvAn(pb);
}

// Everything here accepts a default record: an empty mission list or a progress of 0 is a valid
// state that the mission state must hear about.
void RegisterMissions(WorldHandlerTable& table) {
    table.OnOrDefault(MISSION_DATA, MissionData);
    table.OnOrDefault(MISSION_UPDATE_CHILD, UpdateMissionChild);
    table.OnOrDefault(MISSION_DAILY_PLAYER, MissionDailyData);
    table.OnOrDefault(MISSION_DAILY_UPDATE, UpdateMissionChildDaily);
    table.OnOrDefault(MISSION_HIDDEN_DATA, MissionHiddenData);
    table.OnOrDefault(MISSION_HIDDEN_UPDATE_CHILD, UpdateMissionHiddenChild);
    table.OnOrDefault(MISSION_HIDDEN_NUMBER_SUCCESS, UpdateSLNvAnDaHoanThanh);
}

void ListFriend(const MyFriendPB& pb) {
    Game().Hub().CallSub_UpdateListFriends(pb);
}

void AddFriend(const InfoCharacterPB& pb) {
    Game().Hub().CallSub_AddFriend(pb);
}

void RemoveFriend(const PBLong& pb) {
    Game().Hub().CallSub_RemoveFriend(pb.Value);
}

void ListInviteFriend(const ListCharacterPB& pb) {
    Game().Hub().CallSub_UpdateListFriendsRequest(pb);
}

void ListKeThu(const ListCharacterPB& pb) {
    Game().Hub().CallSub_UpdateListPker(pb);
}

// Lists use OnOrDefault, so an empty friend list still replaces what is shown. Adding and removing
// use On, since a default record would name a character with id 0.
void RegisterFriends(WorldHandlerTable& table) {
    table.OnOrDefault(FRIEND_LIST, ListFriend);
    table.On(ADD_FRIEND, AddFriend);
    table.On(REMOVE_FRIEND, RemoveFriend);
    table.OnOrDefault(LIST_INVITE_FRIEND, ListInviteFriend);
    table.OnOrDefault(LIST_KE_THU, ListKeThu);
    table.Note(REMOVE_KE_THU, "Xóa kẻ thù");
    table.Ignore(ADD_KE_THU);
}

// Takes a pointer, unlike its neighbours, because it is registered with OnOptional. The pointer is
// passed on as it is, so the party state decides what an absent record means.
void InfoParty(const ToDoiInfoPB* pb) {
    Game().Party().CallSub_InfoParty(pb);
}

// Invitations go through the game's hub, while applications from other players, handled further
// down, open a prompt directly.
void InviteJoinParty(const PBLongString& pb) {
    Game().Hub().CallSub_InviteToParty(pb.Key, pb.Value);
}

void AddPlayerParty(const InfoCharacterPB& pb) {
    Game().Party().CallSub_AddPlayerParty(pb);
}

void RemovePlayerParty(const PBLong& pb) {
    Log::Info("xóa nguời chơi khỏi tổ đội {}", pb.Value);
    Game().Party().CallSub_RemovePlayerParty(pb.Value);
}

void DisbandParty() {
    Log::Info("tổ đội disband");
    Game().Party().CallSub_DisbandParty();
}

void InfoOtherToDoi(const ListToDoiShortPB& pb) {
    Ui().Hub().CallHandleUpdateInfoOtherToDoi(pb);
}

void PlayerNhanDonXinToDoi(const PBLongString& pb) {
    Ui().Prompts().ShowPartyApplication(pb.Key, pb.Value);
}

void PlayerInfoAllDonXin(const ListCharacterPB& pb) {
    Ui().Hub().CallPartyReq(pb);
}

void InfoLockToDoi(const PBBool& pb) {
    Ui().Hub().CalleLockParty(pb);
}

// Three kinds of empty message meet here. Party info may be absent and is still passed on,
// disbanding has no record at all, and the lists and the lock flag fall back to defaults, so a
// lock value of false arrives too.
void RegisterParty(WorldHandlerTable& table) {
    table.OnOptional(INFO_TO_DOI, InfoParty);
    table.On(INVITE_TO_DOI, InviteJoinParty);
    table.On(PLAYER_JOIN_TO_DOI, AddPlayerParty);
    table.On(REMOVE_PLAYER_TO_DOI, RemovePlayerParty);
    table.OnAny(DISBAN_TO_DOI, DisbandParty);
    table.OnOrDefault(INFO_OTHER_TO_DOI, InfoOtherToDoi);
    table.On(PLAYER_XIN_JOIN_TO_DOI, PlayerNhanDonXinToDoi);
    table.OnOrDefault(PLAYER_GET_DON_XIN_TO_DOI, PlayerInfoAllDonXin);
    table.OnOrDefault(LOCK_TO_DOI, InfoLockToDoi);
}

void GuildInfo(const GuildInfoPBResponse& pb) {
    Game().Guild().CallSub_ShowGuildInfo(pb);
}

// The guild state is cleared first, so that nothing refreshed by the later steps still sees the
// old guild.
void ExitGuild() {
    Game().Guild().CallSub_ExitGuild();
    // The character popup is closed only if the guild popup check says so; any other open popup
    // stays.
    if (Ui().Popups().CheckGiaTocPopup()) {
        Ui().Popups().ClosePopUpCharacter();
    }
    CanvasNotice::Instance()->ShowTextThongBao("Bạn đã rời khỏi Bang Hội hiện tại!");
}

// Kept as a named function so that GuildDisband can delay this part alone.
void ClearNamePlates(const PBString& guildName) {
    Game().Looks().Checkkk(guildName.Value);
}

// Split in two on purpose. The name plates belong to units on the map, so during a join that step
// is postponed with its own copy of the name. Leaving the guild and the notice don't depend on the
// map and happen at once. Wrapping the whole handler at registration would delay all three.
void GuildDisband(const PBString& name) {
    AfterJoin(ClearNamePlates)(name);
    Game().Guild().CallSub_ExitGuild();
    CanvasNotice::Instance()->ShowTextNotice("Giải tán bang hội");
}

void GuildUpLevel(const PBIntIntLong& pb) {
    Game().Guild().CallSub_GuildUpLevel(pb);
}

void OpenNewTechGuild(const PBIntInt& pb) {
    Game().Guild().CallSub_OpenNewTechGuild(pb);
}

void UpgradeTech(const PBIntInt& pb) {
    Game().Guild().CallSub_UpgradeTech(pb);
}

void UpdateGuildGold(const PBLong& pb) {
    Game().Guild().CallSub_UpdateGuildGold(pb.Value);
}

void EditGuildName(const PBString& pb) {
    Game().Guild().CallSub_EditGuildName(pb.Value);
}

void EditGuildSlogan(const PBString& pb) {
    Game().Guild().CallSub_EditGuildSlogan(pb.Value);
}

void UpdateMemberWaitCount(const PBInt& pb) {
    Game().Guild().updateNumberWait(pb.Value);
}

void UpdateGuildId(const UpdateGuildIdPB& pb) {
    Game().Looks().UpdateGuildId(pb);
}

// The key and text go to a prompt; nothing in the guild state changes until the player answers and
// the server sends further news.
void MasterInviteMember(const PBIntString& pb) {
    Log::Info("nhận được lời mời tham gia bang hội - show message ra cho người chơi");
    Ui().Prompts().ShowPopupInviteBangHoi(pb.Key, pb.Value);
}

void ChangePermissionGuild(const PBIntLong& pb) {
    Log::Info("đổi thông tin quyền của thành viên");
    Ui().Hub().CallUpdateChucvugiatoc(pb);
}

// Gold, slogan and the number waiting accept defaults, because 0 gold, an empty slogan and nobody
// waiting are real values. The guild's name and its upgrades need a record.
void RegisterGuild(WorldHandlerTable& table) {
    table.On(GUILD_INFO, GuildInfo);
    table.OnAny(EXIT_GUILD, ExitGuild);
    table.On(GUILD_DISBAND, GuildDisband);
    table.On(GUILD_UP_LEVEL, GuildUpLevel);
    table.On(OPEN_NEW_TECH, OpenNewTechGuild);
    table.On(GUILD_TECH_UP_LEVEL, UpgradeTech);
    table.OnOrDefault(UPGRADE_GUILD_GOLD, UpdateGuildGold);
    table.On(EDIT_GUILD_NAME, EditGuildName);
    table.OnOrDefault(EDIT_GUILD_SLOGAN, EditGuildSlogan);
    table.OnOrDefault(UPDATE_NUMBER_WAIT, UpdateMemberWaitCount);
    // Writes the same looks as ClearNamePlates, so both must wait for the join. If only one
    // waited, older news could be applied after newer news and win.
    table.On(UPDATE_GUILD_ID, AfterJoin(UpdateGuildId));
    table.On(MASTER_INVITE_JOIN_GUILD, MasterInviteMember);
    table.On(CHANGE_PERMISSION_GUILD, ChangePermissionGuild);
    table.Note(DAO_KHO_BAU_GUILDID, "DaoKhoBauGuildId");
}

void ListGuildSearch(const ListGuildInfoPB& pb) {
    Game().Hub().CallSub_ShowListGuildSearch(pb);
}

void ListGuildLogInfo(const ListGuildLogInfoPB& pb) {
    Game().Hub().CallSub_ShowLogGuild(pb);
}

void ListGuildMember(const ListCharacterPB& pb) {
    Game().Hub().CallSub_ShowDanhSachThanhVienGiaToc(pb);
}

void ListGuildMemberWait(const ListCharacterPB& pb) {
    Game().Hub().CallSub_ShowDanhSachThanhVienXinVaoGiaToc(pb);
}

// All four lists accept an empty record, so a search without matches or a guild without applicants
// still updates the view.
void RegisterGuildLists(WorldHandlerTable& table) {
    table.OnOrDefault(SEARCH_GUILD, ListGuildSearch);
    table.OnOrDefault(GUILD_LOG_INFO, ListGuildLogInfo);
    table.OnOrDefault(GUILD_MEMBER, ListGuildMember);
    table.OnOrDefault(GUILD_MEMBER_WAIT, ListGuildMemberWait);
}

void ChatHandler(const ChatPB& pb) {
    Game().ChatSys().HandleNewChat(pb);
}

// Published as an event on the player scope; any listener there can react without this handler
// knowing it.
void UpdateKickBo(const PBInt& pb) {
    PubSub::Scope(PlayerScope).Publish(UpdateKickBoInfo(pb));
}

// Chat needs a record, since an empty message has nothing to say. The set value may be 0, for
// instance when no set is worn, so it uses OnOrDefault.
void RegisterChatAndSets(WorldHandlerTable& table) {
    table.On(CHAT, ChatHandler);
    table.Note(CHAT_HE_THONG, "ChatHeThong");
    table.OnOrDefault(UPDATE_KICK_BO, UpdateKickBo);
}

} // namespace

// Passes one wrapper to all groups. The registered callbacks don't refer to it, so it can end with
// this function.
void RegisterSocialHandlers(HandlerTable& table) {
    WorldHandlerTable world(table);
    RegisterMissions(world);
    RegisterFriends(world);
    RegisterParty(world);
    RegisterGuild(world);
    RegisterGuildLists(world);
    RegisterChatAndSets(world);
}

} // namespace solvarin::GameSocketHandler

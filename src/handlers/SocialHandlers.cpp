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

void ExitGuild() {
    Game().Guild().CallSub_ExitGuild();
    if (Ui().Popups().CheckGiaTocPopup()) {
        Ui().Popups().ClosePopUpCharacter();
    }
    CanvasNotice::Instance()->ShowTextThongBao("Bạn đã rời khỏi Bang Hội hiện tại!");
}

void GuildDisband(const PBString& name) {
    Game().Looks().Checkkk(name.Value);
    Game().Guild().CallSub_ExitGuild();
    CanvasNotice::Instance()->ShowTextNotice("Giải tán bang hội");
}

void RegisterMissions(WorldHandlerTable& table) {
    table.OnOrDefault(MISSION_DATA, [](const auto& pb) { Game().Missions().UpdateMissionData(pb); });
    table.OnOrDefault(MISSION_UPDATE_CHILD, [](const auto& pb) { Game().Missions().UpdateChildMissionData(pb); });
    table.OnOrDefault(MISSION_DAILY_PLAYER, [](const auto& pb) { Game().Missions().UpdateMissionDataDaily(pb); });
    table.OnOrDefault(MISSION_DAILY_UPDATE, [](const auto& pb) { Game().Missions().UpdateChildMissionDailyData(pb); });
    table.OnOrDefault(MISSION_HIDDEN_DATA, [](const auto& pb) { Game().Missions().UpdateMissionHiddenData(pb); });
    table.OnOrDefault(MISSION_HIDDEN_UPDATE_CHILD,
                      [](const auto& pb) { Game().Missions().UpdateChildMissionHiddenData(pb); });
    table.OnOrDefault(MISSION_HIDDEN_NUMBER_SUCCESS, [](const auto& pb) { Game().Missions().UpdateSLNvAn(pb); });
}

void RegisterFriends(WorldHandlerTable& table) {
    table.OnOrDefault(FRIEND_LIST, [](const auto& pb) { Game().Hub().CallSub_UpdateListFriends(pb); });
    table.On(ADD_FRIEND, [](const auto& pb) { Game().Hub().CallSub_AddFriend(pb); });
    table.On(REMOVE_FRIEND, [](const auto& pb) { Game().Hub().CallSub_RemoveFriend(pb.Value); });
    table.OnOrDefault(LIST_INVITE_FRIEND, [](const auto& pb) { Game().Hub().CallSub_UpdateListFriendsRequest(pb); });
    table.OnOrDefault(LIST_KE_THU, [](const auto& pb) { Game().Hub().CallSub_UpdateListPker(pb); });
    table.Note(REMOVE_KE_THU, "Xóa kẻ thù");
    table.Ignore(ADD_KE_THU);
}

void RegisterParty(WorldHandlerTable& table) {
    table.OnOptional(INFO_TO_DOI, [](const ToDoiInfoPB* pb) { Game().Party().CallSub_InfoParty(pb); });
    table.On(INVITE_TO_DOI, [](const auto& pb) { Game().Hub().CallSub_InviteToParty(pb.Key, pb.Value); });
    table.On(PLAYER_JOIN_TO_DOI, [](const auto& pb) { Game().Party().CallSub_AddPlayerParty(pb); });
    table.On(REMOVE_PLAYER_TO_DOI, [](const auto& pb) { Game().Party().CallSub_RemovePlayerParty(pb.Value); });
    table.OnAny(DISBAN_TO_DOI, [] { Game().Party().CallSub_DisbandParty(); });
    table.OnOrDefault(INFO_OTHER_TO_DOI, [](const auto& pb) { Ui().Hub().CallHandleUpdateInfoOtherToDoi(pb); });
    table.On(PLAYER_XIN_JOIN_TO_DOI, [](const auto& pb) { Ui().Prompts().ShowPartyApplication(pb.Key, pb.Value); });
    table.OnOrDefault(PLAYER_GET_DON_XIN_TO_DOI, [](const auto& pb) { Ui().Hub().CallPartyReq(pb); });
    table.OnOrDefault(LOCK_TO_DOI, [](const auto& pb) { Ui().Hub().CalleLockParty(pb); });
}

void RegisterGuild(WorldHandlerTable& table) {
    table.On(GUILD_INFO, [](const auto& pb) { Game().Guild().CallSub_ShowGuildInfo(pb); });
    table.OnAny(EXIT_GUILD, ExitGuild);
    table.On(GUILD_DISBAND, GuildDisband);
    table.On(GUILD_UP_LEVEL, [](const auto& pb) { Game().Guild().CallSub_GuildUpLevel(pb); });
    table.On(OPEN_NEW_TECH, [](const auto& pb) { Game().Guild().CallSub_OpenNewTechGuild(pb); });
    table.On(GUILD_TECH_UP_LEVEL, [](const auto& pb) { Game().Guild().CallSub_UpgradeTech(pb); });
    table.OnOrDefault(UPGRADE_GUILD_GOLD, [](const auto& pb) { Game().Guild().CallSub_UpdateGuildGold(pb.Value); });
    table.On(EDIT_GUILD_NAME, [](const auto& pb) { Game().Guild().CallSub_EditGuildName(pb.Value); });
    table.OnOrDefault(EDIT_GUILD_SLOGAN, [](const auto& pb) { Game().Guild().CallSub_EditGuildSlogan(pb.Value); });
    table.OnOrDefault(UPDATE_NUMBER_WAIT, [](const auto& pb) { Game().Guild().updateNumberWait(pb.Value); });
    table.On(UPDATE_GUILD_ID, [](const auto& pb) { Game().Looks().UpdateGuildId(pb); });
    table.On(MASTER_INVITE_JOIN_GUILD, [](const auto& pb) { Ui().Prompts().ShowPopupInviteBangHoi(pb.Key, pb.Value); });
    table.On(CHANGE_PERMISSION_GUILD, [](const auto& pb) { Ui().Hub().CallUpdateChucvugiatoc(pb); });
    table.Note(DAO_KHO_BAU_GUILDID, "DaoKhoBauGuildId");
}

void RegisterGuildLists(WorldHandlerTable& table) {
    table.OnOrDefault(SEARCH_GUILD, [](const auto& pb) { Game().Hub().CallSub_ShowListGuildSearch(pb); });
    table.OnOrDefault(GUILD_LOG_INFO, [](const auto& pb) { Game().Hub().CallSub_ShowLogGuild(pb); });
    table.OnOrDefault(GUILD_MEMBER, [](const auto& pb) { Game().Hub().CallSub_ShowDanhSachThanhVienGiaToc(pb); });
    table.OnOrDefault(GUILD_MEMBER_WAIT,
                      [](const auto& pb) { Game().Hub().CallSub_ShowDanhSachThanhVienXinVaoGiaToc(pb); });
}

} // namespace

void RegisterSocialHandlers(HandlerTable& table) {
    WorldHandlerTable world(table);
    RegisterMissions(world);
    RegisterFriends(world);
    RegisterParty(world);
    RegisterGuild(world);
    RegisterGuildLists(world);
    world.On(CHAT, [](const auto& pb) { Game().ChatSys().HandleNewChat(pb); });
    world.Note(CHAT_HE_THONG, "ChatHeThong");
    world.OnOrDefault(UPDATE_KICK_BO, [](const auto& pb) { PubSub::Scope(PlayerScope).Publish(UpdateKickBoInfo(pb)); });
}

} // namespace solvarin::GameSocketHandler

#include "net/SendMsgUtils.hpp"
#include "net/requests/SendMessage.hpp"
#include "protocol/records/ChatRecords.hpp"
#include "protocol/records/ValueRecords.hpp"

namespace solvarin::SendMsgUtils {

// All three fields are filled for every type of chat, so the caller must pass a target even where
// the type has no use for one.
void SendChat(EnumValue type, std::string_view content, int64_t target) {
    SendMessage(Request::SendChat, {.Type = type, .Content = std::string(content), .targetId = target});
}

void ReadAllChatHeThong() {
    SendMessage(Request::ReadAllChatHeThong);
}

void SearchListGuild() {
    SendMessage(Request::SearchListGuild);
}

// The flag is the `Key` and the name the `Value`, so the order is the reverse of the parameters'.
void CreateNewGuild(std::string_view guildName, int32_t flagId) {
    SendMessage(Request::CreateNewGuild, {.Key = flagId, .Value = std::string(guildName)});
}

void SearchListGuildByName(std::string_view name) {
    SendMessage(Request::SearchListGuildByName, {.Value = std::string(name)});
}

void SearchListGuildById(int32_t guildId) {
    SendMessage(Request::SearchListGuildById, {.Value = guildId});
}

void GetMyGuild() {
    SendMessage(Request::GetMyGuild);
}

void MasterInviteGuildMember(int64_t memberId) {
    SendMessage(Request::MasterInviteGuildMember, {.Value = memberId});
}

// An overload for inviting by name. It must send its own id, `MasterInviteGuildMemberByName`,
// because its value is text where the other overload sends a number.
void MasterInviteGuildMember(std::string_view member) {
    SendMessage(Request::MasterInviteGuildMemberByName, {.Value = std::string(member)});
}

// Accepting and declining share one request, told apart by `Value2`. The master's answers work
// differently: `MasterAcceptJoinGuild` and `MasterDenyJoinGuild` are two separate ids.
void AcceptInviteJoinGuild(int32_t guildId, bool accept) {
    SendMessage(Request::AcceptInviteJoinGuild, {.Value1 = guildId, .Value2 = accept});
}

void CancelRequestJoinGuild(int32_t guildId) {
    SendMessage(Request::CancelRequestJoinGuild, {.Value = guildId});
}

void PlayerSendJoinGuild(int32_t guildId) {
    SendMessage(Request::PlayerSendJoinGuild, {.Value = guildId});
}

void MasterAcceptJoinGuild(int64_t memberId) {
    SendMessage(Request::MasterAcceptJoinGuild, {.Value = memberId});
}

void MasterDenyJoinGuild(int64_t guildId) {
    SendMessage(Request::MasterDenyJoinGuild, {.Value = guildId});
}

void DisbandGuild() {
    SendMessage(Request::DisbandGuild);
}

void ListGuildMemberWait() {
    SendMessage(Request::ListGuildMemberWait);
}

void ListGuildHistoryLog(int32_t tab) {
    SendMessage(Request::ListGuildHistoryLog, {.Value = tab});
}

void ListGuildMember() {
    SendMessage(Request::ListGuildMember);
}

void KickGuildMember(int64_t memberId) {
    SendMessage(Request::KickGuildMember, {.Value = memberId});
}

// The record reverses the parameters: a call with (42, 2) sends `Key` 2, the member type, and
// `Value` 42, the member.
void SetChucVuNguoiChoi(int64_t memberId, EnumValue memberType) {
    SendMessage(Request::SetChucVuNguoiChoi, {.Key = memberType, .Value = memberId});
}

void PlayerJoinGuildByPlayerId(int64_t memberId) {
    SendMessage(Request::PlayerJoinGuildByPlayerId, {.Value = memberId});
}

void ExitGuildMember() {
    SendMessage(Request::ExitGuildMember);
}

// The index is not checked against a range here. Opening, upgrading and rolling all send the same
// kind of payload, so only the request id tells them apart.
void PlayerOpenNewTech(int32_t index) {
    SendMessage(Request::PlayerOpenNewTech, {.Value = index});
}

void PlayerUpgradeTech(int32_t index) {
    SendMessage(Request::PlayerUpgradeTech, {.Value = index});
}

void PlayerRollNewTech(int32_t index) {
    SendMessage(Request::PlayerRollNewTech, {.Value = index});
}

void PlayerEditGuildName(std::string_view name) {
    SendMessage(Request::PlayerEditGuildName, {.Value = std::string(name)});
}

void PlayerEditSlogan(std::string_view slogan) {
    SendMessage(Request::PlayerEditSlogan, {.Value = std::string(slogan)});
}

// The amount is 64 bits wide and sent as given, including zero or a negative number.
void PlayerCongHien(int64_t numberRyo) {
    SendMessage(Request::PlayerCongHien, {.Value = numberRyo});
}

void GuildUpLevel() {
    SendMessage(Request::GuildUpLevel);
}

void PlayerChatWithNpc(int32_t npcId) {
    SendMessage(Request::PlayerChatWithNpc, {.Value = npcId});
}

// Names the npc, not the mission, so the mission has to be worked out from the npc on the
// receiving side.
void ReceiveMissionRewardByNpc(int32_t npcId) {
    SendMessage(Request::ReceiveMissionRewardByNpc, {.Value = npcId});
}

// Like the other mission requests without arguments, this does not say which mission is meant.
void CompleteMissionFastByButton() {
    SendMessage(Request::CompleteMissionFastByButton);
}

void ChildMissionCompleteFromClient() {
    SendMessage(Request::ChildMissionCompleteFromClient);
}

void SkipMission() {
    SendMessage(Request::SkipMission);
}

void ReceiveMissionDaily() {
    SendMessage(Request::ReceiveMissionDaily);
}

void CompleteMissionDaily() {
    SendMessage(Request::CompleteMissionDaily);
}

void CancelMissionDaily() {
    SendMessage(Request::CancelMissionDaily);
}

void NhanNvAn() {
    SendMessage(Request::NhanNvAn);
}

void DoiNvAn() {
    SendMessage(Request::DoiNvAn);
}

void BaoCaoNvAn() {
    SendMessage(Request::BaoCaoNvAn);
}

void FirstCallInfoNvAn() {
    SendMessage(Request::FirstCallInfoNvAn);
}

void GetListFriend() {
    SendMessage(Request::GetListFriend);
}

void GetListInviteFriend() {
    SendMessage(Request::GetListInviteFriend);
}

// The friend requests all carry one player id, so inviting, accepting and removing differ only by
// request id.
void InviteAddFriend(int64_t friendId) {
    SendMessage(Request::InviteAddFriend, {.Value = friendId});
}

// Concerns an invitation; ending an existing friendship is `RemoveFriend`, with another id.
void RemoveInviteFriend(int64_t friendId) {
    SendMessage(Request::RemoveInviteFriend, {.Value = friendId});
}

void AcceptInviteFriend(int64_t friendId) {
    SendMessage(Request::AcceptInviteFriend, {.Value = friendId});
}

void RemoveFriend(int64_t friendId) {
    SendMessage(Request::RemoveFriend, {.Value = friendId});
}

void GetListKeThu() {
    SendMessage(Request::GetListKeThu);
}

void GetInfoToDoi() {
    SendMessage(Request::GetInfoToDoi);
}

void InviteToDoi(int64_t target) {
    SendMessage(Request::InviteToDoi, {.Value = target});
}

// Takes the id of the group, whereas `InviteToDoi` and `KickPlayerToDoi` take a target. All are
// 64-bit numbers, so the compiler cannot catch a mix-up.
void AcceptJoinToDoi(int64_t toDoiId) {
    SendMessage(Request::AcceptJoinToDoi, {.Value = toDoiId});
}

void KickPlayerToDoi(int64_t target) {
    SendMessage(Request::KickPlayerToDoi, {.Value = target});
}

void PlayerExitToDoi() {
    SendMessage(Request::PlayerExitToDoi);
}

void PlayerDisbandToDoi() {
    SendMessage(Request::PlayerDisbandToDoi);
}

// Separate from `PlayerExitToDoi` even though both have an empty payload; using one for the other
// would send a different request.
void ExitInfoToDoi() {
    SendMessage(Request::ExitInfoToDoi);
}

void AddExpGuildTest() {
    SendMessage(Request::AddExpGuildTest);
}

} // namespace solvarin::SendMsgUtils

/*
 * Plays out guild life between bots on one sandbox server: founding, applying, inviting, ranks,
 * handing over, disbanding, and paying for levels and techniques. Each step is a client request,
 * and its effect is checked through the notices the sender gets and the guild as a member is told
 * it. Reading records also clears them, so the helpers discard leftovers to let later expectations
 * start from nothing. Refusals are checked twice, by their notice and by the guild staying
 * unchanged.
 */
#include "protocol/Records.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/world/Bag.hpp"
#include "tests/engine/LogCapture.hpp"

#include <gmock/gmock.h>

namespace solvarin::sandbox {
namespace {

using namespace CMDClient;
using testing::ElementsAre;
using testing::IsEmpty;

// These are the values sent when a rank is set and read back as typeMember. They are not in order
// of authority: Elder is 4, yet may accept applicants, which Plain, 3, may not.
constexpr int32_t Leader = 1, Deputy = 2, Plain = 3, Elder = 4;
constexpr std::string_view NoRight = "Bạn không có quyền làm việc này";

/// Guilds as the server keeps them: who may do what is decided here, whatever a client sends.
class GuildRulesTest : public testing::Test {
protected:
    // Refused requests must leave the log empty too, since many of these tests send them on
    // purpose.
    ~GuildRulesTest() override { EXPECT_THAT(log.lines, IsEmpty()); }

    // Flattens the waiting notices into one list of texts in the order they came. Calling it and
    // ignoring the result clears them.
    static std::vector<std::string> Notices(Bot& bot) {
        std::vector<std::string> texts;
        for (const auto& notice : bot.Take(SERVER_NOTICE)) {
            texts.insert(texts.end(), notice.subMesses.begin(), notice.subMesses.end());
        }
        return texts;
    }

    /// The guild as that member is told it.
    static GuildInfoPBResponse Mine(Bot& bot) {
        // Guild records may be waiting from earlier events; dropping them ensures that the last
        // one read is the answer to this request.
        bot.Take(GUILD_INFO);
        bot.Send(Request::GetMyGuild);
        const auto records = bot.Take(GUILD_INFO);
        // A player without a guild gets an empty response, whose Id of 0 the tests read as having
        // no guild.
        return records.empty() ? GuildInfoPBResponse{} : records.back();
    }

    void Found(Bot& bot, std::string_view name) {
        // The items are handed over before the request, because the server judges the founding by
        // what the character holds. The notices it causes are dropped at the end.
        server.Run([&](Game& game) {
            Bag::Give(game, *game.FindCharacter(bot.Id()), {{5, 2000}}, Enum_AddNewItems::HE_THONG);
        });
        bot.Send(Request::CreateNewGuild, {1, std::string(name)});
        Notices(bot);
    }

    /// `member` applies and the leader takes it in.
    void Join(Bot& newcomer, Bot& leader) {
        // The application must come before the acceptance, which names the newcomer by id. Both
        // sides' notices are cleared, so a test sees only what follows.
        newcomer.Send(Request::PlayerSendJoinGuild, {Mine(leader).Id});
        leader.Send(Request::MasterAcceptJoinGuild, {newcomer.Id()});
        Notices(newcomer);
        Notices(leader);
    }

    LogCapture log;
    Sandbox server{{.manualClock = true}};
    // The bots are declared after the server they are built on, so they are destroyed before it.
    Bot lead{server, "TruongBang"};
    Bot member{server, "ThanhVien"};
};

TEST_F(GuildRulesTest, TheScriptedGuildTakesWhoeverAsksAndAnotherWaitsForAnOfficer) {
    member.Send(Request::GetMyGuild);
    const auto lists = member.Take(SEARCH_GUILD);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].listGuilds.size(), 1u);
    const GuildInfoPBResponse troupe = lists[0].listGuilds[0];
    EXPECT_EQ(troupe.Name, "rongmay");
    EXPECT_EQ(troupe.masterName, "LaoDaiBang");
    EXPECT_EQ(troupe.currentMember, 3);

    member.Send(Request::PlayerSendJoinGuild, {troupe.Id});
    EXPECT_EQ(Mine(member).Name, "rongmay");
    EXPECT_EQ(Mine(member).typeMember, Plain);
    // The count rose from 3 to 4 with no officer accepting, unlike the guild founded below.
    EXPECT_EQ(Mine(member).currentMember, 4);

    // A guild of real players waits for its leader, who hears of each application.
    Found(lead, "bangmoi");
    Bot other{server, "KhachLa"};
    other.Send(Request::PlayerSendJoinGuild, {Mine(lead).Id});
    EXPECT_THAT(Notices(other), ElementsAre("Đã gửi đơn xin vào Bang Hội"));
    EXPECT_EQ(lead.Take(UPDATE_NUMBER_WAIT).back().Value, 1);
    lead.Send(Request::ListGuildMemberWait);
    EXPECT_EQ(lead.Take(GUILD_MEMBER_WAIT).at(0).Friends.at(0).Name, "KhachLa");
    lead.Send(Request::MasterDenyJoinGuild, {other.Id()});
    // A denial both empties the waiting list and leaves the applicant without a guild.
    EXPECT_EQ(Mine(lead).numberWaitJoin, 0);
    EXPECT_EQ(Mine(other).Id, 0);
}

TEST_F(GuildRulesTest, AMemberWithoutTheRightIsRefusedWhateverItSends) {
    Found(lead, "bangmoi");
    Join(member, lead);
    ASSERT_EQ(Mine(member).typeMember, Plain);
    Bot applicant{server, "DonXin"};
    // A real application has to be waiting, so that the member's attempt to accept it below fails
    // for lack of the right and not for lack of an applicant.
    applicant.Send(Request::PlayerSendJoinGuild, {Mine(lead).Id});
    Notices(applicant);

    member.Send(Request::PlayerEditSlogan, {"cua toi"});
    member.Send(Request::GuildUpLevel);
    member.Send(Request::KickGuildMember, {lead.Id()});
    member.Send(Request::SetChucVuNguoiChoi, {Leader, member.Id()});
    member.Send(Request::DisbandGuild);
    member.Send(Request::PlayerOpenNewTech, {1});
    member.Send(Request::MasterAcceptJoinGuild, {applicant.Id()});
    // One identical refusal for each of the seven requests above, with no other notice among them.
    EXPECT_EQ(Notices(member), std::vector<std::string>(7, std::string(NoRight)));
    // Read through the leader to show that nothing took effect: no slogan, still two members, the
    // leader still in place and the application still waiting.
    const GuildInfoPBResponse guild = Mine(lead);
    EXPECT_EQ(guild.Slogan, "");
    EXPECT_EQ(guild.currentMember, 2);
    EXPECT_EQ(guild.typeMember, Leader);
    EXPECT_EQ(guild.numberWaitJoin, 1);
    EXPECT_TRUE(guild.guildTechMaps.empty());

    // An elder reviews applications, but a deputy only edits the notice and cannot touch the leader.
    lead.Send(Request::SetChucVuNguoiChoi, {Elder, member.Id()});
    EXPECT_EQ(member.Take(CHANGE_PERMISSION_GUILD).back().Key, Elder);
    // The same application that was refused to the plain member is now accepted, so only the rank
    // made the difference.
    member.Send(Request::MasterAcceptJoinGuild, {applicant.Id()});
    EXPECT_EQ(Mine(applicant).typeMember, Plain);
    lead.Send(Request::SetChucVuNguoiChoi, {Deputy, member.Id()});
    member.Send(Request::PlayerEditSlogan, {"hop luc 8h"});
    EXPECT_EQ(member.Take(EDIT_GUILD_SLOGAN).back().Value, "hop luc 8h");
    member.Send(Request::KickGuildMember, {lead.Id()});
    member.Send(Request::DisbandGuild);
    EXPECT_THAT(Notices(member), ElementsAre(NoRight, NoRight));
    // A deputy may remove a plain member, though removing the leader was refused just above. The
    // count went from 2 to 3 with the acceptance and is back at 2.
    member.Send(Request::KickGuildMember, {applicant.Id()});
    EXPECT_EQ(applicant.Take(EXIT_GUILD).size(), 1u);
    EXPECT_EQ(Mine(lead).currentMember, 2);
}

TEST_F(GuildRulesTest, TheLeaderHandsOverBeforeLeavingAndOnlyALeaderDisbands) {
    Found(lead, "bangmoi");
    Join(member, lead);
    lead.Send(Request::ExitGuildMember);
    EXPECT_THAT(Notices(lead), ElementsAre("Bang chủ không thể rời Bang Hội"));

    // Giving away the leader's rank is one request with two effects: the member rises to Leader
    // and the old leader drops to Plain, which is what lets it leave.
    lead.Send(Request::SetChucVuNguoiChoi, {Leader, member.Id()});
    EXPECT_EQ(Mine(member).typeMember, Leader);
    EXPECT_EQ(Mine(lead).typeMember, Plain);
    EXPECT_EQ(Mine(lead).masterName, "ThanhVien");
    lead.Send(Request::ExitGuildMember);
    EXPECT_EQ(lead.Take(EXIT_GUILD).size(), 1u);
    EXPECT_EQ(Mine(member).currentMember, 1);
    // Whoever has left waits a day before joining again.
    lead.Send(Request::PlayerSendJoinGuild, {Mine(member).Id});
    EXPECT_THAT(Notices(lead), ElementsAre("Bạn vừa rời Bang Hội, cần chờ 24h để gia nhập Bang Hội mới"));
    // The refused request must not have left an application behind.
    EXPECT_EQ(Mine(member).numberWaitJoin, 0);

    member.Send(Request::DisbandGuild);
    EXPECT_EQ(member.Take(GUILD_DISBAND).at(0).Value, "bangmoi");
    // Without a guild, the same request is answered with the list of guilds, which shows that the
    // membership ended with the guild.
    member.Send(Request::GetMyGuild);
    EXPECT_EQ(member.Take(SEARCH_GUILD).size(), 1u);
    // The log of a guild that is gone cannot be read.
    member.Send(Request::ListGuildHistoryLog, {0});
    EXPECT_TRUE(member.Take(GUILD_LOG_INFO).empty());
}

TEST_F(GuildRulesTest, TheFundPaysForLevelsAndTechniquesAndTheLogTellsItAll) {
    Found(lead, "bangmoi");
    server.Run([&](Game& game) {
        Bag::Give(game, *game.FindCharacter(lead.Id()), {{5, 20'000}, {2, 100}}, Enum_AddNewItems::HE_THONG);
    });
    // The first level needs 1000 experience and 5000 coins.
    lead.Send(Request::PlayerCongHien, {900});
    lead.Send(Request::GuildUpLevel);
    EXPECT_THAT(Notices(lead), ElementsAre("Đóng góp thành công", "Bang Hội chưa đủ kinh nghiệm"));
    lead.Send(Request::PlayerCongHien, {4100});
    lead.Send(Request::GuildUpLevel);
    const PBIntIntLong level = lead.Take(GUILD_UP_LEVEL).at(0);
    EXPECT_EQ(level.Value1, 2);
    EXPECT_EQ(level.Value2, 15);
    EXPECT_EQ(level.Value3, 0);

    // Opening the technique succeeds, but the upgrade after it is refused: the level has used up
    // the 5000 contributed.
    lead.Send(Request::PlayerOpenNewTech, {3});
    EXPECT_EQ(lead.Take(OPEN_NEW_TECH).at(0).Value, 11);
    lead.Send(Request::PlayerUpgradeTech, {3});
    // The first text belongs to the second contribution, since notices were last read before it.
    // The level and the opening add none.
    EXPECT_THAT(Notices(lead), ElementsAre("Đóng góp thành công", "Quỹ Bang Hội không đủ"));

    lead.Send(Request::ListGuildHistoryLog, {0});
    std::vector<int32_t> types;
    const ListGuildLogInfoPB history = lead.Take(GUILD_LOG_INFO).at(0);
    for (const GuildLogInfoPB& entry : history.listGuildLogs) {
        types.push_back(entry.Type);
        EXPECT_EQ(entry.dataLogs.at(0), "TruongBang");
    }
    // Newest first: technique opened, level gained, two contributions, guild founded. The refused
    // level and the refused upgrade leave no entry.
    EXPECT_THAT(types, ElementsAre(9, 7, 6, 6, 1));
}

TEST_F(GuildRulesTest, AnOfficersInvitationIsAnsweredAndAMembersGuildIsAskedByItsId) {
    Found(lead, "bangmoi");
    const int32_t guild = Mine(lead).Id;
    lead.Send(Request::MasterInviteGuildMember, {member.Id()});
    const auto invitations = member.Take(MASTER_INVITE_JOIN_GUILD);
    ASSERT_EQ(invitations.size(), 1u);
    EXPECT_EQ(invitations[0].Key, guild);
    EXPECT_EQ(invitations[0].Value, "TruongBang");
    // Accepting an invitation joins at once; no officer has to approve it again.
    member.Send(Request::AcceptInviteJoinGuild, {guild, true});
    EXPECT_EQ(Mine(member).Id, guild);

    // An invitation is taken once, and by nobody who was not invited.
    Bot stranger{server, "KhongMoi"};
    stranger.Send(Request::AcceptInviteJoinGuild, {guild, true});
    EXPECT_THAT(Notices(stranger), ElementsAre("Lời mời không còn nữa"));
    EXPECT_EQ(Mine(stranger).Id, 0);
    lead.Send(Request::MasterInviteGuildMember, {stranger.Id()});
    // Declining uses the invitation up, so the acceptance sent right after it finds nothing to
    // accept.
    stranger.Send(Request::AcceptInviteJoinGuild, {guild, false});
    stranger.Send(Request::AcceptInviteJoinGuild, {guild, true});
    EXPECT_EQ(Mine(stranger).Id, 0);

    // A plain member invites nobody; an outsider may ask to join the guild of any member.
    Bot outsider{server, "NguoiLa"};
    member.Send(Request::MasterInviteGuildMember, {outsider.Id()});
    EXPECT_THAT(Notices(member), ElementsAre(NoRight));
    EXPECT_TRUE(outsider.Take(MASTER_INVITE_JOIN_GUILD).empty());
    outsider.Send(Request::PlayerJoinGuildByPlayerId, {member.Id()});
    // Asking through a member ends as an ordinary application that waits for an officer, even
    // though that member could not have invited.
    EXPECT_EQ(Mine(lead).numberWaitJoin, 1);
}

} // namespace
} // namespace solvarin::sandbox

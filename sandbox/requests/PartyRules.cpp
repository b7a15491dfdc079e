/*
 * Handles the requests by which players form, join, run and leave parties. The parties sit in one
 * shared Parties state, and a character's membership is found by searching it through LeaderOf.
 * Requests reserved for the leader go through Led, and newcomers are admitted by Join, whether
 * they applied, were invited or are scripted. Changes are pushed to the members: the whole record
 * after a join, short messages for a removal, a lock or the end of the party.
 */
#include "protocol/records/SocialRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/game/Rules.hpp"

#include <algorithm>
#include <map>

// Parties of up to six, each known by its leader's id, with the applications that wait for the leader.
namespace solvarin::sandbox {
namespace {

// Counts the leader too. Apply checks it early to turn the applicant away, and Join checks it
// again because the party may have filled up since.
constexpr std::size_t PartySize = 6;

// Create puts the leader in and Join appends the others, which keeps the leader at the front.
struct Party {
    std::vector<int64_t> members; ///< the leader first
    // Holds an id once at most. An applicant may have found another party in the meantime, so Join
    // looks again.
    std::vector<int64_t> applicants;
    // Stops new applications only; invitations and approvals still go through, as Join does not
    // look at it.
    bool locked = false;
};

// A character belongs to one party at most: Create and Join both ask LeaderOf before they add
// anyone.
struct Parties {
    static constexpr std::string_view Name = "parties";

    // A std::map keeps its elements in place when others come or go, so the Party pointers and
    // references used below last until that party is erased.
    std::map<int64_t, Party> byLeader;

    /// The leader of the character's party, or 0.
    int64_t LeaderOf(int64_t id) const {
        // Searches the members of each party in turn. The leader is a member as well, so a leader
        // gets their own id back.
        for (const auto& [leader, party] : byLeader) {
            if (std::ranges::find(party.members, id) != party.members.end()) {
                return leader;
            }
        }
        return 0;
    }
};

// Cards follow the order of members, so the leader's comes first; applicants are not part of the
// record.
ToDoiInfoPB Record(Game& game, int64_t leader, const Party& party) {
    ToDoiInfoPB record{.masterId = leader, .Lock = party.locked};
    for (const int64_t member : party.members) {
        record.Friends.push_back(game.CardOf(member));
    }
    return record;
}

/// Every member is sent the whole party again.
void Tell(Game& game, int64_t leader) {
    // at() throws for an unknown leader, so the party must be in the map before this is called.
    const Party& party = game.State<Parties>().byLeader.at(leader);
    const ToDoiInfoPB record = Record(game, leader, party);
    for (const int64_t member : party.members) {
        game.SendTo(member, CMDClient::INFO_TO_DOI, record);
    }
}

// The sender's party if they lead one; otherwise null, and the sender has already been given a
// notice, so callers need not send their own.
Party* Led(Session& session) {
    auto& parties = session.game.State<Parties>().byLeader;
    const auto found = parties.find(session.Id());
    if (found == parties.end()) {
        session.Notice("Bạn không phải đội trưởng");
        return nullptr;
    }
    return &found->second;
}

void SendInfo(Session& session) {
    Parties& parties = session.game.State<Parties>();
    if (const int64_t leader = parties.LeaderOf(session.Id())) {
        session.Send(CMDClient::INFO_TO_DOI, Record(session.game, leader, parties.byLeader.at(leader)));
    } else {
        // Sent without a record when the character has no party, so the request is answered either
        // way.
        session.Send(CMDClient::INFO_TO_DOI);
    }
}

void Create(Session& session) {
    Parties& parties = session.game.State<Parties>();
    if (parties.LeaderOf(session.Id())) {
        return session.Notice("Bạn đã có tổ đội");
    }
    // The leader's id serves as the key and as the first member.
    parties.byLeader[session.Id()] = {.members = {session.Id()}};
    Tell(session.game, session.Id());
}

/// Adds a member and tells the party; false, with a notice to the leader, when that cannot be.
bool Join(Session& leader, Party& party, int64_t id) {
    Parties& parties = leader.game.State<Parties>();
    // The application is dropped before the checks, so it is used up even when the join then
    // fails. Someone who had applied but comes in by invitation is cleared from the list here too.
    std::erase(party.applicants, id);
    if (parties.LeaderOf(id)) {
        leader.Notice("Người chơi đã có tổ đội");
        return false;
    }
    if (party.members.size() >= PartySize) {
        leader.Notice("Tổ đội đã đầy");
        return false;
    }
    party.members.push_back(id);
    Tell(leader.game, leader.Id());
    return true;
}

void Apply(Session& session, const PBLong& target) {
    Game& game = session.game;
    Parties& parties = game.State<Parties>();
    // The target may be a leader or an ordinary member; either way the application goes to the
    // party's leader.
    const int64_t leader = parties.byLeader.contains(target.Value) ? target.Value : parties.LeaderOf(target.Value);
    if (leader == 0) {
        return session.Notice("Không tìm thấy tổ đội");
    }
    Party& party = parties.byLeader.at(leader);
    if (parties.LeaderOf(session.Id())) {
        return session.Notice("Bạn đã có tổ đội");
    }
    if (party.locked) {
        return session.Notice("Tổ đội đã khóa");
    }
    if (party.members.size() >= PartySize) {
        return session.Notice("Tổ đội đã đầy");
    }
    // A repeated application is not stored twice, but the leader is told again.
    if (std::ranges::find(party.applicants, session.Id()) == party.applicants.end()) {
        party.applicants.push_back(session.Id());
    }
    game.SendTo(leader, CMDClient::PLAYER_XIN_JOIN_TO_DOI, {session.Id(), session.Me().main.Name});
    session.Notice("Đã gửi yêu cầu vào tổ đội");
}

void Approve(Session& session, const PBLong& applicant) {
    if (Party* party = Led(session)) {
        // Only those on the list can be approved; without this a leader could draw in a player who
        // never asked.
        if (std::ranges::find(party->applicants, applicant.Value) == party->applicants.end()) {
            return session.Notice("Yêu cầu không còn nữa");
        }
        Join(session, *party, applicant.Value);
    }
}

void Deny(Session& session, const PBLong& applicant) {
    // The count from std::erase doubles as the test that there was an application, so an unknown
    // id passes without a word.
    if (Party* party = Led(session); party && std::erase(party->applicants, applicant.Value) > 0) {
        if (Session* them = session.game.FindPlayer(applicant.Value)) {
            them->Notice("Yêu cầu vào tổ đội đã bị từ chối");
        }
    }
}

void Applications(Session& session) {
    ListCharacterPB list;
    // A sender who leads no party gets the notice from Led and then an empty list.
    if (Party* party = Led(session)) {
        for (const int64_t id : party->applicants) {
            list.Friends.push_back(session.game.CardOf(id));
        }
    }
    session.Send(CMDClient::PLAYER_GET_DON_XIN_TO_DOI, list);
}

void Invite(Session& session, const PBLong& target) {
    Game& game = session.game;
    Parties& parties = game.State<Parties>();
    // Inviting without a party founds one, and it stays even if the invitation then fails.
    if (!parties.LeaderOf(session.Id())) {
        Create(session);
    }
    // After the step above this turns away only ordinary members of someone else's party.
    if (!parties.byLeader.contains(session.Id())) {
        return session.Notice("Bạn không phải đội trưởng");
    }
    Session* them = game.FindPlayer(target.Value);
    if (!them || them == &session) {
        return session.Notice("Không tìm thấy người chơi");
    }
    if (parties.LeaderOf(target.Value)) {
        return session.Notice("Người chơi đã có tổ đội");
    }
    // The scripted players come along with anyone.
    if (them->Me().isScripted) {
        Join(session, parties.byLeader.at(session.Id()), target.Value);
        return;
    }
    them->Send(CMDClient::INVITE_TO_DOI, {session.Id(), session.Me().main.Name});
    session.Notice("Đã gửi lời mời vào tổ đội");
}

void AcceptInvitation(Session& session, const PBLong& leader) {
    Parties& parties = session.game.State<Parties>();
    const auto party = parties.byLeader.find(leader.Value);
    Session* host = session.game.FindPlayer(leader.Value);
    if (party == parties.byLeader.end() || !host) {
        return session.Notice("Tổ đội không còn nữa");
    }
    // Joins through the host's session, because Join reports failures to the leader and uses that
    // session's id to find the party.
    Join(*host, party->second, session.Id());
}

/// The member goes; a party left to its leader alone stays, one whose leader goes is disbanded.
void Remove(Game& game, int64_t leader, int64_t member) {
    Party& party = game.State<Parties>().byLeader.at(leader);
    // Members are told before the erase, so the one who goes hears of it too. The member must not
    // be the leader, or the party would live on under the key of someone no longer in it; Kick and
    // Leave see to that.
    for (const int64_t told : party.members) {
        game.SendTo(told, CMDClient::REMOVE_PLAYER_TO_DOI, {member});
    }
    std::erase(party.members, member);
}

void Disband(Game& game, int64_t leader) {
    auto& parties = game.State<Parties>().byLeader;
    // The member list goes with the party, so the messages must be sent before it is erased.
    // Pointers from Led are dead after this.
    for (const int64_t member : parties.at(leader).members) {
        game.SendTo(member, CMDClient::DISBAN_TO_DOI);
    }
    parties.erase(leader);
}

void Kick(Session& session, const PBLong& member) {
    if (Party* party = Led(session)) {
        // Leaders cannot kick themselves; their way out is Leave or a disband.
        if (member.Value == session.Id() || std::ranges::find(party->members, member.Value) == party->members.end()) {
            return session.Notice("Người chơi không ở trong tổ đội");
        }
        Remove(session.game, session.Id(), member.Value);
    }
}

void Leave(Session& session) {
    Game& game = session.game;
    const int64_t leader = game.State<Parties>().LeaderOf(session.Id());
    if (leader == 0) {
        return session.Notice("Bạn không có tổ đội");
    }
    if (leader == session.Id()) {
        Disband(game, leader);
    } else {
        Remove(game, leader, session.Id());
    }
}

void ListParties(Session& session, const PBString& leaderName) {
    Game& game = session.game;
    ListToDoiShortPB list;
    for (const auto& [leader, party] : game.State<Parties>().byLeader) {
        const InfoCharacterPB head = game.CardOf(leader);
        // An empty name lists every party; otherwise any part of the leader's name matches, with
        // upper and lower case kept apart.
        if (leaderName.Value.empty() || head.Name.find(leaderName.Value) != std::string::npos) {
            list.listDatas.push_back({.Id = leader,
                                      .nameMaster = head.Name,
                                      .Level = head.Level,
                                      .numberPlayer = static_cast<int32_t>(party.members.size()),
                                      .Lock = party.locked});
        }
    }
    session.Send(CMDClient::INFO_OTHER_TO_DOI, list);
}

void Lock(Session& session, const PBBool& lock) {
    if (Party* party = Led(session)) {
        party->locked = lock.Value;
        for (const int64_t member : party->members) {
            session.game.SendTo(member, CMDClient::LOCK_TO_DOI, {lock.Value});
        }
    }
}

} // namespace

void AddPartyRules(Rules& rules) {
    rules.On(Request::GetInfoToDoi, SendInfo);
    rules.On(Request::ExitInfoToDoi, [](Session&) {});
    rules.On(Request::PlayerCreateToDoi, Create);
    rules.On(Request::InviteToDoi, Invite);
    rules.On(Request::AcceptJoinToDoi, AcceptInvitation);
    rules.On(Request::KickPlayerToDoi, Kick);
    rules.On(Request::PlayerExitToDoi, Leave);
    rules.On(Request::PlayerDisbandToDoi, [](Session& session) {
        // Disband looks the party up with at(), which throws for someone who leads none, so Led is
        // asked first.
        if (Led(session)) {
            Disband(session.game, session.Id());
        }
    });
    rules.On(Request::PlayerGetInfoTargetToDoi, ListParties);
    rules.On(Request::PlayerXinVaoToDoi, Apply);
    rules.On(Request::PlayerDuyetDonXinToDoi, Approve);
    rules.On(Request::PlayerDenyDonXin, Deny);
    rules.On(Request::PlayerGetAllDonXin, Applications);
    rules.On(Request::PlayerLockToDoi, Lock);
}

} // namespace solvarin::sandbox

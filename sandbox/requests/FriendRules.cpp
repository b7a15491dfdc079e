/*
 * Keeps each character's friends, pending invitations and enemies in a persisted state, and
 * answers the requests that read or change them. An invitation is stored with the invited
 * character; accepting it, or inviting someone who has already invited you, leads to Befriend,
 * which writes both sides. Unfriend likewise removes both entries, so friendship stays mutual. Two
 * hooks feed the same state without a request: a death may add an enemy, and an arrival may add an
 * invitation from a scripted player.
 */
#include "protocol/records/SocialRecords.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/game/Rules.hpp"
#include "sandbox/world/Duel.hpp"
#include "sandbox/world/Stage.hpp"

#include <algorithm>
#include <ranges>

// Friends, the invitations that wait for an answer, and the enemies that a duel lost to leaves behind.
namespace solvarin::sandbox {
namespace {

// The lists hold bare character ids, not pointers. An id whose character cannot be found is
// skipped by DescribeAll when a list is sent.
struct Friendship {
    static constexpr std::string_view Name = "friends";
    void Persist(Archive& archive) {
        archive("friends", friends);
        archive("invitedBy", invitedBy);
        archive("enemies", enemies);
        archive("greeted", greeted);
    }

    std::vector<int64_t> friends;
    std::vector<int64_t> invitedBy; ///< oldest first
    std::vector<int64_t> enemies;
    bool greeted = false; ///< a scripted player has asked to be friends
};

bool Holds(const std::vector<int64_t>& ids, int64_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// True when it was there.
bool Drop(std::vector<int64_t>& ids, int64_t id) {
    return std::erase(ids, id) > 0;
}

ListCharacterPB DescribeAll(Game& game, const std::vector<int64_t>& ids) {
    ListCharacterPB list;
    for (const int64_t id : ids) {
        if (game.FindCharacter(id)) {
            list.Friends.push_back(game.CardOf(id));
        }
    }
    return list;
}

// Friends go out as full cards but invitations only as a count; their cards are sent on a request
// of their own.
MyFriendPB FriendList(Game& game, Character& me) {
    Friendship& mine = me.State<Friendship>();
    return {.Friends = DescribeAll(game, mine.friends).Friends,
            .numberInvite = static_cast<int32_t>(mine.invitedBy.size())};
}

void SendFriends(Session& session) {
    session.Send(CMDClient::FRIEND_LIST, FriendList(session.game, session.Me()));
}

/// Each becomes the other's friend, and whoever is online is told.
void Befriend(Game& game, Character& one, Character& other) {
    // Runs the same steps once from each side. Invitations are dropped in both directions, in case
    // each had asked the other, and the Holds test keeps a repeated call from adding or announcing
    // a friend twice.
    for (auto [me, them] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        Friendship& mine = me->State<Friendship>();
        Drop(mine.invitedBy, them->Id());
        if (!Holds(mine.friends, them->Id())) {
            mine.friends.push_back(them->Id());
            game.SendTo(me->Id(), CMDClient::ADD_FRIEND, game.CardOf(them->Id()));
        }
    }
}

void Invite(Session& session, const PBLong& target) {
    Game& game = session.game;
    Character& me = session.Me();
    Character* other = game.FindCharacter(target.Value);
    if (!other || other == &me) {
        return session.Notice("Không tìm thấy người chơi");
    }
    if (Holds(me.State<Friendship>().friends, other->Id())) {
        return session.Notice("Hai bạn đã là bạn bè");
    }
    // Two who have asked each other are friends at once.
    if (Holds(me.State<Friendship>().invitedBy, other->Id()) || other->isScripted) {
        // A scripted player takes this branch without any earlier invitation, so it accepts at
        // once.
        Befriend(game, me, *other);
        return session.Notice(fmt::format("{} đã trở thành bạn bè của bạn", other->main.Name));
    }
    std::vector<int64_t>& theirs = other->State<Friendship>().invitedBy;
    // A repeated invitation is neither stored nor announced again, yet the sender still sees the
    // same confirmation.
    if (!Holds(theirs, me.Id())) {
        theirs.push_back(me.Id());
        if (Session* them = game.FindPlayer(other->Id())) {
            them->Notice(fmt::format("{} muốn kết bạn với bạn", me.main.Name));
            SendFriends(*them);
        }
    }
    session.Notice("Đã gửi lời mời kết bạn");
}

void Accept(Session& session, const PBLong& inviter) {
    Character* other = session.game.FindCharacter(inviter.Value);
    // Drop tests and removes in one step, so an answer counts only for an invitation that was
    // pending.
    if (!other || !Drop(session.Me().State<Friendship>().invitedBy, inviter.Value)) {
        return session.Notice("Lời mời không còn nữa");
    }
    Befriend(session.game, session.Me(), *other);
    SendFriends(session);
}

void Refuse(Session& session, const PBLong& inviter) {
    // Refusing an invitation that is not there does nothing, and the inviter is not told of a
    // refusal.
    if (Drop(session.Me().State<Friendship>().invitedBy, inviter.Value)) {
        SendFriends(session);
    }
}

void Unfriend(Session& session, const PBLong& target) {
    Game& game = session.game;
    if (!Drop(session.Me().State<Friendship>().friends, target.Value)) {
        return session.Notice("Người này không phải bạn bè của bạn");
    }
    session.Send(CMDClient::REMOVE_FRIEND, {target.Value});
    // The other side is told only if it had an entry to remove.
    if (Character* other = game.FindCharacter(target.Value);
        other && Drop(other->State<Friendship>().friends, session.Id())) {
        game.SendTo(other->Id(), CMDClient::REMOVE_FRIEND, {session.Id()});
    }
}

/// Whoever beats the player in a duel is remembered as an enemy.
void RememberTheVictor(Session& session) {
    // Reads the opponent from the Duel state, so that must still be set when the death hooks run.
    // An opponent of 0 adds nothing, and a known enemy is not added again.
    const int64_t victor = session.Me().State<Duel>().opponent;
    std::vector<int64_t>& enemies = session.Me().State<Friendship>().enemies;
    if (victor != 0 && !Holds(enemies, victor)) {
        enemies.push_back(victor);
        session.Send(CMDClient::ADD_KE_THU, {victor});
    }
}

/// The first time a newcomer arrives where scripted players live, one of them asks to be friends.
void Greet(Session& session) {
    Game& game = session.game;
    Character& me = session.Me();
    Friendship& mine = me.State<Friendship>();
    if (me.isScripted || mine.greeted || !game.State<Liveliness>().scriptedPlayers) {
        return;
    }
    // Walks back from the end of the characters and takes the first scripted one that is in the
    // game now. If there is none, greeted stays false and a later arrival tries again.
    for (auto& [id, character] : game.Characters() | std::views::reverse) {
        if (character.isScripted && game.FindPlayer(id)) {
            mine.greeted = true;
            mine.invitedBy.push_back(id);
            return session.Notice(fmt::format("{} muốn kết bạn với bạn", character.main.Name));
        }
    }
}

} // namespace

void AddFriendRules(Rules& rules) {
    rules.On(Request::GetListFriend, SendFriends);
    rules.On(Request::GetListInviteFriend, [](Session& session) {
        session.Send(CMDClient::LIST_INVITE_FRIEND,
                     DescribeAll(session.game, session.Me().State<Friendship>().invitedBy));
    });
    rules.On(Request::InviteAddFriend, Invite);
    rules.On(Request::AcceptInviteFriend, Accept);
    rules.On(Request::RemoveInviteFriend, Refuse);
    rules.On(Request::RemoveFriend, Unfriend);
    rules.On(Request::GetListKeThu, [](Session& session) {
        session.Send(CMDClient::LIST_KE_THU, DescribeAll(session.game, session.Me().State<Friendship>().enemies));
    });
    rules.onDeath.push_back(RememberTheVictor);
    rules.onArrive.push_back(Greet);
}

} // namespace solvarin::sandbox

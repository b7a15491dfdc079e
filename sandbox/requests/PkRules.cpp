/*
 * Lets players pick a faction flag and fight duels. A duel runs from Challenge, which notes the
 * challenger on the other player, through Accept, which ties the two together as opponents, to
 * LoseDuel, called on death or departure. The Duel state of both characters and their flags have
 * to change together.
 */
#include "core/catalogues/PkFlag.hpp"
#include "sandbox/world/Duel.hpp"
#include "sandbox/world/Travel.hpp"
#include "sandbox/world/Vitals.hpp"

namespace solvarin::sandbox {
namespace {

/// How long the marks of the winner and the loser stay up.
constexpr int64_t VerdictMs = 4000;

void ShowFlag(Game& game, Character& character, int32_t flag) {
    character.flag = flag;
    SendAround(game, character, CMDClient::SET_FLAG_ID, {flag, character.Id()});
}

void ChooseFlag(Session& session, const PBLong& flag) {
    // A flag beyond LastFaction belongs to a duel and cannot be swapped by hand. The range check
    // also comes before the cast to 32 bits, so no large value is cut down into a valid flag.
    if (session.Me().flag > PkFlag::LastFaction || flag.Value < PkFlag::Peace || flag.Value > PkFlag::LastFaction) {
        return session.Notice("Không thể đổi cờ lúc này");
    }
    ShowFlag(session.game, session.Me(), static_cast<int32_t>(flag.Value));
}

/// Null, with a notice, unless both are on one map and free to fight.
Session* FindOpponent(Session& session, int64_t id) {
    Session* other = session.game.FindPlayer(id);
    const auto isFree = [](const Session& player) {
        return !player.Me().IsDead() && player.Me().flag <= PkFlag::LastFaction;
    };
    if (!other || other == &session || !session.room || other->room != session.room) {
        session.Notice("Không tìm thấy người chơi");
    } else if (!isFree(session) || !isFree(*other)) {
        session.Notice("Không thể giao chiến lúc này");
    } else {
        return other;
    }
    return nullptr;
}

void Challenge(Session& session, const PBIntLong& challenge) {
    if (Session* other = FindOpponent(session, challenge.Value)) {
        // One challenger is remembered at a time, so a newer challenge replaces the older one.
        other->Me().State<Duel>().challenger = session.Id();
        other->Send(CMDClient::PLAYER_ASK_PK, {challenge.Key, session.Id()});
        session.Notice("Đã gửi lời thách đấu");
    }
}

void Accept(Session& session, const PBLong& challenger) {
    // The exchange clears the challenge even when the ids differ, so it can be answered once.
    if (std::exchange(session.Me().State<Duel>().challenger, 0) != challenger.Value) {
        return;
    }
    // Checked afresh, since either player may have died, moved on or begun another duel since the
    // challenge.
    if (Session* other = FindOpponent(session, challenger.Value)) {
        session.Me().State<Duel>().opponent = other->Id();
        other->Me().State<Duel>().opponent = session.Id();
        session.Me().flag = other->Me().flag = PkFlag::Duel;
        SendAround(session.game, session.Me(), CMDClient::PLAYER_ACCEPT_PK, {other->Id(), session.Id()});
    }
}

/// Whoever dies or leaves the map has lost.
void LoseDuel(Session& session) {
    Game& game = session.game;
    Character& loser = session.Me();
    // Clearing the loser's opponent first means that a death followed by leaving the map counts as
    // one loss.
    Character* winner = game.FindCharacter(std::exchange(loser.State<Duel>().opponent, 0));
    if (!winner) {
        return;
    }
    // Cleared as well, so the winner's own later death or departure does not count as losing this
    // duel.
    winner->State<Duel>().opponent = 0;
    winner->flag = PkFlag::DuelWon;
    loser.flag = PkFlag::DuelLost;
    SendAround(game, loser, CMDClient::PLAYER_REMOVE_STATE_PK, {winner->Id(), loser.Id()});
    // Both go back to Peace, not to the faction flag they wore before the duel.
    game.After(VerdictMs, [winner, &loser](Game& later) {
        ShowFlag(later, *winner, PkFlag::Peace);
        ShowFlag(later, loser, PkFlag::Peace);
    });
}

} // namespace

void AddPkRules(Rules& rules) {
    rules.On(Request::PlayerSetFlagId, ChooseFlag);
    rules.On(Request::SendPk, Challenge);
    rules.On(Request::SendAccecpPk, Accept);
    rules.onDeath.push_back(LoseDuel);
    rules.onDepart.push_back(LoseDuel);
}

} // namespace solvarin::sandbox

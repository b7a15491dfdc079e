/*
 * Plays three scripted characters from the game's tick, for as long as a real player is present
 * and the liveliness setting wants them. TickTroupe enters those who are missing, ends those no
 * longer wanted, and hands the others to Act and then to Speak. Act does one thing at a time: it
 * finishes a walk, waits for revival, fights a duel or sets off on a stroll, and notes in the
 * Actor when the next may come. Moves, punches and duel answers are dispatched as encoded
 * requests, so they pass through the same rules as a player's.
 */
#include "protocol/records/ChatRecords.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "protocol/records/MovementRecords.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Disciples.hpp"
#include "sandbox/world/Duel.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Stage.hpp"
#include "sandbox/world/Travel.hpp"
#include "sandbox/world/Troupe.hpp"
#include "sandbox/world/Vitals.hpp"

#include <algorithm>
#include <array>

// Company for whoever plays alone. They are ordinary characters whose sessions send a client's requests.
namespace solvarin::sandbox {
namespace {

// Values of the input state.
constexpr int32_t Still = 100'000;
// Right, Left and Jump are added to Still, so a jump to the left is 100,000 + 2 + 100 = 100,102.
// The punches are sent as they stand.
constexpr int32_t Right = 1;
constexpr int32_t Left = 2;
constexpr int32_t Jump = 100;
constexpr int32_t PunchRight = 101;
constexpr int32_t PunchLeft = 201;

constexpr int64_t WalkSpeed = 700;
constexpr int64_t FlightSpeed = 840;
constexpr int32_t FlightHeight = 450;
constexpr int32_t Roam = 700;
// The widest horizontal gap at which a punch is thrown; beyond it the fighter walks closer first.
constexpr int32_t PunchRange = 250;
constexpr int64_t PunchIntervalMs = 1200;
constexpr int64_t RevivalMs = 5000;
constexpr int32_t NearbyChannel = 2;

struct Persona {
    std::string_view name;
    int32_t type;
    int32_t level;
    // Added to the id of the host's home map: 0 is the village itself, 1 the map with the next id.
    int32_t mapsFromHome;
    int32_t haunt; ///< the x that it roams around
    bool flies;
    int32_t disciple; ///< the kind of the disciple who follows it, or 0
    std::array<int32_t, 3> outfit;
    std::array<std::string_view, 3> lines;
};

constexpr std::array<Persona, 3> Personas{{
    {"HaiYen",
     3,
     3,
     0,
     3000,
     false,
     0,
     {11001},
     {"Chào bạn mới!", "Ra cổng bên phải là có quái đánh đó", "Ai thách đấu với mình không?"}},
    {"LaoDaiBang",
     2,
     24,
     0,
     4400,
     true,
     0,
     {12001, 13002, 40001},
     {"Bay trên mây mát thật", "Boss ở cuối bản đồ thứ hai, nhớ né vòng đỏ nhé", "Gom đủ bảy viên là gọi được rồng"}},
    {"TieuLinh",
     4,
     7,
     1,
     4200,
     false,
     30003,
     {10201, 39001},
     {"Bật auto lên cho nhàn", "Quái tinh anh rơi nhiều đồ lắm", "Sắp hết máu thì ăn đậu thần nha"}},
}};

// What one persona is doing between ticks. Enter assigns the whole record anew, so each visit
// starts with no destination and with the first line unspoken.
struct Actor {
    int64_t id = 0; ///< 0 while it is not in the game
    int64_t actsAt = 0;
    int64_t speaksAt = 0;
    std::size_t linesSpoken = 0;
    // Set by SetOff and emptied by Arrive; while it is set, the next action is to arrive.
    std::optional<Spot> destination;
};

struct Troupe {
    static constexpr std::string_view Name = "troupe";

    // Actor i plays persona i, so both arrays are walked with one index.
    std::array<Actor, Personas.size()> actors;
};

// The body's type is left out of deduction, so the request alone fixes Record and callers can pass
// a plain braced list.
template <class Record>
void Ask(Session& session, RequestId<Record> request, const std::type_identity_t<Record>& body = {}) {
    session.game.rules.Dispatch(session, request, Codec::Encode(body));
}

/// Null if a real player has taken the name.
Account* AccountOf(Game& game, const Persona& persona) {
    // A persona keeps its character from one visit to the next; level, outfit and disciple are set
    // only when it is first created.
    if (const Character* known = game.FindCharacter(persona.name)) {
        Account* account = game.accounts.FindByCharacter(known->Id());
        return known->isScripted ? account : nullptr;
    }
    Account& account = game.accounts.Create();
    Character& character = game.CreateCharacter(account, std::string(persona.name), persona.type);
    // Without this mark the character would count as a real player: TickTroupe would take it for a
    // host, and the next visit would find its name taken.
    character.isScripted = true;
    // Not the newcomer's own disciple, or the two would walk side by side alike in name and look.
    character.disciples.clear();
    character.activeDisciple = persona.disciple != 0 ? AddDisciple(game, character, persona.disciple).Id : 0;
    for (const int32_t item : persona.outfit) {
        if (const auto piece = Bag::MakeEquipment(game, character, item, ItemState::TRANG_BI)) {
            character.bag.Equips.push_back(*piece);
        }
    }
    RaiseToLevel(game, character, persona.level);
    return &account;
}

void Enter(Game& game, const Persona& persona, Actor& actor, int32_t village) {
    if (Account* account = AccountOf(game, persona)) {
        const auto session = game.Open();
        session->muted = true;
        session->account = account;
        game.Enter(*session);
        const Room room{village + persona.mapsFromHome};
        JoinRoom(*session, room, TerrainOf(game, room.mapId).OnGround(persona.haunt));
        // Acting may begin at the next tick, since actsAt stays 0, but the first line waits 6 to
        // 15 seconds.
        actor = {.id = session->Id(), .speaksAt = game.Now() + game.Random(6000, 15'000)};
    }
}

void SetOff(Session& session, Actor& actor, int32_t x, bool flies) {
    Game& game = session.game;
    const Character& me = session.Me();
    Spot to = TerrainOf(game, session.room->mapId).OnGround(x);
    to.y += flies ? FlightHeight : 0;
    // A flier goes straight to a point above the ground, while a walker's time depends on the
    // horizontal way alone.
    const int64_t distance = flies ? Distance(me.spot, to) : std::abs(to.x - me.spot.x);
    // In milliseconds: with a MoveSpeed of 1000, walking 1400 takes 1400 * 1,000,000 / (700 *
    // 1000) = 2000.
    const int64_t time = distance * 1'000'000 / ((flies ? FlightSpeed : WalkSpeed) * me.stats.at(Stat::MoveSpeed));
    if (flies) {
        Ask(session, Request::SendDataMove, {{{to.x * 10, to.y * 10, time, 2}}});
    } else {
        Ask(session, Request::UpdateMove, {Still + (to.x > me.spot.x ? Right : Left) + (game.Chance(25) ? Jump : 0)});
    }
    actor.destination = to;
    actor.actsAt = game.Now() + time;
}

// Must be called only while a destination is set, as it is dereferenced at once. The ground is
// looked up again because a flier's stop lies FlightHeight above it.
void Arrive(Session& session, Actor& actor) {
    const Spot stop = *std::exchange(actor.destination, {});
    const Spot ground = TerrainOf(session.game, session.room->mapId).OnGround(stop.x);
    Ask(session, Request::UpdateMove, {Still});
    Ask(session, Request::UpdatePosStatic, {ground.x, ground.y});
    Ask(session, Request::DeTuMoveToTarget, {.Cx = ground.x - PunchRange / 2, .Cy = ground.y});
    const bool isFighting = session.Me().State<Duel>().opponent != 0;
    // No pause in a duel, so that the next tick can already punch or close in again.
    actor.actsAt = session.game.Now() + (isFighting ? 0 : session.game.Random(2000, 6000));
}

void Fight(Session& session, Actor& actor, const Character& opponent) {
    const Character& me = session.Me();
    const int32_t gap = opponent.spot.x - me.spot.x;
    if (std::abs(gap) > PunchRange) {
        // Stops half a punch range short, on the side it comes from: from 1000 towards an opponent
        // at 1600 it walks to 1475, which leaves a gap of 125. Even a persona that flies goes on
        // foot here.
        return SetOff(session, actor, opponent.spot.x + (gap > 0 ? -PunchRange : PunchRange) / 2, false);
    }
    Ask(session, Request::UpdateMove, {gap > 0 ? PunchRight : PunchLeft});
    Ask(session, Request::SendInfoAttackSuccess,
        {.idSkill = me.skills.listSkillUnlocks.front(),
         .targetMainId = opponent.Id(),
         .listCharacters = {opponent.Id()}});
    actor.actsAt = session.game.Now() + PunchIntervalMs;
}

void Act(Session& session, const Persona& persona, Actor& actor) {
    Game& game = session.game;
    Character& me = session.Me();
    const Duel& duel = me.State<Duel>();
    // Answered before the wait below, so that a challenger need not stand by until a walk or a
    // pause is over.
    if (duel.challenger != 0) {
        Ask(session, Request::SendAccecpPk, {duel.challenger});
    }
    if (game.Now() < actor.actsAt || me.State<Condition>().IsHelpless()) {
        return;
    }
    if (actor.destination) {
        Arrive(session, actor);
    } else if (me.IsDead()) {
        // One tick longer than the revival, so that Act does not come back while the character is
        // still dead and schedule a second one.
        actor.actsAt = game.Now() + RevivalMs + Game::TickMs;
        // The callback refers to the character and not to the session, which TickTroupe may end
        // before the five seconds are up.
        game.After(RevivalMs, [&me](Game& later) { Restore(later, me); });
    } else if (duel.opponent != 0) {
        Fight(session, actor, *game.FindCharacter(duel.opponent));
    } else {
        // Each stroll leads across the haunt to its other side: from 2900, with a haunt of 3000,
        // it ends between 3100 and 3700, and the next one turns back left.
        const int32_t side = me.spot.x < persona.haunt ? 1 : -1;
        SetOff(session, actor, persona.haunt + side * static_cast<int32_t>(game.Random(100, Roam)), persona.flies);
    }
}

/// Each line once in a visit: a voice that says the same three things over and over is no company.
void Speak(Session& session, const Persona& persona, Actor& actor) {
    if (session.game.Now() < actor.speaksAt || actor.linesSpoken >= persona.lines.size()) {
        return;
    }
    actor.speaksAt = session.game.Now() + session.game.Random(25'000, 45'000);
    SendToOthers(session, CMDClient::CHAT,
                 {.playerId = actor.id,
                  .nameChat = std::string(persona.name),
                  .Type = NearbyChannel,
                  .Content = std::string(persona.lines[actor.linesSpoken++]),
                  .characterId = persona.type});
}

/// They come to the village of the first real player, and go with the last.
void TickTroupe(Game& game) {
    // A copy of the list, so `host` stays a valid iterator while the loop below opens and ends
    // sessions.
    const std::vector<Session*> players = game.Players();
    const auto host = std::ranges::find_if(players, [](const Session* player) { return !player->Me().isScripted; });
    const bool areWanted = game.State<Liveliness>().scriptedPlayers && host != players.end();
    for (std::size_t i = 0; i < Personas.size(); ++i) {
        Actor& actor = game.State<Troupe>().actors[i];
        Session* session = game.FindPlayer(actor.id);
        if (session && areWanted) {
            Act(*session, Personas[i], actor);
            Speak(*session, Personas[i], actor);
        } else if (session) {
            game.End(*session);
        } else if (areWanted) {
            // `host` can be dereferenced here because areWanted holds only when a real player was
            // found.
            Enter(game, Personas[i], actor, HomeMapOf((*host)->Me().main.Type));
        }
    }
}

} // namespace

// Creates the character if it has never visited, without bringing it into the game. Null for a
// name that is no persona's or that a real player has taken.
Character* ScriptedCharacter(Game& game, std::string_view name) {
    const auto persona = std::ranges::find(Personas, name, &Persona::name);
    if (persona == Personas.end() || !AccountOf(game, *persona)) {
        return nullptr;
    }
    return game.FindCharacter(name);
}

void AddScriptedPlayerRules(Rules& rules) {
    rules.onTick.push_back(TickTroupe);
}

} // namespace solvarin::sandbox

/*
 * Lets a player set down satellites that give health or mana to the players near them for five
 * minutes. Launch spends the item and appends an entry to a list in the game's state, bound to the
 * launcher's room and spot. Pulse walks that list on the clock, dropping the expired and serving
 * the rest, while ListSatellites shows the same entries to whoever joins the room later.
 */
#include "core/items/ItemType.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Travel.hpp"
#include "sandbox/world/Vitals.hpp"

namespace solvarin::sandbox {
namespace {

constexpr int64_t LifetimeMs = 5 * 60'000;
constexpr int64_t PulseMs = 5000;
constexpr int64_t PulsePercent = 5;
constexpr int64_t Radius = 800;

struct Satellite {
    VeTinhInfoPB record;
    Room room;
    int64_t until = 0;
};

struct Satellites {
    static constexpr std::string_view Name = "satellites";

    std::vector<Satellite> all;
};

// The room is checked before the item is taken, so a player who is in no room spends nothing. One
// satellite goes up per use, whatever the count.
void Launch(Session& session, int32_t itemId, int32_t /*count*/) {
    Game& game = session.game;
    Character& me = session.Me();
    if (session.room && Bag::Take(game, me, itemId, 1)) {
        const VeTinhInfoPB record{game.NewId(), itemId, me.spot.x, me.spot.y, LifetimeMs, me.main.Name};
        game.State<Satellites>().all.push_back({record, *session.room, game.Now() + LifetimeMs});
        SendAround(game, me, CMDClient::INFO_VE_TINH, record);
    }
}

void ListSatellites(Session& session, InfoMapToPlayerJoinPB& map) {
    for (const Satellite& satellite : session.game.State<Satellites>().all) {
        if (satellite.room == session.room) {
            // The stored record holds the full lifetime, so the copy put in the map gets the time
            // left: after two minutes, 300,000 - 120,000 = 180,000 ms.
            map.veTinhs.emplace_back(satellite.record).Time = satellite.until - session.game.Now();
        }
    }
}

/// The satellite of energy gives mana to those near it; the others all give health.
void Pulse(Game& game) {
    if (!game.Every(PulseMs)) {
        return;
    }
    std::vector<Satellite>& satellites = game.State<Satellites>().all;
    // Dropped before the round of gifts, so a satellite whose time ends at this very moment gives
    // nothing more.
    std::erase_if(satellites, [&](const Satellite& satellite) { return satellite.until <= game.Now(); });
    for (const auto& [record, room, until] : satellites) {
        for (const Session* player : game.PlayersIn(room)) {
            Character& character = player->Me();
            if (Distance(character.spot, {record.Cx, record.Cy}) > Radius) {
                continue;
            }
            if (ItemType{record.infoId} == ItemType::VE_TINH_NANG_LUONG) {
                // Multiplied before dividing, to keep the integer share: for a maximum of 1250,
                // 6250 / 100 = 62.
                ChangeMana(game, character, character.stats.at(Stat::MaxMana) * PulsePercent / 100);
            } else {
                ChangeHp(game, character, character.stats.at(Stat::MaxHp) * PulsePercent / 100);
            }
        }
    }
}

} // namespace

void AddSatelliteRules(Rules& rules) {
    rules.OnUse(ItemId(ItemType::VE_TINH_SINH_LUC), ItemId(ItemType::VE_TINH_NANG_LUONG), Launch);
    rules.onJoin.push_back(ListSatellites);
    rules.onTick.push_back(Pulse);
}

} // namespace solvarin::sandbox

/*
 * Moves players between rooms and within one, and tells the clients concerned. JoinRoom makes the
 * whole change: it leaves the old room, has the new room's stage ready, updates the character,
 * then sends the map to the player and the arrival to the others. ArrivalSpot only works out a
 * position from the character's last room, so it must be asked before JoinRoom overwrites that
 * room. Describe builds the record used both in the newcomer's list and in the announcement of its
 * arrival.
 */
#include "sandbox/world/Travel.hpp"

#include "protocol/records/MovementRecords.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Stage.hpp"
#include "sandbox/world/Vitals.hpp"

#include <algorithm>

namespace solvarin::sandbox {

void JoinRoom(Session& session, const Room& room, std::optional<Spot> spot) {
    Game& game = session.game;
    Character& me = session.Me();
    const Terrain& terrain = TerrainOf(game, room.mapId);
    // This has to come while session.room still names the old room, whose players are told of the
    // departure.
    LeaveRoom(session);
    // Now, or the player would hear of a new room's monsters twice.
    StageOf(game, room);
    me.spot = spot.value_or(terrain.spawn);
    me.lastRoom = room;
    me.State<Motion>().flying = false;
    session.room = room;

    InfoMapToPlayerJoinPB map{.Id = me.Id(),
                              .mapId = room.mapId,
                              .idArea = room.area,
                              .typeMap = room.typeMap,
                              .infoEnemys = ListEnemyPB{},
                              .currentMana = me.stats[Stat::Mana]};
    for (const Session* player : game.PlayersIn(room)) {
        map.otherPlayers.push_back(Describe(game, player->Me()));
    }
    // These hooks get the map before it is sent; the onArrive hooks run after the player and the
    // others have been told.
    RunHooks(game.rules.onJoin, session, map);
    session.Send(CMDClient::INFOR_ROOM, map);
    SendToOthers(session, CMDClient::PLAYER_JOIN_ROOM, Describe(game, me));
    RunHooks(game.rules.onArrive, session);
}

void SendHome(Session& session) {
    JoinRoom(session, {.mapId = HomeMapOf(session.Me().main.Type)});
}

void LeaveRoom(Session& session) {
    if (session.room) {
        // Hooks and message come before the reset, because SendToOthers sends nothing for a
        // session without a room.
        RunHooks(session.game.rules.onDepart, session);
        SendToOthers(session, CMDClient::PLAYER_QUIT_ROOM, {session.Id()});
        session.room.reset();
    }
}

Spot ArrivalSpot(Session& session, const Room& room) {
    const Character& me = session.Me();
    const Terrain& terrain = TerrainOf(session.game, room.mapId);
    // Only the map is compared, so a change of area within it keeps the position. A spot equal to
    // the default one counts as no position.
    if (me.lastRoom.mapId == room.mapId) {
        return me.spot == Spot{} ? terrain.spawn : me.spot;
    }
    const std::vector<int32_t>& gates = FindMap(session.game, room.mapId)->IdMapTeleports;
    // With gates to maps 3, 7 and 9 and a last map of 7, the index is 1 and the player appears at
    // entries[1]. If no gate leads back, the index equals gates.size(), which fails the test below
    // and gives the spawn point.
    const auto gateBack = static_cast<std::size_t>(std::ranges::find(gates, me.lastRoom.mapId) - gates.begin());
    return gateBack < std::min(gates.size(), terrain.entries.size()) ? terrain.entries[gateBack] : terrain.spawn;
}

void Place(Session& session, Spot spot) {
    session.Me().spot = spot;
    SendAround(session.game, session.Me(), CMDClient::TELE_POS,
               {.idPlayer = session.Id(), .Cx = static_cast<float>(spot.x), .Cy = static_cast<float>(spot.y)});
}

OtherCharacterPB Describe(Game& game, Character& character) {
    const Looks looks = LooksOf(character);
    const Motion& motion = character.State<Motion>();
    OtherCharacterPB record{.Id = character.Id(),
                            .Name = character.main.Name,
                            .Type = character.main.Type,
                            .idSkin = character.main.idSkin,
                            .Level = character.main.Level,
                            .Cx = character.spot.x,
                            .Cy = character.spot.y,
                            .State = motion.flying,
                            .currentHp = character.stats[Stat::Hp],
                            .maxHp = character.stats[Stat::MaxHp],
                            .currentDanhHieuId = looks.title,
                            .flagId = character.flag,
                            .timeCooldownDanhThuong = static_cast<int32_t>(character.stats[Stat::BasicAttackCooldown]),
                            .guildName = character.main.guildName,
                            .onActiveAuto = motion.autoPlaying,
                            .petId = looks.pet,
                            .currentSpeed = static_cast<int32_t>(character.stats[Stat::MoveSpeed]),
                            .thamBayId = looks.mount,
                            .idHaoQuang = looks.aura,
                            .idBangTen = looks.plate};
    // The hooks come last, when the record is filled, so that nothing here overwrites what they
    // set.
    RunHooks(game.rules.onDescribe, game, character, record);
    return record;
}

} // namespace solvarin::sandbox

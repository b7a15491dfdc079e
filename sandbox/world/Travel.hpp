#pragma once

#include "protocol/records/MapRecords.hpp"
#include "sandbox/game/Game.hpp"

namespace solvarin::sandbox {

/// Takes the player into a room, whatever its level: at `spot`, or else at the map's spawn point.
void JoinRoom(Session& session, const Room& room, std::optional<Spot> spot = {});
/// The same for its class's village.
void SendHome(Session& session);
/// Does nothing for a player who is on no map.
void LeaveRoom(Session& session);

/// Where a player who asks for the room appears: in front of the gate it came by, or where it stands now.
Spot ArrivalSpot(Session& session, const Room& room);

/// Moves a player within its map, on every screen.
void Place(Session& session, Spot spot);

/// The character as others see it.
OtherCharacterPB Describe(Game& game, Character& character);

/// Sends to all who see the character, itself included.
template <class Record>
void SendAround(const Game& game, const Character& character, MessageId<Record> id,
                const std::type_identity_t<Record>& record = {}) {
    if (Session* player = game.FindPlayer(character.Id())) {
        player->room ? game.SendToRoom(*player->room, id, record) : player->Send(id, record);
    }
}

/// Sends to the others on the player's map.
template <class Record>
void SendToOthers(const Session& session, MessageId<Record> id, const std::type_identity_t<Record>& record = {}) {
    if (session.room) {
        session.game.SendToRoom(*session.room, id, record, &session);
    }
}

/// How a character is moving, for those who arrive meanwhile.
struct Motion {
    static constexpr std::string_view Name = "motion";

    bool flying = false;
    bool autoPlaying = false;
};

} // namespace solvarin::sandbox

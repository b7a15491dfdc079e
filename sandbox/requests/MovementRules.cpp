/*
 * Takes the movement reports of a client, keeps the character's spot and flying state up to date,
 * and passes the reports on to the others. Positions go through NotePosition, which fits them to
 * the terrain for the server's own use, while the relayed message keeps the numbers the client
 * sent. Flying and auto-play live in the character's Motion state.
 */
#include "protocol/records/MovementRecords.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Travel.hpp"

#include <algorithm>

namespace solvarin::sandbox {
namespace {

/// Way points are in thousandths of a world unit, everything else in hundredths.
constexpr int32_t WayPointScale = 10;
// Upper bound for a noted height; std::clamp needs the ground to lie no higher than this.
constexpr int32_t Ceiling = 3000;

/// Believes the client, within the map.
void NotePosition(Session& session, int32_t x, int32_t y) {
    // Without a room there is no terrain to measure against, so the spot stays as it was.
    if (session.room) {
        const Spot ground = TerrainOf(session.game, session.room->mapId).OnGround(x);
        session.Me().spot = {ground.x, std::clamp(y, ground.y, Ceiling)};
    }
}

void RelayInput(Session& session, const PBInt& input) {
    SendToOthers(session, CMDClient::MOVE_STATE, {session.Id(), input.Value});
}

void RelayPath(Session& session, const DataMovePB& path) {
    if (!path.Datas.empty()) {
        // The last way point is where the path ends, so it alone is noted: 12340 becomes 1234. The
        // path itself is relayed unscaled. An empty path has no last point and is dropped.
        NotePosition(session, path.Datas.back().Cx / WayPointScale, path.Datas.back().Cy / WayPointScale);
        SendToOthers(session, CMDClient::DATA_MOVE, {{{session.Id(), path}}});
    }
}

/// Relayed input drifts, so every report of a position corrects the others' copies.
void RelayPosition(Session& session, const PBIntInt& position) {
    NotePosition(session, position.Key, position.Value);
    SendToOthers(session, CMDClient::POSITION_IDLE,
                 {session.Id(), session.Me().State<Motion>().flying, position.Key, position.Value});
}

void RelayArrival(Session& session, const IdleInfoPB& idle) {
    // Set before RelayPosition, which reads the flag into its message.
    session.Me().State<Motion>().flying = idle.State == 1;
    RelayPosition(session, {idle.Cx, idle.Cy});
}

void RelayTeleport(Session& session, const PBIntInt& position) {
    NotePosition(session, position.Key, position.Value);
    SendToOthers(session, CMDClient::TELE_POS,
                 {session.Id(), static_cast<float>(position.Key), static_cast<float>(position.Value)});
}

} // namespace

void AddMovementRules(Rules& rules) {
    rules.On(Request::UpdateMove, RelayInput);
    rules.On(Request::SendDataMove, RelayPath);
    rules.On(Request::UpdatePosStatic, RelayPosition);
    rules.On(Request::UpdatePositionIdle, RelayArrival);
    rules.On(Request::PlayerTelePos, RelayTeleport);
    rules.On(Request::BatTatFly,
             [](Session& session, const PBBool& on) { session.Me().State<Motion>().flying = on.Value; });
    rules.On(Request::PlayerActiveAutoAttack,
             [](Session& session, const PBBool& on) { session.Me().State<Motion>().autoPlaying = on.Value; });
}

} // namespace solvarin::sandbox

#pragma once

#include "protocol/Record.hpp"

namespace solvarin {

/// Another player's input state.
struct MoveInfoPB {
    int64_t PB_FIELD(1, playerId); ///< the player
    int32_t PB_FIELD(2, State);    ///< packed input, as sent with request (2, 10)
};

/// A position where a unit stopped.
struct IdleInfoPB {
    int64_t PB_FIELD(1, playerId); ///< the player, or the disciple for (15, 11) and 707
    int32_t PB_FIELD(2, State);    ///< 1 while flying, else 0
    int32_t PB_FIELD(3, Cx);       ///< x in world units x 100
    int32_t PB_FIELD(4, Cy);       ///< y in world units x 100
};

/// One way point.
struct ToTargetPB {
    int32_t PB_FIELD(1, Cx);   ///< x in world units x 1000
    int32_t PB_FIELD(2, Cy);   ///< y in world units x 1000
    int64_t PB_FIELD(3, Time); ///< travel time to this point, ms
    int32_t PB_FIELD(4, Type); ///< kind of way point (2 for an automatic move)
};

/// One unit's click-to-move path.
struct DataMovePB {
    std::vector<ToTargetPB> PB_FIELD(1, Datas); ///< way points in travel order
};

/// Other units' paths.
struct DataMoveToClientPB {
    /// Player id to that player's path; the client reads the first entry only.
    OrderedMap<int64_t, DataMovePB> PB_FIELD(1, mapDataMoves);
};

/// A player's position set by the server (teleport).
struct UpdatePosPB {
    int64_t PB_FIELD(1, idPlayer); ///< id of the player to move
    float PB_FIELD(2, Cx);         ///< target x, world units x 100
    float PB_FIELD(3, Cy);         ///< target y, world units x 100
    bool PB_FIELD(4, Right);
};

/// A monster jumps to a point.
struct PBEnemyTP {
    int32_t PB_FIELD(1, enemyId); ///< the monster
    int32_t PB_FIELD(2, Cx);      ///< x of the point, world units x 100
    int32_t PB_FIELD(3, Cy);      ///< y of the point, world units x 100
    bool PB_FIELD(4, dirRight);   ///< faces right afterwards
};

} // namespace solvarin

#pragma once

#include "protocol/Record.hpp"
#include "protocol/records/RewardRecords.hpp"

namespace solvarin {

/// The state of a battle mode for the player.
struct InfoPhoBanPB {
    int32_t PB_FIELD(1, battleType);    ///< the mode (`TypeBattle` number)
    int32_t PB_FIELD(2, Point);         ///< points
    int32_t PB_FIELD(3, State);         ///< the mode's state
    int64_t PB_FIELD(4, timeRemain);    ///< time left
    int32_t PB_FIELD(5, Level);         ///< level reached
    int32_t PB_FIELD(6, numberPlayed);  ///< entries used
    int32_t PB_FIELD(7, numberPlayer);  ///< players in the mode
    std::string PB_FIELD(8, killerPre); ///< the previous winner's name
    std::string PB_FIELD(9, top1Damge); ///< the name of the top damage dealer
};

/// A change of a battle mode's phase.
struct BattleStatePB {
    int32_t PB_FIELD(1, typeBattle); ///< the mode (`TypeBattle` number)
    /// Phase (`BATTLE_STATE`: 0 none, 1 waiting, 2 playing, 3 ended, 4 waiting for the next, 5 start, 6 start of one
    /// map, 7 registration time, 8 registered, 9 guarding the sacred beast).
    int32_t PB_FIELD(2, State);
    int32_t PB_FIELD(3, Time); ///< time of the phase
    int32_t PB_FIELD(4, Type);
    std::string PB_FIELD(5, nameMap); ///< the map's name
};

/// The state of a world boss.
struct BossWordlInfoPB {
    int32_t PB_FIELD(1, bossId);       ///< boss
    std::string PB_FIELD(2, lastKill); ///< name of the player who last killed the boss
    std::string PB_FIELD(3, Des);
    bool PB_FIELD(4, Active);       ///< the boss can be joined now (enables the join button)
    int64_t PB_FIELD(5, timeRenew); ///< time until the boss renews (ms); 0 or less: no time shown
};

/// One row of a board.
struct RankPB {
    int32_t PB_FIELD(1, Rank);        ///< position
    int64_t PB_FIELD(2, playerId);    ///< the player
    int32_t PB_FIELD(3, Avatar);      ///< avatar id
    std::string PB_FIELD(4, Name);    ///< the player's name
    std::string PB_FIELD(5, subName); ///< second name shown (guild and the like)
    int64_t PB_FIELD(6, Value);       ///< the ranked value
    int64_t PB_FIELD(7, subValue);    ///< a second value
    int64_t PB_FIELD(8, idShow);      ///< id shown with the row
};

/// One ranking board.
struct LeaderBoardPB {
    std::vector<RankPB> PB_FIELD(1, listRanks); ///< the rows in rank order
    int64_t PB_FIELD(2, timeCalRank);           ///< when the board was computed
    int32_t PB_FIELD(3, typeRank);              ///< the board (`RankingState` number)
};

/// The result of a duel.
struct ResultThachDauPB {
    bool PB_FIELD(1, isWin);            ///< the player won
    int64_t PB_FIELD(2, kimbaiWin);     ///< money won or lost
    int64_t PB_FIELD(3, currentKimbai); ///< money now
    std::string PB_FIELD(4, otherName); ///< the opponent's name
};

/// An answer to a duel challenge between two players.
struct PlayerAcceptPkPB {
    bool PB_FIELD(1, Accept);     ///< the challenge is accepted
    int64_t PB_FIELD(2, Player1); ///< first player
    int64_t PB_FIELD(3, Player2); ///< second player
};

/// An answer to a pirate-arena challenge.
struct PlayerGetAcceptPkPB {
    bool PB_FIELD(1, Accept);     ///< accepted
    int64_t PB_FIELD(2, Player1); ///< the challenger
    int64_t PB_FIELD(3, Player2); ///< the challenged
};

/// One player in an arena room.
struct DauTruongHaiTacPlayerPB {
    int64_t PB_FIELD(1, playerId);
    std::string PB_FIELD(2, Name);
    std::string PB_FIELD(3, Avatar);
    int32_t PB_FIELD(4, teamId);
    int32_t PB_FIELD(5, Type);
    int32_t PB_FIELD(6, Level);
};

/// One arena room in full.
struct DauTruongHaiTacRoomPB {
    int32_t PB_FIELD(1, Id);
    int64_t PB_FIELD(2, mucCuoc);
    std::string PB_FIELD(3, Pass);
    std::vector<DauTruongHaiTacPlayerPB> PB_FIELD(4, listPlayers);
    bool PB_FIELD(5, team1Ready);
    bool PB_FIELD(6, team2Ready);
    std::string PB_FIELD(7, Avatar);
    int64_t PB_FIELD(8, timeRemain);
};

/// One line of the arena room list.
struct DauTruongHaiTacRoomShortPB {
    int32_t PB_FIELD(1, Id);
    int64_t PB_FIELD(2, mucCuoc);
    std::string PB_FIELD(3, Master1);
    std::string PB_FIELD(4, Master2);
    std::string PB_FIELD(5, Avatar);
    int32_t PB_FIELD(6, State);
};

/// The arena room list.
struct DauTruongHaiTacListRoomPB {
    std::vector<DauTruongHaiTacRoomShortPB> PB_FIELD(1, listRoms);
};

/// One training battle room with its two fighters.
struct BattleRoomTrainInfoPB {
    int32_t PB_FIELD(1, roomID);
    int32_t PB_FIELD(2, battleID);
    std::string PB_FIELD(3, Name1);
    std::string PB_FIELD(4, Name2);
    int32_t PB_FIELD(5, Level1);
    int32_t PB_FIELD(6, Level2);
};

/// A list of training battle rooms.
struct ListBattleRoomTrainInfoPB {
    std::vector<BattleRoomTrainInfoPB> PB_FIELD(1, listBattleIDs);
};

/// A boss on a map.
struct BossDataPB {
    int32_t PB_FIELD(1, Id);         ///< boss id
    int32_t PB_FIELD(2, bossInfoId); ///< boss kind
    int32_t PB_FIELD(3, Level);
    int32_t PB_FIELD(4, typeMove);  ///< movement type
    int32_t PB_FIELD(5, spawnX);    ///< spawn position x (world units x 100)
    int32_t PB_FIELD(6, spawnY);    ///< spawn position y (world units x 100)
    int64_t PB_FIELD(7, currentHP); ///< current hit points
    bool PB_FIELD(8, Die);          ///< the boss is dead
};

/// The end of a battle.
struct BattleResultPB {
    int32_t PB_FIELD(1, Type);                         ///< kind of battle
    bool PB_FIELD(2, Win);                             ///< the player won
    std::vector<GeneralItemPB> PB_FIELD(3, listGifts); ///< rewards
    int32_t PB_FIELD(4, guildCoinGift);                ///< guild coins gained
    int32_t PB_FIELD(5, Time);
};

/// The state of the player's dungeon.
struct PhuBanDataPB {
    int32_t PB_FIELD(1, currentPhuBanId); ///< current dungeon
    int32_t PB_FIELD(2, numberUsed);      ///< entries used
    bool PB_FIELD(3, receivedGift);       ///< the reward has been collected
};

} // namespace solvarin

#pragma once

#include "protocol/Record.hpp"

namespace solvarin {

/// A player card.
struct InfoCharacterPB {
    int64_t PB_FIELD(1, playerId);  ///< the player
    int32_t PB_FIELD(2, Character); ///< character class
    int32_t PB_FIELD(3, skinId);    ///< skin worn
    bool PB_FIELD(4, Online);       ///< online now
    std::string PB_FIELD(5, Name);
    std::string PB_FIELD(6, guildName); ///< guild
    int32_t PB_FIELD(7, Level);
    int32_t PB_FIELD(8, Value1);
    int64_t PB_FIELD(9, Value2);
};

/// The player's friend list.
struct MyFriendPB {
    std::vector<InfoCharacterPB> PB_FIELD(1, Friends);
    int32_t PB_FIELD(2, numberAddFriend);
    int32_t PB_FIELD(3, numberInvite); ///< friend requests waiting; a positive count is shown as a badge
};

/// A list of other players.
struct ListCharacterPB {
    std::vector<InfoCharacterPB> PB_FIELD(1, Friends); ///< the players of the list
};

/// A friend added.
struct AddFriendPB {
    std::optional<InfoCharacterPB> PB_FIELD(1, Friend); ///< the new friend
    std::string PB_FIELD(2, Gold);
    int32_t PB_FIELD(3, numberAddFriend);
};

/// The player's party.
struct ToDoiInfoPB {
    int64_t PB_FIELD(1, masterId);                     ///< id of the party leader
    std::vector<InfoCharacterPB> PB_FIELD(2, Friends); ///< the members, the player included
    bool PB_FIELD(3, Lock);                            ///< the party is closed to new members
};

/// One party in summary.
struct ToDoiShortPB {
    int64_t PB_FIELD(1, Id);             ///< party id (used to ask to join)
    std::string PB_FIELD(2, nameMaster); ///< leader's name
    int32_t PB_FIELD(3, Level);          ///< leader's level, shown as the level's description from the level catalogue
    int32_t PB_FIELD(4, numberPlayer);   ///< members now, shown against the party size
    bool PB_FIELD(5, Lock);              ///< the party is closed to new members
};

/// Other parties the player may ask to join.
struct ListToDoiShortPB {
    std::vector<ToDoiShortPB> PB_FIELD(1, listDatas); ///< the parties, in display order
};

/// A short player entry.
struct InfoPlayerPB {
    int64_t PB_FIELD(1, playerId);       ///< the player
    std::string PB_FIELD(2, namePlayer); ///< name
    std::string PB_FIELD(3, nameGuild);  ///< guild
    int32_t PB_FIELD(4, Avata);          ///< avatar
};

/// A short player entry.
struct ShortInfoCharacerPB {
    int64_t PB_FIELD(1, playerId);     ///< the player
    std::string PB_FIELD(2, avatarId); ///< avatar
    std::string PB_FIELD(3, Name);
    int32_t PB_FIELD(4, Level);
};

/// A list of short player entries.
struct ListShortInfoCharacerPB {
    std::vector<ShortInfoCharacerPB> PB_FIELD(1, listInfos); ///< the entries
};

} // namespace solvarin

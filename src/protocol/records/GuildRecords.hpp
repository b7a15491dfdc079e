#pragma once

#include "protocol/Record.hpp"

namespace solvarin {

/// One guild.
struct GuildInfoPBResponse {
    int32_t PB_FIELD(1, Id);                                  ///< guild id
    int32_t PB_FIELD(2, flagId);                              ///< guild flag (its icon)
    std::string PB_FIELD(3, Name);                            ///< guild name
    int64_t PB_FIELD(4, masterId);                            ///< leader's id
    std::string PB_FIELD(5, masterName);                      ///< leader's name
    std::string PB_FIELD(6, Slogan);                          ///< guild notice
    int32_t PB_FIELD(7, Level);                               ///< guild level
    int32_t PB_FIELD(8, Exp);                                 ///< guild experience
    int64_t PB_FIELD(9, guildGold);                           ///< guild treasury
    int32_t PB_FIELD(10, numberThamGiaPhoBan);                ///< dungeon entries made by the guild
    std::string PB_FIELD(11, timeCreate);                     ///< creation time, as text
    int32_t PB_FIELD(12, currentMember);                      ///< members now
    int32_t PB_FIELD(13, maxMember);                          ///< most members
    int64_t PB_FIELD(14, Power);                              ///< combat power of the guild
    int32_t PB_FIELD(15, numberWaitJoin);                     ///< join requests waiting
    int32_t PB_FIELD(16, Rank);                               ///< guild rank
    OrderedMap<int32_t, int32_t> PB_FIELD(17, guildTechMaps); ///< guild technique id to its level
    /// The player's position, a `ChucVuGiaToc` value: 1 `BANG_CHU` leader, 2 `PHO_BANG` deputy, 3 `MEMBER`, 4
    /// `TRUONG_LAO` elder.
    int32_t PB_FIELD(18, typeMember);
};

/// A list of guilds (the guild search).
struct ListGuildInfoPB {
    std::vector<GuildInfoPBResponse> PB_FIELD(1, listGuilds); ///< the guilds
};

/// One guild-log entry.
struct GuildLogInfoPB {
    /// Event, a `GuildLogType` value: 1 `CREATE_GUILD`, 2 `JOIN_GUILD`, 3 `EXIT_GUILD`, 4 `KICK_PLAYER`, 5
    /// `CHANGE_TYPE_MEMBER`, 6 `DONG_GOP` (contribution), 7 `GUILD_UP_LEVEL`, 8 `EDIT_GUILD`, 9 `UNLOCK_TECH`, 10
    /// `UPGRADE_TECH_SUCCESS`, 11 `UPGRADE_TECH_FAIL`.
    int32_t PB_FIELD(1, Type);
    std::string PB_FIELD(2, Time); ///< time of the event, as text
    /// The values the entry shows; entry 0 is the acting member's name, entry 1 the second value (the other member for
    /// 5, the amount for 6).
    std::vector<std::string> PB_FIELD(3, dataLogs);
    int32_t PB_FIELD(4, memberType); ///< the acting member's position, a `ChucVuGiaToc` value (1 to 4)
};

/// The guild log.
struct ListGuildLogInfoPB {
    std::vector<GuildLogInfoPB> PB_FIELD(1, listGuildLogs); ///< the entries, in display order
};

/// A player's guild changed.
struct UpdateGuildIdPB {
    int64_t PB_FIELD(1, playerId);      ///< the player
    int32_t PB_FIELD(2, guildId);       ///< the new guild id
    std::string PB_FIELD(3, nameGuild); ///< the new guild name
};

/// The guild holding a treasure dig area.
struct UpdateGuildDaoKhoBau {
    int32_t PB_FIELD(1, areaId);        ///< the area
    int32_t PB_FIELD(2, guildId);       ///< the guild
    int32_t PB_FIELD(3, flagId);        ///< the guild's flag
    std::string PB_FIELD(4, guildName); ///< the guild's name
};

/// New settings of a guild.
struct EditGuildPB {
    std::string PB_FIELD(1, Name);     ///< guild name
    std::string PB_FIELD(2, Slogan);   ///< guild notice
    bool PB_FIELD(3, Open);            ///< anyone may join
    int32_t PB_FIELD(4, levelRequire); ///< level required to join
    int32_t PB_FIELD(5, flagId);       ///< guild flag
};

} // namespace solvarin

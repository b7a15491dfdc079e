#pragma once

#include "core/catalogues/CharacterKinds.hpp"

#include <array>
#include <cstdint>
#include <span>

namespace solvarin {

/// What the player action menu can do to another player; the value is the button's place in the menu's list.
enum class CommunicateAction : std::int32_t {
    ViewInfo = 0,
    PrivateChat = 1,
    Trade = 2,
    Duel = 3,
    AddFriend = 4,
    InviteToParty = 5,
    RemoveFriend = 6,
    KickFromParty = 7,
    InviteToGuild = 8,
    KickFromGuild = 9,
    ChangeGuildPosition = 10,
    ApplyToParty = 11,
    AskToJoinGuild = 12,
    RankPrivateChat = 13,
};

inline constexpr int CommunicateActionCount = 14;

/// Where the menu was opened, which decides the actions it offers.
enum class CommunicateContext : std::int32_t {
    Map,         ///< the player selected in the world
    Friend,      ///< a row of the friend or enemy list
    PartyMember, ///< a party member's card, when the player does not lead
    PartyMaster, ///< a party member's card, when the player leads
    GuildLeader, ///< a guild member, when the player leads the guild
    GuildDeputy, ///< a guild member other than the leader, when the player is a deputy
    GuildOther,  ///< a guild member otherwise
    Rank,        ///< a row of a leaderboard
};

/// The actions of each context. Their order on screen is the menu's.
std::span<const CommunicateAction> ActionsOf(CommunicateContext context);

/// The context of a guild member's menu, by the player's position and the member's.
CommunicateContext GuildContext(ChucVuGiaToc mine, ChucVuGiaToc target);

} // namespace solvarin

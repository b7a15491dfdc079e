/*
 * Decides which actions the player menu offers. GuildContext turns two guild positions into a
 * context, and ActionsOf looks up the row of that or any other context in one fixed table.
 */
#include "social/players/CommunicateSets.hpp"

#include "protocol/OrderedMap.hpp"

#include <vector>

namespace solvarin {
namespace {

using enum CommunicateAction;

// Built on the first call and kept until the program ends, which keeps the spans from ActionsOf
// valid. A new context needs a row here, since the lookup has no fallback.
const OrderedMap<CommunicateContext, std::vector<CommunicateAction>>& Sets() {
    static const OrderedMap<CommunicateContext, std::vector<CommunicateAction>> sets{
        {CommunicateContext::Map,
         {ViewInfo, PrivateChat, Trade, Duel, AddFriend, InviteToParty, InviteToGuild, ApplyToParty, AskToJoinGuild}},
        {CommunicateContext::Friend,
         {ViewInfo, PrivateChat, InviteToParty, RemoveFriend, InviteToGuild, ApplyToParty, AskToJoinGuild}},
        {CommunicateContext::PartyMember, {ViewInfo, PrivateChat, AddFriend, InviteToGuild, AskToJoinGuild}},
        {CommunicateContext::PartyMaster,
         {ViewInfo, PrivateChat, AddFriend, InviteToParty, KickFromParty, InviteToGuild, AskToJoinGuild}},
        {CommunicateContext::GuildLeader,
         {ViewInfo, PrivateChat, AddFriend, InviteToGuild, KickFromGuild, ChangeGuildPosition}},
        {CommunicateContext::GuildDeputy, {ViewInfo, PrivateChat, AddFriend, InviteToGuild, KickFromGuild}},
        {CommunicateContext::GuildOther, {ViewInfo, PrivateChat, AddFriend}},
        {CommunicateContext::Rank, {ViewInfo, AddFriend, InviteToGuild, AskToJoinGuild, RankPrivateChat}},
    };
    return sets;
}

} // namespace

std::span<const CommunicateAction> ActionsOf(CommunicateContext context) {
    return Sets().at(context);
}

CommunicateContext GuildContext(ChucVuGiaToc mine, ChucVuGiaToc target) {
    if (mine == ChucVuGiaToc::BANG_CHU) {
        return CommunicateContext::GuildLeader;
    }
    // A deputy facing the leader falls through to GuildOther and gets no KickFromGuild; facing
    // another deputy, the menu does offer it.
    if (mine == ChucVuGiaToc::PHO_BANG && target != ChucVuGiaToc::BANG_CHU) {
        return CommunicateContext::GuildDeputy;
    }
    return CommunicateContext::GuildOther;
}

} // namespace solvarin

#include "sandbox/game/Game.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Travel.hpp"

// What the HUD asks by itself: the list of areas, the party, the VIP record, and the way out of a battle mode.
namespace solvarin::sandbox {
namespace {

constexpr int32_t NormalType = 1;
constexpr int32_t VipType = 2;
constexpr int32_t AreaCapacity = 15;

/// Type 0 asks for the kind of area that the player is in.
void ListAreas(Session& session, const PBInt& type) {
    if (!session.room) {
        return;
    }
    const Room here = *session.room;
    const bool isVip = (type.Value == 0 ? here.typeMap : type.Value) == VipType;
    ListAreaInfoPB list{.mapId = here.mapId, .Are = here.area, .typeMap = isVip ? VipType : NormalType};
    for (int32_t area = 1; area <= (isVip ? VipAreaCount : AreaCount); ++area) {
        const auto players = static_cast<int32_t>(session.game.PlayersIn({here.mapId, area, list.typeMap}).size());
        list.listInfoes.push_back({.idArea = area, .numberPlayer = players, .maxPlayer = AreaCapacity});
    }
    session.Send(CMDClient::PLAYER_GET_INFO_AREA, list);
}

void LeaveBattle(Session& session) {
    if (session.room && !IsOpenWorld(*session.room)) {
        SendHome(session);
    }
}

} // namespace

void AddHudRules(Rules& rules) {
    rules.On(Request::SendGetInfoArea, ListAreas);
    rules.On(Request::OutPhoBan, LeaveBattle);
    rules.On(Request::VipData, [](Session& session) { session.Send(CMDClient::VIP_DATA, session.Me().vip); });
}

} // namespace solvarin::sandbox

/*
 * Holds the guild record as an optional value that is empty while the player has no guild. A full
 * guild message fills it and leaving empties it; the smaller messages go through Patch, which
 * edits the record in place and publishes it whole.
 */
#include "world/state/GuildState.hpp"

#include "protocol/records/ValueRecords.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {

GuildState& GameManager::Guild() {
    return Part<GuildState>();
}

bool GuildState::IamMasterGuild() const {
    // The test for a record comes first, so without a guild the answer is false and masterId is
    // not read.
    return _guildProperties && _game.Me().IsMe(_guildProperties->masterId);
}

void GuildState::CallSub_ShowGuildInfo(const GuildInfoPBResponse& pb) {
    _guildProperties.emplace(pb);
    _game.Hub().NotifyGuildInfo(GetGuild());
}

void GuildState::CallSub_ExitGuild() {
    _guildProperties.reset();
    _game.Hub().NotifyGuildInfo(nullptr);
}

// Runs the change and then publishes, so listeners get the record with all of the message's fields
// applied. With no record, neither happens.
template <class Change>
void GuildState::Patch(Change change) {
    if (_guildProperties) {
        change(*_guildProperties);
        _game.Hub().NotifyGuildInfo(GetGuild());
    }
}

void GuildState::CallSub_GuildUpLevel(const PBIntIntLong& pb) {
    Patch([&pb](GuildProperties& guild) {
        guild.Level = pb.Value1;
        guild.maxMember = pb.Value2;
        guild.guildGold = pb.Value3;
    });
}

void GuildState::CallSub_UpgradeTech(const PBIntInt& pb) {
    // The value is the level reached, not a step to add, so the same assignment serves a newly
    // opened technology and a raised one.
    Patch([&pb](GuildProperties& guild) { guild.guildTechMaps[pb.Key] = pb.Value; });
}

void GuildState::CallSub_UpdateGuildGold(std::int64_t gold) {
    Patch([gold](GuildProperties& guild) { guild.guildGold = gold; });
}

void GuildState::CallSub_EditGuildName(const std::string& name) {
    Patch([&name](GuildProperties& guild) { guild.Name = name; });
}

void GuildState::CallSub_EditGuildSlogan(const std::string& slogan) {
    Patch([&slogan](GuildProperties& guild) { guild.Slogan = slogan; });
}

void GuildState::updateNumberWait(std::int32_t applicants) {
    Patch([applicants](GuildProperties& guild) { guild.numberWaitJoin = applicants; });
}

} // namespace solvarin

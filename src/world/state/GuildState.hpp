#pragma once

#include "world/WorldPart.hpp"
#include "world/model/GuildProperties.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace solvarin {

/// The player's guild; reached as `Game().Guild()`. Each change is published; without a guild it is ignored.
class GuildState : public WorldPart {
public:
    using WorldPart::WorldPart;

    /// Null without a guild.
    const GuildProperties* GetGuild() const { return _guildProperties ? &*_guildProperties : nullptr; }
    bool IamMasterGuild() const;

    void CallSub_ShowGuildInfo(const GuildInfoPBResponse& pb);
    void CallSub_ExitGuild();

    /// The new level, the room for members and the gold left.
    void CallSub_GuildUpLevel(const PBIntIntLong& pb);

    // A technology and its level.
    void CallSub_OpenNewTechGuild(const PBIntInt& pb) { CallSub_UpgradeTech(pb); }
    void CallSub_UpgradeTech(const PBIntInt& pb);

    void CallSub_UpdateGuildGold(std::int64_t gold);
    void CallSub_EditGuildName(const std::string& name);
    void CallSub_EditGuildSlogan(const std::string& slogan);
    void updateNumberWait(std::int32_t applicants);

private:
    template <class Change>
    void Patch(Change change);

    std::optional<GuildProperties> _guildProperties;
};

} // namespace solvarin

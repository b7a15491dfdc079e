#pragma once

#include "protocol/OrderedMap.hpp"
#include "protocol/RecordsFwd.hpp"
#include "world/WorldPart.hpp"

#include <cstdint>

namespace solvarin {

/// The cooldown clocks behind the HUD's buttons, one for each skill index and secret art; they outlast joins.
/// Reached as `Game().Cooldowns()`.
class SkillCooldowns : public WorldPart {
public:
    using WorldPart::WorldPart;

    void SetCooldownSkill(std::int32_t index, std::int32_t ms) { _skills[index] = {ms, ms}; }
    void SetCooldownBiThuat(std::int32_t index, std::int32_t ms) { _secretArts[index] = {ms, ms}; }

    // Each fixed step: the running clocks are counted down and published.
    void UpdateCooldownSkill();
    void UpdateCooldownBiThuat();

    /// A skill was cast: its id, its cooldown and the mana left. The character's own gates are told too.
    void HandleUpdateCooldownSkill(const PBIntIntLong& pb);

    /// Milliseconds by skill id, for these clocks only.
    void UpdateAllCooldown(const MapIntIntPB& pb);

    void ChangeManaMyPlayerCurrent(std::int64_t mana);

private:
    /// In milliseconds; it runs while `remaining` is not below 0.
    struct Clock {
        std::int32_t remaining = 0;
        std::int32_t full = 0;
    };

    using Clocks = OrderedMap<std::int32_t, Clock>;

    template <class Publish>
    static void CountDown(Clocks& clocks, Publish publish);

    Clocks _skills;
    Clocks _secretArts;
};

} // namespace solvarin

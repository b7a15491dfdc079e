#pragma once

#include "core/catalogues/EffectType.hpp"
#include "protocol/OrderedMap.hpp"

#include <map>
#include <string_view>

namespace solvarin::sandbox {

/// A status effect while it lasts.
struct Effect {
    int64_t until = 0;
    int32_t strength = 0; ///< in hundredths of a percent, of whatever the effect changes
    int32_t shape = 0;    ///< the skin of a transformation
};

/// The passing state of a character, a disciple or a monster.
struct Condition {
    static constexpr std::string_view Name = "condition";

    bool Has(EffectType type) const { return effects.contains(type); }
    /// Stunned, bound, sealed or confused.
    bool IsHelpless() const;
    /// The skin of its transformation, or 0.
    int32_t Shape() const;

    /// As the records carry them: each effect's value, and each cooling skill's milliseconds.
    OrderedMap<int32_t, int32_t> EffectsLeft(int64_t now) const;
    OrderedMap<int32_t, int32_t> CooldownsLeft(int64_t now) const;

    std::map<EffectType, Effect> effects;
    std::map<int32_t, int64_t> readyAt; ///< by skill id
};

} // namespace solvarin::sandbox

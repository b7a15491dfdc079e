/*
 * Answers questions about the effects and cooldowns that a Condition holds, turning their absolute
 * end times into what is left at the caller's `now` and changing neither map.
 */
#include "sandbox/world/Condition.hpp"

namespace solvarin::sandbox {

bool Condition::IsHelpless() const {
    using enum EffectType;
    return Has(CHOANG_BY_TK) || Has(BI_TROI_TUYET_KI_4) || Has(MA_PHONG_BA) || Has(HON_LOAN);
}

int32_t Condition::Shape() const {
    return Has(EffectType::ZSKILL_CHANGE_SKIN) ? effects.at(EffectType::ZSKILL_CHANGE_SKIN).shape : 0;
}

OrderedMap<int32_t, int32_t> Condition::EffectsLeft(int64_t now) const {
    OrderedMap<int32_t, int32_t> left;
    for (const auto& [type, effect] : effects) {
        // A non-zero shape takes the place of the time, so a transformation reports its skin;
        // otherwise an effect that ends at 5000 gives 2000 when `now` is 3000.
        left[static_cast<int32_t>(type)] = effect.shape ? effect.shape : static_cast<int32_t>(effect.until - now);
    }
    return left;
}

OrderedMap<int32_t, int32_t> Condition::CooldownsLeft(int64_t now) const {
    OrderedMap<int32_t, int32_t> left;
    for (const auto& [skill, time] : readyAt) {
        if (time > now) {
            left[skill] = static_cast<int32_t>(time - now);
        }
    }
    return left;
}

} // namespace solvarin::sandbox

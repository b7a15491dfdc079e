#pragma once

#include "engine/scene/Component.hpp"

#include <cstdint>

namespace solvarin {

struct Struct_HandleAddEffect;

/// The code of a status effect's object, on the root of its template.
class EffectAbility : public Component {
public:
    /// The effect has started or been renewed, and the object hangs on its unit. For a timed effect the event's
    /// `Value` is its end on the effect clock, which stands at `tick`.
    virtual void Init(const Struct_HandleAddEffect& event, std::int64_t tick) = 0;
    /// It has ended: undoes what `Init` did to the unit.
    virtual void Dispose() {}
};

} // namespace solvarin

#pragma once

#include "engine/scene/Component.hpp"

namespace solvarin {

struct Struct_HandleAddEffect;

/// The code of a status effect's object, on the root of its template.
class EffectAbility : public Component {
public:
    /// The effect has started or been renewed, and the object hangs on its unit.
    virtual void Init(const Struct_HandleAddEffect& event) = 0;
    /// It has ended: undoes what `Init` did to the unit.
    virtual void Dispose() {}
};

} // namespace solvarin

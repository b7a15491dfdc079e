#pragma once

#include "core/items/ItemKinds.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/scene/Component.hpp"

#include <cstdint>

namespace solvarin {

/// A summoned dragon god. Its node is inactive once it has left.
class RongThanVisual final : public Component {
public:
    enum class State { Appearing = 1, Present, Leaving };

    void Init(Vec2 pos, TypeRong type, State state);

    /// Plays the departure where it is.
    void Leave();

    void Dispose();

private:
    Routine ChangeAnim(State state);

    Bound<RigView> _visual{this, "visual"};
};

} // namespace solvarin

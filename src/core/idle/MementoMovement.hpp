#pragma once

#include "engine/scene/Node.hpp"

#include <cstdint>
#include <map>
#include <string>

namespace solvarin {

/// Where a unit was, and how it moved, at a tick (100 ns of UTC).
struct GOMoveState {
    std::int64_t Tick = 0;
    Vec2 Position;
    Vec2 Velocity;
};

/// One saved state.
class ConcreteMemento {
public:
    ConcreteMemento(std::int64_t keyState, Vec2 position, Vec2 velocity) : _state{keyState, position, velocity} {}

    const GOMoveState& GetState() const { return _state; }
    std::string GetName() const;

private:
    GOMoveState _state;
};

/// Saves and restores the position and velocity of the unit whose `Body` is on its node.
class MementoMovement final : public Component {
public:
    void Backup();

    /// Nothing for a tick that was not saved. Later states are kept.
    void Restore(std::int64_t tick);

    /// The tick of the latest backup.
    std::int64_t CurrentTick() const { return _currentTick; }

private:
    std::map<std::int64_t, GOMoveState> _mementoes;
    std::int64_t _currentTick = 0;
};

} // namespace solvarin

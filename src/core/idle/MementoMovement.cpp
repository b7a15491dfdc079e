/*
 * Keeps a history of a unit's position and velocity, keyed by tick. Backup stores what it reads
 * from the node and its body, and Restore writes the state of one tick back to both without
 * touching the history or the current tick.
 */
#include "core/idle/MementoMovement.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Time.hpp"
#include "engine/physics/Body.hpp"

namespace solvarin {

std::string ConcreteMemento::GetName() const {
    const auto format = [](Vec2 vector) { return fmt::format("({:.2f}, {:.2f})", vector.x, vector.y); };
    return fmt::format("Key: {0} - Pos: {1} - Vel: {2}", _state.Tick, format(_state.Position), format(_state.Velocity));
}

void MementoMovement::Backup() {
    constexpr std::int64_t TicksPerMs = 10'000;
    // The clock counts milliseconds, and two backups within one must not share a key.
    _currentTick = std::max(Time::WallMs() * TicksPerMs, _currentTick + 1);
    // GetOrAddComponent gives a node without a body a new one, so even a backup can change the
    // node.
    _mementoes[_currentTick] = {_currentTick, GetNode().Position(), GetNode().GetOrAddComponent<Body>().Velocity()};
}

void MementoMovement::Restore(std::int64_t tick) {
    const auto found = _mementoes.find(tick);
    if (found == _mementoes.end()) {
        return;
    }
    GetNode().SetPosition(found->second.Position);
    GetNode().GetOrAddComponent<Body>().SetVelocity(found->second.Velocity);
    Log::Info("Unit back state về Tick: {0}", tick);
}

} // namespace solvarin

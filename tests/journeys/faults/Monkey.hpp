#pragma once

#include "engine/base/Math.hpp"
#include "engine/input/Key.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace solvarin {

class Driver;
class Trial;

/// Taps, drags and types at random. It favours the controls it has tried least, and so gets deep into every window.
class Monkey {
public:
    Monkey(Driver& driver, Trial& trial) : _driver(driver), _trial(trial) {}

    /// One input, and the frames that it takes.
    void Act();

    /// Lets go of every key and finger.
    void Rest();

    std::size_t ControlsTried() const { return _tries.size(); }

private:
    Vec2 AnyPoint();
    Vec2 ControlPoint();
    void Drag(Vec2 from);
    void ToggleKey();
    void ToggleFinger();

    Driver& _driver;
    Trial& _trial;
    std::map<std::string, int> _tries; ///< By the node's path.
    std::set<Key> _heldKeys;
    std::map<int, Vec2> _fingers;
};

} // namespace solvarin

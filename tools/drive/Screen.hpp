#pragma once

#include "engine/base/Math.hpp"

#include <optional>
#include <string>
#include <vector>

namespace solvarin {

class Node;

/// Something on the screen: a node by its name, or `Text("…")` for part of a visible text.
/// A name may be preceded by those of nodes above it: "PopupShop/btnClose". `Nth` picks one of several that match.
struct Target {
    Target(const char* name) : value(name) {}
    Target(std::string name) : value(std::move(name)) {}

    /// As a script spells it.
    std::string Describe() const;

    std::string value;
    bool isText = false;
    /// Counted from 1 among all that match, in the order of the tree; 0 for the likeliest.
    int nth = 0;
};

Target Text(std::string part);

/// The n-th of the targets that match, counted from 1: Nth("BtnIconBuffs", 3).
Target Nth(Target target, int n);

/// What a player can see and reach at this moment.
namespace Screen {

/// Without tags: those of the world, then those of the UI in painting order.
std::vector<std::string> Texts();

/// The visible texts on and under a node, joined by spaces.
std::string TextOf(const Node& node);

/// The active nodes that match, shown or not, the likeliest first: whole texts before parts, front before back. For
/// a target with an `nth`, that one alone, or none.
std::vector<Node*> Matches(const Target& target);

bool IsShown(Node& node);

/// A window pixel at which a tap reaches the node; none when it is covered or out of sight.
std::optional<Vec2> TapPoint(Node& node);

} // namespace Screen
} // namespace solvarin

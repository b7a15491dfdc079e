#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace solvarin {

/// One of at most 32 named groups of nodes, by which physics decides what meets what.
struct Layer {
    /// The layer of that name, numbered on first use. Number 0 is "Default".
    static Layer Named(std::string_view name);

    bool operator==(const Layer&) const = default;

    std::uint8_t index = 0;
};

/// A set of layers.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }

    std::uint32_t bits = 0;
};

} // namespace solvarin

/*
 * Numbers layer names in order of first use and builds masks from them; a name keeps its number,
 * as none is removed.
 */
#include "engine/scene/Layer.hpp"

#include "engine/Engine.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace solvarin {
namespace {

constexpr std::size_t MaxLayers = 32;

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

} // namespace

Layer Layer::Named(std::string_view name) {
    std::vector<std::string>& names = Service<LayerNames>().names;
    const std::size_t index = std::ranges::find(names, name) - names.begin();
    // Reached only by a new name when 32 are taken, since a known one yields 0 to 31. A mask has
    // no bit for more.
    if (index == MaxLayers) {
        throw std::length_error("too many layers");
    }
    if (index == names.size()) {
        names.emplace_back(name);
    }
    return {static_cast<std::uint8_t>(index)};
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        mask = mask | Of(Layer::Named(name));
    }
    return mask;
}

} // namespace solvarin

#pragma once

#include "engine/assets/AssetData.hpp"

#include <array>
#include <optional>
#include <string>

namespace solvarin::pack {

/// A rectangle in SVG units.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// All that decides the pixels of one sprite.
struct Drawing {
    /// An `<svg>` element, placed so that its units are those of its parent, that holds this sprite and nothing that it
    /// does not use.
    std::string svg;
    /// None: trim to what is drawn.
    std::optional<Box> box;
    double pivotX = 0;
    double pivotY = 0;
    /// Left, top, right, bottom.
    std::array<double, 4> border{};
    double scale = 1;
    double unitsPerWorldUnit = 1;

    /// Equal for two drawings exactly when they give the same bitmap.
    std::string Recipe() const;
};

/// Safe from any thread. Throws what librsvg complains of.
Bitmap Rasterise(const Drawing& drawing);

} // namespace solvarin::pack

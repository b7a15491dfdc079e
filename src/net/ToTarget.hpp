#pragma once

#include <cstdint>

namespace solvarin {

/// One way point of a click-to-move path.
struct ToTarget {
    float LocationX = 0; ///< world units
    float LocationY = 0;
    int64_t ArrivalTime = 0; ///< travel time to this point, ms
    int32_t Type = 0;        ///< 2 for an automatic move
};

} // namespace solvarin

#pragma once

#include <cstdint>
#include <string>

namespace solvarin {

/// What the process holds at one moment, the sandbox's share included.
struct Census {
    static Census Take();

    std::string Describe() const;

    std::int64_t heapBytes = 0;
    std::int64_t objects = 0;
    std::int64_t nodes = 0;
    std::int64_t listeners = 0;
    std::int64_t threads = 0;
    std::int64_t descriptors = 0;
};

} // namespace solvarin

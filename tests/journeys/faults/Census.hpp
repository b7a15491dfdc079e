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

/// The memory that the process keeps in hand, as the system counts it.
namespace Resident {

/// False under a sanitizer, whose shadow and quarantine of freed blocks would swamp what is measured.
bool IsMeasured();

std::int64_t Now();

/// The most since the last `ForgetPeak`, or since the process began.
std::int64_t Peak();
void ForgetPeak();

} // namespace Resident

} // namespace solvarin

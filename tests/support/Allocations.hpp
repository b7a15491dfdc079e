#pragma once

#include <cstdint>

namespace solvarin {

/// How often the calling thread has taken memory from the heap, by `new` or by `malloc`, in our code or a library's.
std::uint64_t AllocationsOfThisThread();

} // namespace solvarin

/*
 * Measures what the process holds, from the allocator, the engine's own counters, the scene tree
 * and Linux's `/proc`. A census is a plain snapshot and nothing is kept between two of them, so
 * callers compare them themselves. The resident figures are read apart from it, and resetting
 * their peak affects the whole process.
 */
#include "tests/journeys/faults/Census.hpp"

#include "engine/base/ListenerCount.hpp"
#include "engine/scene/Scenes.hpp"

#include <fmt/core.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <string>

/// Exists only under a sanitizer, whose allocator the C library knows nothing of.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace solvarin {
namespace {

std::size_t HeapBytes() {
    // A weak function that nothing defines has a null address, so this asks whether a sanitizer is
    // linked in.
    if (__sanitizer_get_current_allocated_bytes) {
        return __sanitizer_get_current_allocated_bytes();
    }
    const auto heap = mallinfo2();
    // Large blocks are mapped on their own and counted only in `hblkhd`.
    return heap.uordblks + heap.hblkhd;
}

// Counts the node itself too: a root with two childless children gives 3.
std::int64_t CountNodes(const Node& node) {
    std::int64_t count = 1;
    for (const auto& child : node.Children()) {
        count += CountNodes(*child);
    }
    return count;
}

std::int64_t CountEntries(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

/// A field of /proc/self/status, such as "VmRSS", in bytes.
std::int64_t StatusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon makes sure that the whole name matched. `stoll` skips the blanks and stops at
        // the unit, so "VmRSS:  2048 kB" gives 2097152.
        if (line.starts_with(field) && line[field.size()] == ':') {
            return std::stoll(line.substr(field.size() + 1)) * 1024;
        }
    }
    return 0;
}

} // namespace

bool Resident::IsMeasured() {
    return !__sanitizer_get_current_allocated_bytes;
}

std::int64_t Resident::Now() {
    return StatusBytes("VmRSS");
}

std::int64_t Resident::Peak() {
    return StatusBytes("VmHWM");
}

void Resident::ForgetPeak() {
    // Writing 5 there sets the peak back to what is resident now.
    constexpr std::string_view ResetPeak = "5";
    // The temporary stream closes at the end of the statement, which is what writes the text out.
    std::ofstream("/proc/self/clear_refs") << ResetPeak;
}

Census Census::Take() {
    return {.heapBytes = static_cast<std::int64_t>(HeapBytes()),
            .objects = static_cast<std::int64_t>(Object::LiveCount()),
            .nodes = CountNodes(Scenes::Root()),
            .listeners = static_cast<std::int64_t>(CountListeners()),
            .threads = CountEntries("/proc/self/task"),
            .descriptors = CountEntries("/proc/self/fd")};
}

std::string Census::Describe() const {
    return fmt::format("{} KiB, {} objects, {} nodes, {} listeners, {} threads, {} descriptors", heapBytes / 1024,
                       objects, nodes, listeners, threads, descriptors);
}

} // namespace solvarin

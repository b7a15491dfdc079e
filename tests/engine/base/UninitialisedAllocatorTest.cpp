#include "engine/base/UninitialisedAllocator.hpp"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace solvarin {
namespace {

/// How many of the pages that hold `bytes` from `start` are in memory.
std::size_t ResidentPages(const void* start, std::size_t bytes) {
    const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(start) / pageBytes * pageBytes;
    const auto end = reinterpret_cast<std::uintptr_t>(start) + bytes;
    std::vector<unsigned char> resident((end - first + pageBytes - 1) / pageBytes);
    EXPECT_EQ(mincore(reinterpret_cast<void*>(first), end - first, resident.data()), 0);
    std::size_t count = 0;
    for (const unsigned char page : resident) {
        count += page & 1;
    }
    return count;
}

TEST(UninitialisedAllocator, RoomThatWasNeverWrittenStaysOutOfMemory) {
    // Large enough to be mapped on its own, so that its pages come into memory only as they are written.
    constexpr std::size_t Count = std::size_t{4} << 20;
    std::vector<std::uint32_t, UninitialisedAllocator<std::uint32_t>> grown;
    grown.resize(Count / 8);
    for (std::size_t index = 0; index < grown.size(); ++index) {
        grown[index] = static_cast<std::uint32_t>(index);
    }
    // As the buffers that double do: what was written moves along, the rest is only room.
    grown.resize(Count);
    EXPECT_EQ(grown[Count / 8 - 1], Count / 8 - 1);
    const std::size_t pages = ResidentPages(grown.data(), Count * sizeof(std::uint32_t));
    const std::size_t writtenPages =
        Count / 8 * sizeof(std::uint32_t) / static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    EXPECT_LE(pages, writtenPages + 2);

    // A cleared vector, for comparison, has every page in memory.
    std::vector<std::uint32_t> cleared(Count);
    EXPECT_GE(ResidentPages(cleared.data(), Count * sizeof(std::uint32_t)), 8 * writtenPages);
}

} // namespace
} // namespace solvarin

#include "engine/platform/Window.hpp"

#include "engine/Engine.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace solvarin {
namespace {

TEST(Window, OnceShownKeepsBlocksOfAFewMegabytesOutOfTheHeap) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "a sanitizer keeps the heap its own way";
#endif
#endif
    Engine engine;
    Service<Window>().Open({.width = 64, .height = 64});

    // Freeing a large block is what made the C library carve every smaller one from the heap.
    void* volatile large = std::malloc(std::size_t{16} << 20);
    std::free(large);
    // Room that earlier work left free in the heap may serve it, as it may any block; the heap must not grow for it.
    const void* const heapEnd = sbrk(0);
    void* volatile picture = std::malloc(std::size_t{3} << 20);
    const bool grewTheHeap = sbrk(0) != heapEnd;
    std::free(picture);
    EXPECT_FALSE(grewTheHeap) << "the heap grew for a block of 3 MiB, and that room would never be handed back";
}

} // namespace
} // namespace solvarin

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
    void* volatile picture = std::malloc(std::size_t{3} << 20);
    const bool inTheHeap = static_cast<char*>(picture) < static_cast<char*>(sbrk(0));
    std::free(picture);
    EXPECT_FALSE(inTheHeap) << "a block of 3 MiB was carved from the heap, where its room would never be handed back";
}

} // namespace
} // namespace solvarin

/*
 * Checks how the window gets its size at start, from the display, the stored choice or a size set
 * by hand. Each test opens a headless window on a display of invented size and lets the restore
 * step fit it. Reopening within one engine plays the next start, with the preferences carried
 * over.
 */
#include "core/ScreenSizes.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/platform/Window.hpp"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

using ScreenSizes::Size;

Size WindowSize() {
    const Vec2 size = Service<Window>().SizeInPoints();
    return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

/// A headless window of the default size on a display of that size, after the start has fitted it.
Size StartOn(Size display) {
    Service<Window>().Open({.headless = true, .displayWidth = display.width, .displayHeight = display.height});
    ScreenSizes::Restore();
    return WindowSize();
}

TEST(ScreenSizes, AWindowOpensWithinItsDisplay) {
    Engine engine;
    EXPECT_EQ(StartOn({1920, 1050}), (Size{1280, 720}));
    EXPECT_EQ(StartOn({1024, 728}), (Size{1024, 600}));
    // 800 by 450 keeps the 16:9 shape of the default, which 1024 by 600 above does not.
    EXPECT_EQ(StartOn({800, 560}), (Size{800, 450}));
}

TEST(ScreenSizes, TheStoredChoiceIsTakenWhereItFits) {
    Engine engine;
    Service<Window>().Open({.headless = true, .displayWidth = 1920, .displayHeight = 1050});
    ScreenSizes::Choose(4, false);
    EXPECT_EQ(WindowSize(), (Size{1600, 900}));
    EXPECT_EQ(Service<Preferences>().GetInt("screen"), 4);
    ScreenSizes::Choose(2, false);
    EXPECT_EQ(StartOn({1920, 1050}), (Size{1366, 768}));
    // The stored 1366 by 768 is wider than this display, so the next size that fits is taken.
    EXPECT_EQ(StartOn({1280, 740}), (Size{1280, 720}));
}

TEST(ScreenSizes, ASizeGivenByHandIsKeptUntilAChoiceIsMade) {
    Engine engine;
    StartOn({1920, 1050});
    Service<Window>().SetResolution(1111, 555, false);
    ScreenSizes::Remember();
    EXPECT_EQ(StartOn({1920, 1050}), (Size{1111, 555}));
    // A remembered size is cut to the display on each side: 1111 to 1024 and 555 to 500.
    EXPECT_EQ(StartOn({1024, 500}), (Size{1024, 500}));

    ScreenSizes::Choose(1, false);
    EXPECT_EQ(StartOn({1920, 1050}), (Size{1280, 720}));
}

} // namespace
} // namespace solvarin

/*
 * Turns a choice, a remembered size or the present window into a resolution that the display has
 * room for, and applies it. Choose and Remember write the preferences that Restore reads. The size
 * given by hand outranks the choice there, and a new choice erases it, so whichever came last
 * wins.
 */
#include "core/ScreenSizes.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/platform/Window.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace solvarin::ScreenSizes {
namespace {

constexpr std::string_view PreferenceKey = "screen";
constexpr std::string_view WidthKey = "screenWidth";
constexpr std::string_view HeightKey = "screenHeight";
constexpr Size Fallback{1024, 768};

Size Room() {
    const Vec2 room = Service<Window>().DisplayRoom();
    return {static_cast<int>(room.x), static_cast<int>(room.y)};
}

Size OfChoice(int choice) {
    return choice >= 0 && choice < std::ssize(Offered) ? Offered.at(choice) : Fallback;
}

void Apply(Size size, bool fullScreen) {
    Service<Window>().SetResolution(size.width, size.height, fullScreen);
}

} // namespace

Size Fit(Size wanted, Size room) {
    if (wanted.width <= room.width && wanted.height <= room.height) {
        return wanted;
    }
    // The offered sizes grow in both width and height, so the first fit from the end is the
    // largest: 1920 x 1080 in a room of 1500 x 850 gives 1366 x 768.
    for (const Size& offered : Offered | std::views::reverse) {
        if (offered.width <= room.width && offered.height <= room.height) {
            return offered;
        }
    }
    // One scale for both sides keeps the proportions: 1280 x 720 in a room of 800 x 600 takes the
    // smaller of 0.625 and 0.83, which gives 800 x 450.
    const double scale =
        std::min(static_cast<double>(room.width) / wanted.width, static_cast<double>(room.height) / wanted.height);
    return {static_cast<int>(std::floor(wanted.width * scale)), static_cast<int>(std::floor(wanted.height * scale))};
}

void Choose(int choice, bool fullScreen) {
    Preferences& preferences = Service<Preferences>();
    preferences.SetInt(PreferenceKey, choice);
    // Left in place, the size given by hand would hide this choice from Restore.
    preferences.DeleteKey(WidthKey);
    preferences.DeleteKey(HeightKey);
    Apply(Fit(OfChoice(choice), Room()), fullScreen);
}

void Restore() {
    const Preferences& preferences = Service<Preferences>();
    const Size room = Room();
    if (preferences.HasKey(WidthKey) && preferences.HasKey(HeightKey)) {
        // A size given by hand is kept as it was, only cut to what the display has room for.
        const Size given{preferences.GetInt(WidthKey), preferences.GetInt(HeightKey)};
        return Apply({std::clamp(given.width, 1, room.width), std::clamp(given.height, 1, room.height)}, false);
    }
    if (preferences.HasKey(PreferenceKey)) {
        return Apply(Fit(OfChoice(preferences.GetInt(PreferenceKey)), room), false);
    }
    const Vec2 size = Service<Window>().SizeInPoints();
    Apply(Fit({static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))}, room), false);
}

void Remember() {
    const Vec2 size = Service<Window>().SizeInPoints();
    Preferences& preferences = Service<Preferences>();
    preferences.SetInt(WidthKey, static_cast<int>(std::lround(size.x)));
    preferences.SetInt(HeightKey, static_cast<int>(std::lround(size.y)));
}

int Nearest() {
    const float height = Service<Window>().SizeInPoints().y;
    const auto distance = [height](const Size& size) { return std::abs(static_cast<float>(size.height) - height); };
    // Only heights are compared, and a tie goes to the smaller size: 660 is 60 away from both 600
    // and 720, which gives choice 0.
    return static_cast<int>(std::ranges::min_element(Offered, {}, distance) - Offered.begin());
}

} // namespace solvarin::ScreenSizes

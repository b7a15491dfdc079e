#pragma once

#include <array>

/// The window sizes that the settings offer. A choice is a place in `Offered`.
namespace solvarin::ScreenSizes {

struct Size {
    int width;
    int height;

    bool operator==(const Size&) const = default;
};

inline constexpr std::array<Size, 5> Offered{{{1024, 600}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}}};

/// Stores the choice and resizes the window; one that is not offered gives 1024 x 768.
void Choose(int choice, bool fullScreen);

/// Gives the window the size that the player last gave it by hand, or else the size chosen in an earlier run, or else
/// the one it has; whichever it is, within the room that its display has.
void Restore();

/// Keeps the window's size for the next run: the player has dragged it to that size.
void Remember();

/// The size itself where it fits the room; else the largest offered size that fits, or the size shrunk to the room.
Size Fit(Size wanted, Size room);

/// The choice that is most like the window, which the player may have dragged to any size.
int Nearest();

} // namespace solvarin::ScreenSizes

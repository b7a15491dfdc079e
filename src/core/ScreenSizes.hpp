#pragma once

#include <array>

/// The window sizes that the settings offer. A choice is a place in `Offered`.
namespace solvarin::ScreenSizes {

struct Size {
    int width;
    int height;
};

inline constexpr std::array<Size, 5> Offered{{{1024, 600}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}}};

/// Stores the choice and resizes the window; one that is not offered gives 1024 x 768.
void Choose(int choice, bool fullScreen);

/// Gives the window the size that was chosen in an earlier run, if one was.
void Restore();

/// The choice that is most like the window, which the player may have dragged to any size.
int Nearest();

} // namespace solvarin::ScreenSizes

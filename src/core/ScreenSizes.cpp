#include "core/ScreenSizes.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/platform/Window.hpp"

namespace solvarin::ScreenSizes {
namespace {

constexpr std::string_view PreferenceKey = "screen";
constexpr Size Fallback{1024, 768};

void Apply(int choice, bool fullScreen) {
    const Size size = choice >= 0 && choice < std::ssize(Offered) ? Offered.at(choice) : Fallback;
    Service<Window>().SetResolution(size.width, size.height, fullScreen);
}

} // namespace

void Choose(int choice, bool fullScreen) {
    Service<Preferences>().SetInt(PreferenceKey, choice);
    Apply(choice, fullScreen);
}

void Restore() {
    if (const Preferences& preferences = Service<Preferences>(); preferences.HasKey(PreferenceKey)) {
        Apply(preferences.GetInt(PreferenceKey), false);
    }
}

int Nearest() {
    const float height = Service<Window>().Size().y;
    const auto distance = [height](const Size& size) { return std::abs(static_cast<float>(size.height) - height); };
    return static_cast<int>(std::ranges::min_element(Offered, {}, distance) - Offered.begin());
}

} // namespace solvarin::ScreenSizes

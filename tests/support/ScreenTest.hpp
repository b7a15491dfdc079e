#pragma once

#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "tests/protocol/Hex.hpp"
#include "tests/world/WorldFixture.hpp"
#include "ui/manager/PopupCatalogue.hpp"

#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

/// The world of `WorldFixture`, and the ways a test opens a screen, reads it, taps it and reads what it sent.
class ScreenTest : public WorldFixture {
protected:
    /// The frames sent since the last call, as hexadecimal.
    std::vector<std::string> SentHex() {
        std::vector<std::string> sent;
        for (const ClientFrame& frame : TakeFrames()) {
            sent.push_back(ToHex(frame.ToBytes()));
        }
        return sent;
    }

    /// "00000000 0000000a 0000000f" as `SentHex` writes it.
    static std::string Hex(std::string spaced) { return ToHex(FromHex(std::move(spaced))); }

    /// Shows the screen with these arguments, as the game opens it by its class; it must be there.
    template <class Screen, class... Args>
    static Screen& Open(const Args&... args) {
        Screen* screen = Ui().Popups().Open<Screen>(args...);
        if (!screen) {
            throw std::runtime_error(fmt::format("no screen {}", Screen::Row.component));
        }
        return *screen;
    }

    /// A node of the screen by its name, or by a path such as "Cell 1/btnAccecp", where each name is looked for
    /// under the last.
    static Node& Find(const Component& screen, std::string_view path) {
        Node* node = &screen.GetNode();
        for (const auto part : std::views::split(path, '/')) {
            node = node->FindByName(std::string_view(part.begin(), part.end()));
            if (!node) {
                throw std::runtime_error(fmt::format("no {}", path));
            }
        }
        return *node;
    }

    /// What the label shows, markup left out.
    static std::string Text(const Component& screen, std::string_view path) {
        return Find(screen, path).GetComponent<Label>()->VisibleText();
    }

    static bool Shows(const Component& screen, std::string_view path) {
        return Find(screen, path).IsActiveInHierarchy();
    }

    static void Click(const Component& screen, std::string_view path) {
        Find(screen, path).GetComponent<Button>()->Click();
    }
};

} // namespace solvarin

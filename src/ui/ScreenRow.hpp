#pragma once

#include "engine/Engine.hpp"
#include "engine/templates/ComponentRegistry.hpp"

#include <string_view>
#include <vector>

namespace solvarin {

/// Where a screen is created. Closing all popups spares those on the fixed HUD canvas; a page lives in the
/// `TabHost` of its window.
enum class PopupLayer { Popups, FixedHud, Page };

/// What the client knows of a screen. Each screen class names its own: `static constexpr PopupRow Row{…}`.
struct PopupRow {
    /// The component on the template's root. While none is registered under this name, the client lacks the screen.
    std::string_view component;
    /// For a page, this may name a child of its host instead.
    std::string_view templatePath;
    PopupLayer layer = PopupLayer::Popups;
};

/// The rows of the screens that this client has, in the order of registering; reached as `Service<ScreenList>()`.
class ScreenList {
public:
    void Add(const PopupRow& row) { _rows.push_back(row); }

    /// Null when no screen of that name is registered.
    const PopupRow* Find(std::string_view component) const {
        for (const PopupRow& row : _rows) {
            if (row.component == component) {
                return &row;
            }
        }
        return nullptr;
    }

    const std::vector<PopupRow>& Rows() const { return _rows; }

private:
    std::vector<PopupRow> _rows;
};

/// Makes a screen known by its row: the one line that each screen has in its folder's `…Components.cpp`.
template <class Screen>
void RegisterScreen(ComponentRegistry& registry) {
    registry.Add<Screen>(Screen::Row.component);
    Service<ScreenList>().Add(Screen::Row);
}

/// The same for a class that serves several screens, each with a row of its own that names it on its template.
template <class Screen>
void RegisterScreen(ComponentRegistry& registry, const PopupRow& row) {
    registry.Add<Screen>(row.component);
    Service<ScreenList>().Add(row);
}

} // namespace solvarin

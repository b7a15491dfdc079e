#pragma once

#include "engine/base/Object.hpp"
#include "ui/ScreenRow.hpp"

#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace solvarin {

class Node;
class PopupBase;
class UiManager;

/// Creates each popup on first use and keeps it for the life of the scene. A template's root is `active="false"`.
class PopupRegistry : public Object {
public:
    explicit PopupRegistry(UiManager& ui) : _ui(ui) {}

    /// The popup, created and given its `Init` if need be. Null when the client lacks the screen or it is damaged.
    PopupBase* Get(const PopupRow& row);

    /// The popup if it has been created, else null.
    PopupBase* Find(const PopupRow& row) const;

    void Show(const PopupRow& row);

    /// Does nothing unless the popup is open.
    void Close(const PopupRow& row);

    /// The screen, made if need be: `Get<PopupKhuVuc>()`. The caller includes the screen's header.
    template <class Screen>
    Screen* Get() {
        return dynamic_cast<Screen*>(Get(Screen::Row));
    }

    /// The screen if it has been made.
    template <class Screen>
    Screen* Find() const {
        return dynamic_cast<Screen*>(Find(Screen::Row));
    }

    /// Shows the screen, handing it the arguments of its `Show`: `Open<PopupNpcChat1>(chatId, mission, info)`.
    /// Null, and nothing shown, when the client lacks the screen or it is damaged.
    template <class Screen, class... Args>
    Screen* Open(const Args&... args) {
        Screen* screen = Get<Screen>();
        if (screen) {
            screen->Show(args...);
        }
        return screen;
    }

    template <class Screen>
    void Close() {
        Close(Screen::Row);
    }

    /// By the component's name, for a screen that may be missing from this client: it warns once if it is.
    void Open(std::string_view component);
    void Close(std::string_view component);
    void OpenWhenLoaded(std::string_view component);
    /// The screen of that name if it has been made, else null.
    PopupBase* Find(std::string_view component) const;

    /// Fetches the template's bundle behind the loading overlay if need be, then creates and shows the popup.
    void ShowWhenLoaded(const PopupRow& row);

    /// Closes all that is on show in the popup layer, windows before their pages.
    void CloseAllPopup();

    /// Warns, once for each screen, that the client lacks it. The name must be a literal.
    void ReportAbsent(std::string_view component);
    void ReportAbsent(const PopupRow& row) { ReportAbsent(row.component); }

    /// Every screen of the popup layers that this client has.
    std::vector<PopupRow> Rows() const;

protected:
    Node* FindNode(const PopupRow& row) const;

    UiManager& _ui;

private:
    bool IsAvailable(const PopupRow& row);
    Node* GetNode(const PopupRow& row);

    std::map<std::string_view, Ref<Node>> _instances;
    std::set<std::string_view> _reported;
};

} // namespace solvarin

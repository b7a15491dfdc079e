#pragma once

#include "engine/base/Object.hpp"

#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace solvarin {

class Node;
class PopupBase;
class UiManager;

/// Where a popup is created. Closing all popups spares those on the fixed HUD canvas.
enum class PopupLayer { Popups, FixedHud };

/// What the registry knows of a popup.
struct PopupRow {
    /// The component on the template's root. While none is registered under this name, the client lacks the screen.
    std::string_view component;
    std::string_view templatePath;
    PopupLayer layer = PopupLayer::Popups;
};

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

    /// Fetches the template's bundle behind the loading overlay if need be, then creates and shows the popup.
    void ShowWhenLoaded(const PopupRow& row);

    /// Closes all that is on show in the popup layer, windows before their pages.
    void CloseAllPopup();

    /// Warns, once for each screen, that the client lacks it. The row's name must be a literal.
    void ReportAbsent(const PopupRow& row);

    /// Every popup that has been declared, whether or not this client has its screen.
    const std::vector<PopupRow>& Rows() const { return _rows; }

protected:
    /// Returns true, so that a popup's declaration can call it as an initialiser.
    bool List(const PopupRow& row) {
        _rows.push_back(row);
        return true;
    }

    Node* FindNode(const PopupRow& row) const;

    UiManager& _ui;

private:
    bool IsAvailable(const PopupRow& row);
    Node* GetNode(const PopupRow& row);

    std::map<std::string_view, Ref<Node>> _instances;
    std::set<std::string_view> _reported;
    std::vector<PopupRow> _rows;
};

} // namespace solvarin

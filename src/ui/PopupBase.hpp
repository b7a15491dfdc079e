#pragma once

#include "engine/scene/Bound.hpp"

namespace solvarin {

class GameManager;
class UiManager;

/// The base of every popup, tab and page. While one is on show it lies in front of its siblings and blocks the
/// player's movement and attacks; a page that is open inside a closed window is not on show.
class PopupBase : public Component {
public:
    /// Runs once, after creation: wires the buttons and shows nothing. An override calls this first.
    virtual void Init(UiManager& ui);

    /// Activates the node. An override goes on to fill the popup and subscribe to what it needs. As it may be called
    /// while the popup is open, it subscribes only when it was not (`IsShown`).
    virtual void Show();

    /// `Dispose`, then deactivates the node.
    virtual void Close();

    /// Releases what `Show` took.
    virtual void Dispose() {}

    /// Between `Show` and `Close`, even inside a closed window.
    bool IsShown() const { return GetNode().IsActiveSelf(); }

protected:
    /// An override calls these.
    void OnEnable() override;
    void OnDisable() override;

    LastingRef<UiManager> uiManager;

private:
    LastingRef<GameManager> _countedBy;
};

} // namespace solvarin

#pragma once

#include "engine/scene/Bound.hpp"

namespace solvarin {

class UiManager;

/// The base of the HUD's panels, which live as long as the world scene.
class Panelbase : public Component {
public:
    /// Whoever builds the panel calls this once, so that it listens before the first map's news arrives.
    void Start(UiManager& ui);

    /// Wires the buttons and subscribes.
    virtual void Init() {}

    /// Runs when a started panel is destroyed.
    virtual void Dispose() {}

protected:
    void OnDestroy() override;

    LastingRef<UiManager> uiManager;
};

} // namespace solvarin

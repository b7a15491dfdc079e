#pragma once

#include "engine/scene/Bound.hpp"

namespace solvarin {

class UiManager;

/// The base of the HUD's panels, which live as long as the world scene.
class Panelbase : public Component {
public:
    virtual void Init() {}
    virtual void Dispose() {}

protected:
    /// Finds `uiManager`. A panel's override calls this first and then, as a rule, its own `Init`.
    void OnStart() override;

    LastingRef<UiManager> uiManager;
};

} // namespace solvarin

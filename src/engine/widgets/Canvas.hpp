#pragma once

#include "engine/widgets/UiComponent.hpp"

namespace solvarin {

/// The root of a tree of widgets. It covers the window wherever its node hangs, even inside another canvas.
class Canvas : public UiComponent {
public:
    /// A canvas is never smaller than this; it grows along the side on which the window is relatively longer.
    static constexpr Vec2 ReferenceSize{1280, 720};

    /// Canvases of a higher order lie in front; of two equal ones, the one enabled later.
    int Order() const { return _order; }
    void SetOrder(int order);

protected:
    void OnAttach() override;
    void Configure(const Element& element) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _order = 0;
};

} // namespace solvarin

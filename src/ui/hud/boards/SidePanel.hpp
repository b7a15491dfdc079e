#pragma once

#include "engine/tweens/Tween.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/Panelbase.hpp"

namespace solvarin {

/// A board at the screen's left edge that slides out of view, leaving the button that hangs beside it.
class SidePanel : public Panelbase {
public:
    void Init() override;

    /// Ignored while the board is moving.
    void Onclick_BtnSize();
    void ActiveBtnSize(bool set) { btnSize->SetVisible(set); }

private:
    Bound<Button> btnSize{this, "btnSize"};
    Tween tweenMoving;
    bool _isAside = false;
};

} // namespace solvarin

#pragma once

#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"

namespace solvarin {

/// The radar: sends the player to one of the seven orbs.
class PopupTeleSVBichlam final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupTeleSVBichlam", "UI/Popup/KhuVuc/PopupMapSvBichlam"};

    void Init(UiManager& ui) override;

private:
    BoundList<Button> btnSV{this, "btnSV"};
    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
};

} // namespace solvarin

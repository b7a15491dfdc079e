#pragma once

#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "items/guide/HuongDanClickableText.hpp"
#include "ui/PopupBase.hpp"

#include <string>

namespace solvarin {

/// Where an item comes from: its guide text, whose underlined links lead to the place.
class PopupSearching final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupSearching", "UI/Popup/PopupSearching"};

    void Init(UiManager& ui) override;

    using PopupBase::Show;
    void Show(const std::string& description) { ShowReceive(description); }

    /// An empty text says only that the item is found in play.
    void ShowReceive(const std::string& description);

private:
    Bound<Button> btnCloseReceive{this, "btnCloseReceive"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Label> txtReceive{this, "txtReceive"};
    Bound<HuongDanClickableText> huongDanClickableText{this, "txtReceive"};
};

} // namespace solvarin

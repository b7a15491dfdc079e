#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/cells/EventCells.hpp"

#include <string>
#include <vector>

namespace solvarin {

struct ListPBLongString;

/// Gift codes: one typed and sent for the server to pay, and the list of codes that it offers, each to copy.
class TabGifcode final : public PopupBase {
public:
    static constexpr PopupRow Row{"TabGifcode", "UI/Popup/PhucLoi/TabGifcode", PopupLayer::Page};

    void Init(UiManager& ui) override;

    /// Starts with an empty field and the list of codes closed.
    void Show() override;

    /// The codes that the server offers, in its order.
    void SetUpData(const ListPBLongString& codes);

    /// Sends the code as it was typed: the server judges it.
    void OnClcickSend(std::string txt);

    const std::vector<std::string>& Codes() const { return _data; }

protected:
    void OnOpen() override;

private:
    Bound<InputField> inputCode{this, "inputCode"};
    Bound<Button> btnSend{this, "btnSend"};
    Bound<Button> btnShowGiftCode{this, "btnShowGiftCode"};
    Bound<Button> btnOffPopupShow{this, "btnOffPopupShow"};
    Bound<Node> popupCodeNow{this, "popupCodeNow"};
    Bound<ListView> _scroller{this, "_scroller"};
    std::vector<std::string> _data;
};

} // namespace solvarin

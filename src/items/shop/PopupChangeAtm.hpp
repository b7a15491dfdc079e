/*
 * Declares a popup that shows a pack's two prices and keeps the id that its payment buttons send.
 */
#pragma once

#include "core/items/PackCatalogue.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"

namespace solvarin {

/// Pays for one pack with money, through the server's payment page, or with gems.
class popupChangeAtm final : public PopupBase {
public:
    static constexpr PopupRow Row{"popupChangeAtm", "UI/Popup/PopupChangeAtm"};

    void Init(UiManager& ui) override;

    using PopupBase::Show;
    // The using-declaration above keeps the base's Show callable on this class, which this
    // overload would otherwise hide.
    void Show(std::int64_t valueMoney, std::int64_t valueNgoc, PAY_MENT_TYPE kind, std::int32_t _id);

    void PayWithMoney();
    void PayWithGems();

    PAY_MENT_TYPE pAY_MENT_TYPE = PAY_MENT_TYPE::GOI_NAP;
    // Set by Show and sent by both payments; 0 until then.
    std::int32_t id = 0;

private:
    Bound<Label> txtMoney{this, "txtMoney"};
    Bound<Label> txtNgoc{this, "txtNgoc"};
    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Button> btnNap{this, "btnNap"};
    Bound<Button> btnBuy{this, "btnBuy"};
};

} // namespace solvarin

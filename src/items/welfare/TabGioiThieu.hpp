#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/cells/EventCells.hpp"

#include <vector>

namespace solvarin {

/// Referral: the player's own code to hand out, the referrer's code to enter once, and the commission that the
/// players referred have brought, to withdraw in gems.
class TabGioiThieu final : public PopupBase {
public:
    static constexpr PopupRow Row{"TabGioiThieu", "UI/Popup/PhucLoi/TabGioiThieu", PopupLayer::Page};

    void Init(UiManager& ui) override;

    /// Shows the player's code and asks the server for the commission.
    void Show() override;

    void CopyfakeId();
    /// Sends the typed code; one that is empty is refused here, and one that is no number sends nothing.
    void OnCLick_NhanKCNhapMa();
    void OnClick_RutKCHoaHong();

    /// The commission: balance, total, the referrer named and the players referred, who brought the most first.
    void SetUpListHoaHong(const HoaHongDataPB& data);
    /// The balance alone, in hundredths.
    void SetUpCurHoaHong(std::int64_t value);

    const std::vector<HoaHongChildPB>& Referred() const { return _data; }

protected:
    void OnOpen() override;

private:
    Bound<InputField> codeInput{this, "codeInput"};
    Bound<Button> btnCopy{this, "btnCopy"};
    Bound<Button> btnGift{this, "btnGift"};
    Bound<Label> fakeIDPlayer{this, "fakeIDPlayer"};
    Bound<Label> soduHienTai{this, "soduHienTai"};
    Bound<Label> tongHoaHong{this, "tongHoaHong"};
    Bound<Button> rutKC{this, "rutKC"};
    Bound<Node> chuaNhapMa{this, "chuaNhapMa"};
    Bound<Node> daNhapMa{this, "daNhapMa"};
    Bound<Label> maDaNhap{this, "maDaNhap"};
    Bound<ListView> _scroller{this, "_scroller"};
    std::int64_t fakeId = 0;
    std::vector<HoaHongChildPB> _data;
};

} // namespace solvarin

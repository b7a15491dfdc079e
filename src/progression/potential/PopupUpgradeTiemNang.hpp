#pragma once

#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"
#include "ui/PopupBase.hpp"

namespace solvarin {

/// How many unspent potential points go into one stat, with what they would add.
class PopupUpgradeTiemNang : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupUpgradeTiemNang", "UI/Popup/PopupCharacter/PopupUpgradeTiemNang"};

    void Init(UiManager& ui) override;

    /// Opens on one stat with this many points to give, and an amount of 1.
    void Show(int type, std::int64_t point);
    void Show() override;
    void Dispose() override;

    /// Reads the amount back, keeps it within bounds and writes the preview.
    void LogInfo(int type, std::string_view point);

    // The step buttons: +1 or all, -1 or down to 1.
    void OnClickTang(bool max);
    void OnClickGiam(bool min);

    void onClick_SendUpgrade(int type, std::int64_t value);

private:
    std::int64_t ShownAmount() const;
    Label* PreviewLabel(int row);

    std::int64_t pointCanInput = 0;
    std::int64_t curentPoint = 0;
    int type = 0;

    Bound<Label> titlePopup{this, "titlePopup"};
    Bound<Button> BtnClose{this, "BtnClose"};
    Bound<Button> BtnClose1{this, "BtnClose1"};
    Bound<InputField> inputFieldValue{this, "inputFieldValue"};
    Bound<Button> _btnTang{this, "_btnTang"};
    Bound<Button> _btnGiam{this, "_btnGiam"};
    Bound<Button> _btnTangMax{this, "_btnTangMax"};
    Bound<Button> _btnGiamMin{this, "_btnGiamMin"};
    Bound<Label> txtSatThuong{this, "txtSatThuong"};
    Bound<Label> txtHp{this, "txtHp"};
    Bound<Label> txtMp{this, "txtMp"};
    Bound<Label> txtStChiMang{this, "txtStChiMang"};
    Bound<Label> txtTlChiMang{this, "txtTlChiMang"};
    Bound<Label> txtGiamSatThuong{this, "txtGiamSatThuong"};
    Bound<Label> txtNeTranh{this, "txtNeTranh"};
    Bound<Label> txtChinhXac{this, "txtChinhXac"};
    Bound<Button> BtnSend{this, "BtnSend"};
};

} // namespace solvarin

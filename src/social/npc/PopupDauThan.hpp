#pragma once

#include "core/catalogues/BeanTreeCatalogue.hpp"
#include "core/catalogues/LazyCatalogue.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"

#include <cstdint>

namespace solvarin {

/// What a tree harvest and an upgrade are paid with, as the server counts them.
namespace BeanCurrency {
inline constexpr std::int32_t Silver = 1;
inline constexpr std::int32_t Diamond = 2;
inline constexpr std::int32_t Gold = 5;
} // namespace BeanCurrency

/// The bean tree's harvest: a normal one, or a quick one paid in silver, gold or diamonds, and the way to its upgrade.
class PopupDauThan final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupDauThan", "UI/Popup/Npc/PopupDauThan"};

    void Init(UiManager& ui) override;
    void Dispose() override;

    /// The quick harvest's prices at this level; blank for a level that the catalogue lacks.
    void SetUpText(std::int32_t level);
    void SelectOption(int option);

    std::int32_t TypeTH() const { return typeTH; }

protected:
    void OnOpen() override;

private:
    BoundList<Button> listBtnTH{this, "listBtnTH"};
    BoundList<Label> valueTH{this, "valueTH"};
    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnTH_Thuong{this, "btnTH_Thuong"};
    Bound<Button> btnTH_Nhanh{this, "btnTH_Nhanh"};
    Bound<Button> btnNCCay{this, "btnNCCay"};
    Bound<Button> btnDongY{this, "btnDongY"};
    Bound<Node> objTHNhanh{this, "objTHNhanh"};
    LazyCatalogue<DauThanReqData> rows{DauThanReqData::Catalogue};
    std::int32_t typeTH = BeanCurrency::Silver;
};

/// The bean tree's upgrade, for silver, gold or diamonds, with a lucky seed that doubles the chance.
class PopupNangCapDauThan final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupNangCapDauThan", "UI/Popup/Npc/PopupNangCapDauThan"};

    void Init(UiManager& ui) override;

    /// Redraws for the tree's level.
    void SetupNangBac(std::int32_t level);
    void ChooseCurrency(std::int32_t currency);
    void ToggleLucky();
    void Onclick_SendNangBac();

protected:
    void OnOpen() override;

private:
    void ShowCost();
    void ShowRate();

    Bound<Button> btnBacNangBac{this, "btnBacNangBac"};
    Bound<Button> btnVangNangBac{this, "btnVangNangBac"};
    Bound<Button> btnKimCuongNangBac{this, "btnKimCuongNangBac"};
    Bound<Button> btnCoMayManNangBac{this, "btnCoMayManNangBac"};
    Bound<Button> btnNangBac{this, "btnNangBac"};
    Bound<Button> btnClose{this, "btnClose"};
    Bound<Label> rateNangBac{this, "rateNangBac"};
    Bound<Label> kimlangNangBac{this, "kimlangNangBac"};
    Bound<Label> txtCurBac{this, "txtCurBac"};
    Bound<Label> txtNextBac{this, "txtNextBac"};
    Bound<Label> txtBacBuff{this, "txtBacBuff"};
    Bound<Label> txtBacTH{this, "txtBacTH"};
    LazyCatalogue<DauThanReqData> rows{DauThanReqData::Catalogue};
    std::optional<DauThanReqData> curentNangDauReqData;
    bool IsuseBacNangBac = true;
    bool IsuseVangNangBac = false;
    bool IsuseCoMayManNangBac = false;
};

} // namespace solvarin

#pragma once

#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"

namespace solvarin {

struct PlayerAttributes;
struct MyPlayerProperties;

/// The potential page of the character tab: unspent points, the four stats with a plus each, what they make of the
/// character, and the equipment-set rows.
class UiTiemNang : public PopupBase {
public:
    static constexpr PopupRow Row{"UiTiemNang", "UI/Popup/PopupCharacter/TiemNang", PopupLayer::Page};

    void Init(UiManager& ui) override;

    /// Lights the set rows up to the worn set's level.
    void UpdateKichBoTrangBi();

    /// Opens the allocation for one stat.
    void onClick_UpgradeTIemNang(int type);

    /// Has nothing to bring up to date: it says so in the error log and changes nothing.
    void UpdateTiemNang();

protected:
    void OnOpen() override;

private:
    void UpdatePlayerPropertyPoint(const PlayerAttributes& attributes);
    void UpdateMyPlayerProperties(const MyPlayerProperties& me);

    Bound<Label> txtPoint{this, "txtPoint"};
    Bound<Label> txtPointSucManh{this, "txtPointSucManh"};
    Bound<Label> txtPointTheLuc{this, "txtPointTheLuc"};
    Bound<Label> txtPointNhanhNhen{this, "txtPointNhanhNhen"};
    Bound<Label> txtPointCharka{this, "txtPointCharka"};
    Bound<Button> btnUpSucManh{this, "btnUpSucManh"};
    Bound<Button> btnUpTheLuc{this, "btnUpTheLuc"};
    Bound<Button> btnUpNhanhNhen{this, "btnUpNhanhNhen"};
    Bound<Button> btnUpCharka{this, "btnUpCharka"};
    Bound<Label> txtValueHp{this, "txtValueHp"};
    Bound<Label> txtValueCharka{this, "txtValueCharka"};
    Bound<Label> txtValueSatThuong{this, "txtValueSatThuong"};
    Bound<Label> txtValueGiamSatThuong{this, "txtValueGiamSatThuong"};
    Bound<Label> txtValueNeTranh{this, "txtValueNeTranh"};
    Bound<Label> txtValueTiLeChiMang{this, "txtValueTiLeChiMang"};
    Bound<Label> txtValueSatThuongChiMang{this, "txtValueSatThuongChiMang"};
    Bound<Label> txtValueChinhXac{this, "txtValueChinhXac"};
    Bound<Label> txtValueXuyenGiap{this, "txtValueXuyenGiap"};
    Bound<Label> txtValuePhanDon{this, "txtValuePhanDon"};
    Bound<Label> txtValueNeHieuUng{this, "txtValueNeHieuUng"};
    Bound<Label> txtValueHutMau{this, "txtValueHutMau"};
    Bound<Label> txtValueBaoKich{this, "txtValueBaoKich"};
    Bound<Label> txtValueGiap{this, "txtValueGiap"};
    Bound<Label> txtBo8{this, "txtBo8"};
    Bound<Label> txtValueBo8{this, "txtValueBo8"};
    Bound<Label> txtBo12{this, "txtBo12"};
    Bound<Label> txtValueBo12{this, "txtValueBo12"};
    Bound<Label> txtBo14{this, "txtBo14"};
    Bound<Label> txtValueBo14{this, "txtValueBo14"};
    Bound<Label> txtBo16{this, "txtBo16"};
    Bound<Label> txtValueBo16{this, "txtValueBo16"};
};

} // namespace solvarin

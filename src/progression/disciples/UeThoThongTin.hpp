/*
 * Keeps one disciple's copy, the level table and the icons on loan from the pool, and binds the
 * widgets that show them. The base class changes the disciple through ShowDisciple, which goes
 * straight to SetupDataUeTho. The public Update methods each redraw one part, and the bars among
 * them need a disciple to have been set. The fixed step serves only the countdown of the icons.
 */
#pragma once

#include "core/catalogues/GameTables.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "progression/disciples/TabUeTho.hpp"
#include "protocol/OrderedMap.hpp"
#include "ui/hud/status/CharacterBuffIcon.hpp"

#include <optional>
#include <vector>

namespace solvarin {

/// The info page of the disciple tab: potential points, stats, awakening bonuses, health and ki, experience towards
/// the next level, innate abilities, the lit set bonuses and the timed items with their time left.
class UeThoThongTin : public DisciplePage {
public:
    static constexpr PopupRow Row = TabUeTho::InfoPage;

    void Init(UiManager& ui) override;
    void Show(const DeTuData& deTuData);
    void Show() override;
    // Refills the page without Show() and without the extra info request that Show(deTuData)
    // sends.
    void ShowDisciple(const DeTuData& disciple) override { SetupDataUeTho(disciple); }
    void SetupDataUeTho(const DeTuData& deTuData);

    /// -1 leaves a bar as it is.
    void UpdateHpMPDetu(std::int64_t curentHp, std::int64_t curentMp);
    // Maps an item id to the milliseconds it has left.
    void UpdateEfx(const OrderedMap<std::int32_t, std::int64_t>& dataa);
    void UpdateKichBoTrangBi();

    void SetupChiSoNoitai();
    void UpdateTimeIconBuff();
    void SetIconBuff(std::int32_t AvatarId, std::int64_t time);
    // The reference stays usable only until RemoveIconBuff hands the icon back to the pool, so do
    // not store it.
    CharacterBuffIcon& CheckBuff(std::int32_t id);
    void RemoveIconBuff(CharacterBuffIcon& icon);

protected:
    void OnOpen() override;
    void OnFixedStep() override;

private:
    // Empty until the first SetupDataUeTho. Later signals do not change this copy, so its current
    // health and ki can lag behind the bars.
    std::optional<DeTuData> currentDetu;
    // Indexed by level, so the rows must keep the table's order. It is empty when the table could
    // not be read.
    std::vector<PlayerLevelUpInfo> playerExpLevelUpInfos;

    Bound<Label> txtPointSucManh{this, "txtPointSucManh"};
    Bound<Label> txtPointTheLuc{this, "txtPointTheLuc"};
    Bound<Label> txtPointNhanhNhen{this, "txtPointNhanhNhen"};
    Bound<Label> txtPointCharka{this, "txtPointCharka"};
    Bound<Label> txtValueHp{this, "txtValueHp"};
    Bound<Label> txtValueCharka{this, "txtValueCharka"};
    Bound<Label> txtValueSatThuong{this, "txtValueSatThuong"};
    Bound<Label> txtValueGiamSatThuong{this, "txtValueGiamSatThuong"};
    Bound<Label> txtValueNeTranh{this, "txtValueNeTranh"};
    Bound<Label> txtValueTiLeChiMang{this, "txtValueTiLeChiMang"};
    Bound<Label> txtValueSatThuongChiMang{this, "txtValueSatThuongChiMang"};
    Bound<Label> txtValueChinhXac{this, "txtValueChinhXac"};
    Bound<Label> txtValueKhangPhong{this, "txtValueKhangPhong"};
    Bound<Label> txtValueKhangLoi{this, "txtValueKhangLoi"};
    Bound<Label> txtValueKhangThuy{this, "txtValueKhangThuy"};
    Bound<Label> txtValueKhangHoa{this, "txtValueKhangHoa"};
    Bound<Label> txtValueKhangTho{this, "txtValueKhangTho"};
    Bound<Label> txtValueGiap{this, "txtValueGiap"};
    Bound<Label> txtValueExp{this, "txtValueExp"};
    Bound<Image> imgValueExp{this, "imgValueExp"};
    Bound<Label> txtDH1{this, "txtDH1"};
    Bound<Label> txtDH2{this, "txtDH2"};
    Bound<Label> txtThucTinh{this, "txtThucTinh"};
    Bound<Node> titleThucTinh{this, "titleThucTinh"};
    Bound<Label> txtHPBar{this, "txtHPBar"};
    Bound<Image> hPBar{this, "hPBar"};
    Bound<Label> txtMPBar{this, "txtMPBar"};
    Bound<Image> mPBar{this, "mPBar"};
    Bound<Label> txtNoitai{this, "txtNoitai"};
    Bound<Label> txtTiemNangDes{this, "txtTiemNangDes"};
    // Each txtBo label is paired with the txtValueBo label of the same number as one row, and the
    // rows are painted in the order 8, 12, 14, 16.
    Bound<Label> txtBo8{this, "txtBo8"};
    Bound<Label> txtValueBo8{this, "txtValueBo8"};
    Bound<Label> txtBo12{this, "txtBo12"};
    Bound<Label> txtValueBo12{this, "txtValueBo12"};
    Bound<Label> txtBo14{this, "txtBo14"};
    Bound<Label> txtValueBo14{this, "txtValueBo14"};
    Bound<Label> txtBo16{this, "txtBo16"};
    Bound<Label> txtValueBo16{this, "txtValueBo16"};
    // Holds at most one icon for an item id, because CheckBuff searches here before it takes one
    // from the pool. Add and remove entries through CheckBuff and RemoveIconBuff, so that the list
    // and the pool agree.
    std::vector<Ref<CharacterBuffIcon>> ListBuffIcon;
    Bound<Node> BuffIconHolderTrans{this, "BuffIconHolderTrans"};
    // Switched by UpdateEfx alone, according to whether its data is empty.
    Bound<Node> bufParent{this, "bufParent"};
};

} // namespace solvarin

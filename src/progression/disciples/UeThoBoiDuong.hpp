/*
 * Offers four kinds of upgrade for one disciple, each with its own Setup method, click handlers
 * and group of bound widgets. A disciple comes in through Show(deTuData) or, by way of
 * ShowDisciple, through UdpateData, and curDeTuData can keep it for the clicks that follow. Three
 * flags hold the player's choices between those clicks. The table rows are held as vectors in the
 * page itself, with two raw pointers beside them for the current tier.
 */
#pragma once

#include "core/catalogues/DiscipleTables.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "progression/disciples/TabUeTho.hpp"
#include "ui/widgets/cells/SkillIcons.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <optional>
#include <vector>

namespace solvarin {

// Named only by reference and pointer below, so a declaration is enough here; code that reads
// their fields has to include the full definitions.
struct SkillProperties;
struct TreeSkilData;

/// The cultivation page of the disciple tab: tier-up, star-up, innate reroll and dismantling of the disciple shown,
/// each with what it needs against what the player owns. The server decides every one of them.
class UeThoBoiDuong : public DisciplePage {
public:
    static constexpr PopupRow Row = TabUeTho::CultivationPage;

    void Init(UiManager& ui) override;
    /// Fills the page for the disciple, and shows it.
    void Show(const DeTuData& deTuData);
    /// Shows the page with silver chosen and no luck item.
    void Show() override;
    // Takes the refill path rather than Show(), so a change of disciple that arrives through the
    // base class does not open the page a second time.
    void ShowDisciple(const DeTuData& disciple) override { UdpateData(disciple); }
    /// Refills for another disciple while open.
    void UdpateData(const DeTuData& deTuData);

    void SetupNangBac(const DeTuData& deTuData);
    void SetupNangSao(const DeTuData& deTuData);
    void SetupPhanTach(const DeTuData& deTuData);
    void SetupTayNoiTai(const DeTuData& deTuData);
    void UpdateRateItemReq();
    // Has the same parameters as UeThoNhanThuat::SetupData, the skills page's listener for
    // NotifyUeThoTreeSkill. The tree is a reference and must exist; the skill is a pointer and can
    // be null.
    void SetupData(const TreeSkilData& treeSkilData, const SkillProperties* skillProperties);

    void Onclick_SendNangBac();
    void Onclick_CoMayManNangBac();
    void Onclick_UseXuNangBac();
    void Onclick_UseKimlangNangBac();
    void Onclick_SendNangSao();
    void Onclick_CoMayManNangSao();
    void Onlclick_Phantach();
    void OnClick_TayNoiTai();

protected:
    void OnOpen() override;

private:
    // Each section's buttons.
    void InitNangBac();
    void InitNangSao();
    void InitPhanTach();
    void InitTayNoiTai();
    void Fill(const DeTuData& deTuData);
    void SetupDataNhanThuat(const TreeSkilData* treeSkilData);
    void ShowSection(int section);
    void WriteTierRate();
    void WriteStarRate();
    void WriteTierCost();

    // Holds a copy, so the page does not depend on the caller's object living on. It is empty
    // until a disciple is stored, so test it before reading.
    std::optional<DeTuData> curDeTuData;
    // Refilling or growing this vector moves its rows, so a pointer into it has to be set again
    // afterwards.
    std::vector<ThucTinhReqData> thucTinhReqDatas;
    std::vector<ThucTinhChiSo> thucTinhChiSos;
    std::vector<ChiSoLenSao> chiSoLenSaos;
    // DiscipleTexts::InnateLines takes a list of this type and uses an innate's id as the index,
    // so the rows have to stay in id order, with none dropped or sorted away.
    std::vector<TayNoiTai> _listTayNoiTai;
    // Null stands for no current row. The pointer owns nothing, so the row must outlive it.
    const ThucTinhReqData* curentThucTinhReqData = nullptr;
    const ThucTinhChiSo* curentThucTinhChiSo = nullptr;
    bool IsuseCoMayManNangBac = false;
    // One flag serves both payment buttons, so the two ways to pay can never be chosen together;
    // true is the starting choice.
    bool IsuseXuNangBac = true;
    // Kept apart from the tier-up flag, so choosing a luck item for one upgrade does not choose it
    // for the other.
    bool IsuseCoMayManNangSao = false;
    std::int64_t numberTheTay = 0;

    BoundList<Button> listBtnSection{this, "listBtnSection"};
    BoundList<Node> listSection{this, "listSection"};

    // Tier-up.
    Bound<ItemSlotUI> nangBacItemReq{this, "nangBacItemReq"};
    Bound<Label> txtnangBacItemReq{this, "txtnangBacItemReq"};
    Bound<Label> txtCurBac{this, "txtCurBac"};
    Bound<Label> txtNextBac{this, "txtNextBac"};
    Bound<Label> txtBacBuff{this, "txtBacBuff"};
    Bound<Label> rateNangBac{this, "rateNangBac"};
    Bound<Label> kimlangNangBac{this, "kimlangNangBac"};
    Bound<Label> kcNangBac{this, "kcNangBac"};
    Bound<Button> btnCoMayManNangBac{this, "btnCoMayManNangBac"};
    Bound<Button> btnXuNangBac{this, "btnXuNangBac"};
    Bound<Button> btnKimlangNangBac{this, "btnKimlangNangBac"};
    Bound<Button> btnNangBac{this, "btnNangBac"};

    // Star-up.
    Bound<Label> txtStarCur{this, "txtStarCur"};
    Bound<Label> txtStarNex{this, "txtStarNex"};
    Bound<Image> iconCharUpStar{this, "iconCharUpStar"};
    Bound<Image> iconCharUpStar1{this, "iconCharUpStar1"};
    Bound<ItemSlotUI> NangSaoItemReq{this, "NangSaoItemReq"};
    Bound<ItemSlotUI> NangSaoCoMMItemReq{this, "NangSaoCoMMItemReq"};
    Bound<Label> txtNangSaoItemReq{this, "txtNangSaoItemReq"};
    Bound<Label> txtCoMMNangSaoItemReq{this, "txtCoMMNangSaoItemReq"};
    Bound<Label> txtNangSaoBuff{this, "txtNangSaoBuff"};
    Bound<Label> rateNangSao{this, "rateNangSao"};
    Bound<Button> btnCoMayManNangSao{this, "btnCoMayManNangSao"};
    Bound<Button> btnNangSao{this, "btnNangSao"};
    Bound<Label> txtStarCurInfo{this, "txtStarCurInfo"};
    Bound<Label> txtStarNextInfo{this, "txtStarNextInfo"};
    Bound<Label> txtCurInfo{this, "txtCurInfo"};
    Bound<Label> txtNextInfo{this, "txtNextInfo"};

    // Innate abilities.
    Bound<Label> noiTai50{this, "noiTai50"};
    Bound<Label> noiTai50Next{this, "noiTai50Next"};
    Bound<Node> noitaiObj{this, "noitaiObj"};
    Bound<Label> noiTai{this, "noiTai"};
    Bound<Label> noiTaiNext{this, "noiTaiNext"};
    Bound<ItemSlotUI> itemReq1{this, "itemReq1"};
    Bound<Label> txtItemReq1{this, "txtItemReq1"};
    Bound<Button> btnTayNoiTai{this, "btnTayNoiTai"};
    // A single cell, while the skills page binds a list under the same name; code moved between
    // the two pages has to add or drop the index.
    Bound<ItemIconNhanThuatDeTuUI> itemIconNhanThuatUis{this, "itemIconNhanThuatUis"};

    // Dismantling.
    Bound<Label> txtStar{this, "txtStar"};
    Bound<ItemSlotUI> PhanTachItem{this, "PhanTachItem"};
    Bound<Label> txtPhanTach{this, "txtPhanTach"};
    Bound<Button> btnPhanTach{this, "btnPhanTach"};
    Bound<Image> iconCharPhanTach{this, "iconCharPhanTach"};
};

} // namespace solvarin

#pragma once

#include "core/catalogues/CharacterKinds.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "protocol/records/CharacterRecords.hpp"
#include "protocol/records/DiscipleRecords.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

class RigWidget;
class ItemSelectUeTho;

/// What the two views of another player's character and disciple share: the figure among its equipment, a page of
/// secret arts and a page of stats, under two header buttons. Both show the record as it came, read-only.
class OtherViewBase : public PopupBase {
public:
    void Init(UiManager& ui) override;
    void Dispose() override;

    void OnClick_Header_Btn(int header);
    void ShowNhanVat();
    void ShowThongTin();

    /// The gem bonuses of the equipment shown, for its detail popup; the disciple view has none.
    const std::vector<ChiSoNgocPB>& ListChiSoNgocDaKham() const { return listChiSoNgocDaKham; }

protected:
    /// The figure of a class, or of a skin with the class as its fallback.
    void ShowFigure(std::int32_t classId, std::int32_t skin);
    /// Empties every slot, then shows each piece in the slot of its type; a type without one is left out.
    void UpdateListrangBi(const std::vector<EquipPB>& equips);
    /// Every text first goes blank, so that a stat that this record lacks does not show the last player's.
    void SetupThongTin(const OrderedMap<std::int32_t, std::int64_t>& stats);
    /// `withClass` tries the class's own picture of each art first.
    void SetupThongTinNhanThuat(const std::vector<std::int32_t>& arts, bool withClass, std::int32_t classId);

    std::vector<ChiSoNgocPB> listChiSoNgocDaKham;

private:
    BoundList<Button> listBtnHeader{this, "listBtnHeader"};
    Bound<Node> NhanVatTrans{this, "NhanVatTrans"};
    Bound<Node> ThongTinTrans{this, "ThongTinTrans"};
    Bound<RigWidget> characterPreview{this, "characterPreview"};
    BoundList<ItemSlotUI> ListEquipSlot{this, "ListEquipSlot"};
    Bound<Node> contenBiThuatHolder{this, "contenBiThuatHolder"};
    Bound<Node> txtNoArt{this, "txtNoArt"};
    Bound<Button> btnClose{this, "btnClose"};
    std::vector<Ref<Node>> ListBiThuatThuat;
    std::vector<Ref<Label>> _stats;
    std::string _figurePath;
};

/// Another player's character: name, shown id with a copy button, guild, and its disciples, each of which opens its
/// own view.
class PopupOtherCharacter final : public OtherViewBase {
public:
    static constexpr PopupRow Row{"PopupOtherCharacter", "UI/Popup/PopupCharacter/PopupOtherPlayerInfo"};

    void Init(UiManager& ui) override;
    void Show() override;
    void Show(const InfoOtherPlayerPB& record);

    void CopyfakeId();

private:
    void SetupInfoItemDeTu(const std::vector<PBIntIntLong>& disciples);

    Bound<Label> txtName{this, "txtName"};
    Bound<Label> txtID{this, "txtID"};
    Bound<Label> txtGuild{this, "txtGuild"};
    Bound<Button> btnCoppyID{this, "btnCoppyID"};
    Bound<Node> titleUeTho{this, "titleUeTho"};
    Bound<Node> scrollViewUeTho{this, "scrollViewUeTho"};
    Bound<Node> ContentListDetu{this, "ContentListDetu"};
    std::vector<Ref<ItemSelectUeTho>> itemSelectUeThos;
    std::string idFake;
    std::int32_t typeChar = 0;
};

/// Another player's disciple: its kind, level, stars and awakening tier.
class PopupOtherDeTu final : public OtherViewBase {
public:
    static constexpr PopupRow Row{"PopupOtherDeTu", "UI/Popup/PopupCharacter/PopupOtherDeTuInfo"};

    void Show(const DeTuOtherInfoPB& record);
    using OtherViewBase::Show;

private:
    Bound<Label> txtName{this, "txtName"};
    Bound<Label> txtLevel{this, "txtLevel"};
    Bound<Label> txtMasterName{this, "txtMasterName"};
    Bound<Label> txtBac{this, "txtBac"};
    Bound<Image> imgRank{this, "imgRank"};
    BoundList<Node> ListStarObj{this, "ListStarObj"};
};

} // namespace solvarin

#pragma once

#include "characters/disciples/DeTuData.hpp"
#include "engine/animation/RigWidget.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "progression/disciples/ItemSelectUeTho.hpp"
#include "ui/widgets/TabHost.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <optional>
#include <vector>

namespace solvarin {

class ItemSlotTable;
class UiHanhTrang;

/// A page of the disciple tab, which fills itself with the disciple that the tab hands it.
class DisciplePage : public PopupBase {
public:
    virtual void ShowDisciple(const DeTuData& disciple) = 0;
};

/// The disciple tab of the character window: the player's disciples as a row of portraits, the chosen one on its
/// stage with what it wears, summon and recall, and four pages: the shared bag, skills, cultivation and info. It
/// keeps nothing of the disciples but the one shown; the list and its changes come from `Ui().Disciples()`.
class TabUeTho : public PopupBase {
public:
    static constexpr PopupRow Row{"TabUeTho", "UI/Popup/PopupCharacter/TabUeTho/TabUeTho", PopupLayer::Page};
    // The pages, made on first use.
    static constexpr PopupRow SkillsPage{"UeThoNhanThuat", "UI/Popup/PopupCharacter/TabUeTho/NhanThuat",
                                         PopupLayer::Page};
    static constexpr PopupRow CultivationPage{"UeThoBoiDuong", "UI/Popup/PopupCharacter/TabUeTho/BoiDuong",
                                              PopupLayer::Page};
    static constexpr PopupRow InfoPage{"UeThoThongTin", "UI/Popup/PopupCharacter/TabUeTho/ThongTin", PopupLayer::Page};

    void Init(UiManager& ui) override;
    void Dispose() override;

    // What the disciple cache publishes.
    void SetupDataDeTuPb(const std::vector<DeTuData>& deTuPBs, std::int64_t lastUsed);
    void SetupInfoUeTho(const DeTuData& deTuPB);
    void UpdateExpDeTu(const DeTuData& deTuData);
    void UpdateListrangBi(const ItemSlotTable& data);

    UiHanhTrang* GetUiHanhTrang();
    PopupBase* GetUiThongTin() { return pages->Get(InfoPage); }
    PopupBase* GetUiNhanThuat() { return pages->Get(SkillsPage); }
    PopupBase* GetUiBoiDuong() { return pages->Get(CultivationPage); }
    void ShowUiHanhTrang();
    void ShowUiThongTin();
    void ShowUiNhanThuat();
    void ShowUiBoiDuong();
    void CloseUiHanhTrang();
    void CloseUiThongTin() { pages->Close(InfoPage); }
    void CloseUiNhanThuat() { pages->Close(SkillsPage); }
    void CloseUiBoiDuong() { pages->Close(CultivationPage); }
    void CloseAllTab();

    /// Hands the disciple to the pages that are open.
    void CallDataForTab(const DeTuData& deTuPB);

    void UpdateListAllBtnSelectDeTu(const std::vector<DeTuData>* deTuPBs);
    void SetlectIconUeTho(ItemSelectUeTho& itemSelectUeTho, int a);
    void SetupStar(int star);
    /// The icon of a grade, 0 "C" to 4 "SS"; none for another.
    static Asset<Sprite> IconEquipTinhAnhUeTho(std::int32_t grade);

    void OnclickTrieuHoi();
    void OnclickThuHoi();

    /// The disciple in use, 0 when none is.
    std::int64_t lastUsed() const { return LastUsed1; }
    const std::optional<DeTuData>& Shown() const { return currentDetuData; }

protected:
    void OnOpen() override;

private:
    /// Run by a page's header: without a disciple only the bag opens, and this says so.
    bool OnClick_Header_Btn();
    void ShowFigure(const DeTuData& disciple);

    Bound<Node> tabBar{this, "tabBar"};
    Bound<TabHost> pages{this, "pages"};
    Bound<RigWidget> characterPreview{this, "characterPreview"};
    Bound<Label> txtName{this, "txtName"};
    Bound<Label> txtLevel{this, "txtLevel"};
    BoundList<ItemSlotUI> ListEquipSlot{this, "ListEquipSlot"};
    BoundList<Node> ListStarObj{this, "ListStarObj"};
    Bound<Image> imgRank{this, "imgRank"};
    Bound<Label> txtBac{this, "txtBac"};
    Bound<Button> btnTrieuHoi{this, "btnTrieuHoi"};
    Bound<Button> btnThuHoi{this, "btnThuHoi"};
    Bound<Node> ContentListDetu{this, "ContentListDetu"};
    std::vector<Ref<ItemSelectUeTho>> ListItemSelectUeTho;
    std::optional<DeTuData> currentDetuData;
    std::int64_t LastUsed1 = 0;
    std::string _figurePath;
};

} // namespace solvarin

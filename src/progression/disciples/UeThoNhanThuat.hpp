#pragma once

#include "core/catalogues/SkillProperties.hpp"
#include "progression/disciples/TabUeTho.hpp"
#include "ui/widgets/cells/SkillIcons.hpp"

#include <map>
#include <optional>
#include <vector>

namespace solvarin {

/// The skills page of the disciple tab: its skill tree, its active secret arts in ten places that open one a star,
/// and the passive ones that it owns. A tap on a filled cell opens the upgrade popup for the disciple.
class UeThoNhanThuat : public DisciplePage {
public:
    static constexpr PopupRow Row = TabUeTho::SkillsPage;

    void Init(UiManager& ui) override;
    void Show(const DeTuData& deTuData);
    void Show() override;
    void ShowDisciple(const DeTuData& disciple) override { UpdateData(disciple); }
    void UpdateData(const DeTuData& deTuData);

    void LoadDataBiThuat();
    void SetupData(const TreeSkilData& treeSkilData, const SkillProperties* skillProperties);
    void SetupDataNhanThuat(const TreeSkilData* treeSkilData);
    void reloadDataBiThuat(const SkillList* listdata);

    void Onclick_ShowChuDong() { tabChuDong->SetActive(true); }
    void Onclick_ShowBiDong() { tabChuDong->SetActive(false); }

protected:
    void OnOpen() override;

private:
    std::optional<DeTuData> currentDeTuData;
    Bound<Node> tabChuDong{this, "tabChuDong"};
    Bound<Node> tabBiDong{this, "tabBiDong"};
    std::vector<Ref<ItemIconBiThuatDeTuUI>> itemChuDongs;
    std::map<std::int32_t, Ref<ItemIconBiThuatDeTuUI>> itemBiDongs;
    Bound<Node> contentChuDong{this, "contentChuDong"};
    Bound<Node> contentBiDong{this, "contentBiDong"};
    BoundList<ItemIconNhanThuatDeTuUI> itemIconNhanThuatUis{this, "itemIconNhanThuatUis"};
};

} // namespace solvarin

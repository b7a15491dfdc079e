#pragma once

#include "core/items/PackCatalogue.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/ClaimRow.hpp"
#include "ui/widgets/items/RewardStrip.hpp"

#include <vector>

namespace solvarin {

struct ThanhTuuPB;

/// One achievement: its title, its progress towards what it needs, its gifts and its claim.
class ItemThanhTuu : public Component {
public:
    /// Achievements up to this id are reached at once: they show no progress.
    static constexpr std::int32_t LastWithoutProgress = 8;

    void SetData(const ThanhTuuItem_Json& record);

    std::int32_t Id() const { return id; }
    ClaimRow& Claim() const { return *claim; }

protected:
    void OnCreate() override;

private:
    Bound<Image> icon{this, "icon"};
    Bound<Label> title{this, "title"};
    Bound<Node> objBarTT{this, "objBarTT"};
    Bound<Image> fillImg{this, "fillImg"};
    Bound<Label> valueContent{this, "valueContent"};
    Bound<RewardStrip> slots{this, "slots"};
    Bound<ClaimRow> claim{this, "claim"};
    std::int32_t id = 0;
};

/// The achievements, by group and then by what each needs, with the progress and the claims that the server reports.
class ThanhTuu final : public PopupBase {
public:
    static constexpr PopupRow Row{"ThanhTuu", "UI/Popup/PhucLoi/ThanhTuu", PopupLayer::Page};

    void Init(UiManager& ui) override;

    /// Asks the server for the progress.
    void Show() override;

    /// The server's progress and claims, laid over the records. An empty list of claims leaves the marks as they were.
    void LoadDataThanhTuu(const ThanhTuuPB& state);

    const std::vector<ThanhTuuItem_Json>& Data() const { return _data; }

protected:
    void OnOpen() override;

private:
    void GetCellView(ItemThanhTuu& cell, int index);

    Bound<ListView> _scroller{this, "_scroller"};
    std::vector<ThanhTuuItem_Json> _data;
};

} // namespace solvarin

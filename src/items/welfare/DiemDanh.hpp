#pragma once

#include "core/items/PackCatalogue.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "protocol/RecordsFwd.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/ClaimRow.hpp"
#include "ui/widgets/items/RewardStrip.hpp"

#include <vector>

namespace solvarin {

/// One day of the check-in's cycle: its gifts, and its claim on the day that the server names.
class ItemDiemDanh : public Component {
public:
    /// `dayCollect` is today's day of the cycle; `isColected` whether today's gift is taken.
    void SetData(const DiemDanhJson& _DiemDanhJson, int dayCollect, bool isColected);

    std::int32_t Day() const { return id; }
    ClaimRow& Claim() const { return *claim; }

    /// The claim: the server knows which day it is. The day shows as taken when its answer says so.
    void OnClick_Get();

protected:
    void OnCreate() override;

private:
    Bound<Label> title{this, "title"};
    Bound<RewardStrip> slots{this, "slots"};
    Bound<ClaimRow> claim{this, "claim"};
    std::int32_t id = 0;
};

/// The daily check-in: the days of the cycle with their gifts, of which today's may be claimed once.
class DiemDanh final : public PopupBase {
public:
    static constexpr PopupRow Row{"DiemDanh", "UI/Popup/PhucLoi/DiemDanh", PopupLayer::Page};

    void Init(UiManager& ui) override;

    /// Asks the server for today's state. The days show when it answers.
    void Show() override;

    /// The server's state: today's day of the cycle and whether its gift is taken.
    void Setupdate(const PBIntBool& state);

    std::int32_t DayLogin() const { return daylogin; }
    bool Collected() const { return collected; }

protected:
    void OnOpen() override;

private:
    void GetCellView(ItemDiemDanh& cell, int index);

    Bound<ListView> _scroller{this, "_scroller"};
    std::vector<DiemDanhJson> _data;
    std::int32_t daylogin = 1;
    bool collected = false;
};

} // namespace solvarin

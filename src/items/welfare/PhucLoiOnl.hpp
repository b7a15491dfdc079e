#pragma once

#include "core/items/PackCatalogue.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/ClaimRow.hpp"
#include "ui/widgets/CountdownLabel.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <vector>

namespace solvarin {

struct PhucLoiDataPB;

/// One online-time gift: the item, the minutes online that it needs, and its claim.
class ItemPhucLoiOnl : public Component {
public:
    void Setup(std::int32_t itemid, std::int64_t value, std::int32_t _time);

    /// Taken when the server's list of claimed gifts holds its minutes.
    void SetCollect(const std::vector<std::int32_t>& colected);

    /// The minutes online that the server last reported.
    void SetTime(std::int32_t minutes);

    std::int32_t Time() const { return time; }
    ClaimRow& Claim() const { return *claim; }

protected:
    void OnCreate() override;

private:
    void Draw();

    Bound<ItemSlotUI> itemSlotUI{this, "itemSlotUI"};
    Bound<Label> txtTime{this, "txtTime"};
    Bound<ClaimRow> claim{this, "claim"};
    Bound<Node> ObjNhanQua{this, "ObjNhanQua"};     ///< the glow of a gift whose minutes are reached
    Bound<Node> ObjDaNhanQua{this, "ObjDaNhanQua"}; ///< the tick of a gift taken
    std::int32_t time = 0;
    std::int32_t minutes = 0;
    bool collected = false;
};

/// Gifts for the time spent online today, by the server's count, and the time left until the day starts again.
class PhucLoiOnl final : public PopupBase {
public:
    static constexpr PopupRow Row{"PhucLoiOnl", "UI/Popup/PhucLoi/PhucLoiOnl", PopupLayer::Page};

    void Init(UiManager& ui) override;

    /// Asks the server for the time online and the gifts taken.
    void Show() override;

    /// The server's state. The time online stays at what it says until it is asked again.
    void Data(const PhucLoiDataPB& state);

    /// The wall-clock milliseconds of the local midnight after `wallMs`.
    static std::int64_t NextMidnight(std::int64_t wallMs);

    std::int32_t Minutes() const { return static_cast<std::int32_t>(timeOnl) / 60; }

protected:
    void OnOpen() override;
    void OnFixedStep() override;

private:
    /// Counts down, " h:m:s" without leading zeros, to the next local midnight by the wall clock.
    void SetCooldownTimeResert();
    void updateTime(std::int32_t minutes);
    void GetCellView(ItemPhucLoiOnl& cell, int index);

    Bound<CountdownLabel> txtTime{this, "txtTime"};
    Bound<ListView> _scroller{this, "_scroller"};
    std::vector<PhucLoiOnl_Json> phucLoiOnl_Jsons;
    std::vector<std::int32_t> _collected;
    std::int64_t currentTime1 = 0; ///< the wall clock's milliseconds of the next reset
    float timeOnl = 0;             ///< seconds online, as last received
    std::int32_t _shownMinutes = -1;
};

} // namespace solvarin

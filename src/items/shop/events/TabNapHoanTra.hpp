#pragma once

#include "core/items/PackCatalogue.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "protocol/RecordsFwd.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <array>
#include <vector>

namespace solvarin {

/// The cashback: a 7-day and a 30-day pack, each paying diamonds every day once bought; shown are the first, the
/// second and the last day, marked once received, and the days left.
class TabNapHoanTra final : public PopupBase {
public:
    static constexpr PopupRow Row{"TabNapHoanTra", "@PopupSuKien/SieuKhuyenMai/TabNapHoanTra", PopupLayer::Page};
    /// The days that each pack lasts.
    static constexpr std::array<int, 2> Days{7, 30};
    static constexpr int NotHeld = -1;

    void Init(UiManager& ui) override;

    /// Asks the server for the days left.
    void Show() override;

    /// The days left of each pack, `NotHeld` for one that is not held.
    void UpdateData(const PBIntInt& left);

protected:
    void OnOpen() override;

private:
    /// The controls of one pack.
    struct Pack {
        Button* money;
        Button* gems;
        Label* moneyPrice;
        Label* gemPrice;
        Node* colected;
        Node* timeObj;
        Label* txtTime;
        BoundList<ItemSlotUI>* slots;
        BoundList<Node>* received;
    };

    Pack PackAt(int pack);
    void ShowLeft(int pack, std::int32_t left);

    Bound<Button> btnbuy1{this, "btnbuy1"};
    Bound<Button> btnbuy2{this, "btnbuy2"};
    Bound<Button> btnbuy11{this, "btnbuy11"};
    Bound<Button> btnbuy21{this, "btnbuy21"};
    Bound<Label> price1{this, "price1"};
    Bound<Label> price2{this, "price2"};
    Bound<Label> price11{this, "price11"};
    Bound<Label> price21{this, "price21"};
    Bound<Node> colected1{this, "colected1"};
    Bound<Node> colected2{this, "colected2"};
    Bound<Node> timeObj1{this, "timeObj1"};
    Bound<Node> timeObj2{this, "timeObj2"};
    Bound<Label> txtTime1{this, "txtTime1"};
    Bound<Label> txtTime2{this, "txtTime2"};
    BoundList<ItemSlotUI> itemSlotUIPack1{this, "itemSlotUIPack1"};
    BoundList<ItemSlotUI> itemSlotUIPack2{this, "itemSlotUIPack2"};
    BoundList<Node> ObjCollecctedPack1{this, "ObjCollecctedPack1"};
    BoundList<Node> ObjCollecctedPack2{this, "ObjCollecctedPack2"};
    std::vector<HoanTraJson> hoanTraJsons;
};

} // namespace solvarin

/*
 * Builds two of the market's row templates in the popup layer, fills them through SetupData and
 * reads back what their named child nodes show. The sale row is also taken through time: Advance
 * moves its countdown, so in that test each expectation rests on the steps before it and their
 * order matters.
 */
#include "core/Config.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/widgets/Label.hpp"
#include "items/market/KyGuiRows.hpp"
#include "tests/world/WorldFixture.hpp"
#include "ui/manager/UiManager.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using namespace std::chrono_literals;

/// The market's rows, made from their templates.
class KyGuiRows : public WorldFixture {
protected:
    template <class Row>
    Row& Make(std::string_view path) {
        return Templates::Instantiate<Row>(path, &Ui().GetPopupLayer());
    }

    // The name must belong to a node that carries a Label, since both lookups are dereferenced
    // directly.
    static std::string TextOf(const Component& row, std::string_view name) {
        return row.GetNode().FindByName(name)->GetComponent<Label>()->VisibleText();
    }

    static bool Shows(const Component& row, std::string_view name) {
        return row.GetNode().FindByName(name)->IsActiveSelf();
    }
};

TEST_F(KyGuiRows, AListingOfAnUnknownItemShowsAPlaceholderAndItsSellerLiterally) {
    auto& row = Make<ItemKyGuiBuy>("UI/Popup/KyGui/ItemKyGuiBuy");
    row.SetupData({.Id = 7,
                   .itemType = 987654,
                   .Number = 3,
                   .Price = 4'000'000'000,
                   .priceType = 5,
                   .Name = "<color=red>Lan</color>"});
    EXPECT_FALSE(TextOf(row, "itemName").empty());
    // A rich-text reading of the name would leave just "Lan", so the tag must come through as
    // plain characters.
    EXPECT_EQ(TextOf(row, "salerName"), "<color=red>Lan</color>");
    // The price is above the 32-bit range, so narrowing it on the way to the label would show
    // here.
    EXPECT_EQ(TextOf(row, "price"), "4,000,000,000");
    EXPECT_EQ(TextOf(row, "number"), "3");
}

TEST_F(KyGuiRows, AnOwnListingCountsItsDayInWholeMillisecondsAndOffersTheExtensionOnceItIsOver) {
    auto& row = Make<KyGuiSaleItem>("UI/Popup/KyGui/KyGuiSaleItem");
    row.SetupData({.Id = 8, .itemType = 38, .Number = 5, .Price = 300, .priceType = 5, .timeRemain = 0});
    EXPECT_TRUE(Shows(row, "btnSale"));
    EXPECT_FALSE(Shows(row, "btnUnSale"));

    row.SetupData({.Id = 8, .itemType = 38, .Number = 5, .Price = 300, .priceType = 5, .timeRemain = 2'500});
    EXPECT_FALSE(Shows(row, "btnSale"));
    // 2,500 ms counts as 2 s: the button is still hidden at 1.9 s and shown at 2.1 s.
    engine.Advance(1900ms);
    EXPECT_FALSE(Shows(row, "btnSale"));
    engine.Advance(200ms);
    EXPECT_TRUE(Shows(row, "btnSale")) << "whole seconds, as the server counts them";

    // A day from now: the whole seconds left, from the first step on, with no drift of the steps.
    row.GiaHan();
    EXPECT_TRUE(Shows(row, "btnUnSale"));
    EXPECT_EQ(TextOf(row, "time"), "Đang bán (01:00:00:00)");
    engine.Advance(20ms);
    EXPECT_EQ(TextOf(row, "time"), "Đang bán (23:59:59)");
    // 60.5 s have now passed since the extension, leaving 86,339.5 s, which is cut to 23:58:59.
    engine.Advance(60'480ms);
    EXPECT_EQ(TextOf(row, "time"), "Đang bán (23:58:59)");
}

} // namespace
} // namespace solvarin

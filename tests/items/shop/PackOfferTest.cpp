/*
 * Checks which price and currency a pack's buttons carry. Each row of Cases holds an offer made
 * from a pack record beside the prices expected of its two buttons, and one parameterised test
 * runs over the rows, comparing the prices and the first button's label. A plain test then covers
 * how a label is written.
 */
#include "items/shop/PackOffer.hpp"

#include "core/text/NumberFormat.hpp"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

using Price = PackOffer::Price;

// An empty price means that the button is absent, not that the pack is free.
struct Case {
    std::string_view name;
    PackOffer offer;
    std::optional<Price> first;
    std::optional<Price> second;
};

// A pack's buttons: the first reads a diamond price, else a money price; the second the gems beside money.
const Case Cases[] = {
    {"ADiamondPackIsPaidInDiamondsAlone", PackOffer::Of(GoiSieuKmJson{.id = 1, .diamond = 300}),
     Price{300, PackCurrency::Diamond}, std::nullopt},
    {"ADiamondPriceWinsOverMoney", PackOffer::Of(GoiSieuKmJson{.id = 1, .money = 50'000, .diamond = 300, .gem = 500}),
     Price{300, PackCurrency::Diamond}, std::nullopt},
    {"AMoneyPackIsAlsoSoldForGems", PackOffer::Of(GoiSieuKmJson{.id = 1, .money = 50'000, .gem = 500}),
     Price{50'000, PackCurrency::Money}, Price{500, PackCurrency::Gem}},
    {"WithoutGemsAMoneyPackHasOneButton", PackOffer::Of(GoiSieuKmJson{.id = 1, .money = 50'000}),
     Price{50'000, PackCurrency::Money}, std::nullopt},
    {"APackWithoutPricesHasNoButton", PackOffer::Of(GoiSieuKmJson{.id = 1}), std::nullopt, std::nullopt},
    {"AnActivityPackIsAlwaysForDiamonds", PackOffer::Of(GoiNangDongNgayJson{.id = 1, .diamond = 20}),
     Price{20, PackCurrency::Diamond}, std::nullopt},
};

class PackOfferPrices : public testing::TestWithParam<Case> {};

TEST_P(PackOfferPrices, EachButtonReadsThePriceWhoseCurrencyItSends) {
    const Case& row = GetParam();
    EXPECT_EQ(row.offer.First(), row.first);
    EXPECT_EQ(row.offer.Second(), row.second);
    // Label also takes an empty price and writes "0" for it, so it can be called without first
    // checking for a button.
    EXPECT_EQ(PackOffer::Label(row.offer.First()),
              row.first ? UtilityCode::ParseNumberToString(row.first->amount) : "0");
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, which a
// new row's name must respect.
INSTANTIATE_TEST_SUITE_P(Packs, PackOfferPrices, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PackOffer, APriceIsWrittenWithItsDigitsGrouped) {
    EXPECT_EQ(PackOffer::Label(Price{2'000'000, PackCurrency::Money}), "2,000,000");
    EXPECT_EQ(PackOffer::Label(std::nullopt), "0");
}

} // namespace
} // namespace solvarin

/*
 * Pins the texts and table lookups of the forge: coloured requirements, chances, grouped money,
 * transfer tickets and socket prices. The calls are static and share no state, so each expectation
 * stands alone.
 */
#include "progression/forge/ForgeTexts.hpp"
#include "progression/forge/SocketStrip.hpp"
#include "progression/forge/TabChuyenHoa.hpp"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

TEST(ForgeTexts, ShortIsRedEnoughIsBlueAndAChanceNeverPassesAHundred) {
    EXPECT_EQ(ForgeTexts::Requirement(3, 5), "<color=$red>3</color><color=$ink>/5</color>");
    EXPECT_EQ(ForgeTexts::Requirement(5, 5), "<color=$blue>5</color><color=$ink>/5</color>");
    EXPECT_EQ(ForgeTexts::Requirement(0, 1), "<color=$red>0</color><color=$ink>/1</color>");
    // Chances count in thousandths of a percent, so 12,500 is 12.5%. The flag doubles them: 30,000
    // gives 60%, and 60,000 would give 120% but stops at 100%.
    EXPECT_EQ(ForgeTexts::Chance(12'500, false), "12.5%");
    EXPECT_EQ(ForgeTexts::Chance(30'000, true), "60%");
    EXPECT_EQ(ForgeTexts::Chance(60'000, true), "100%");
    EXPECT_EQ(ForgeTexts::Money(500'000'000), "500,000,000");
}

TEST(ForgeTexts, ATransferTicketGoesByLevelAndThereIsNoneBeyondTheTable) {
    // 0 means that there is no ticket. Levels 7 and 15 are the first ones outside the table.
    EXPECT_EQ(TabChuyenHoa::TicketFor(7), 0);
    EXPECT_EQ(TabChuyenHoa::TicketFor(8), 241);
    EXPECT_EQ(TabChuyenHoa::TicketFor(11), 242);
    EXPECT_EQ(TabChuyenHoa::TicketFor(14), 243);
    EXPECT_EQ(TabChuyenHoa::TicketFor(15), 0);
    EXPECT_EQ(TabChuyenHoa::TicketFor(20), 0);
}

TEST(ForgeTexts, TheNextGemCostsBySocketInEitherMoneyAndIsUnknownPastTheLast) {
    struct Case {
        std::size_t set;
        bool silver;
        std::string_view money, diamonds;
    };
    // Index 7 is the last with a price. Beyond it the answer is "?", because "0" would read as
    // free.
    const Case cases[] = {
        {0, true, "20,000", "0"},        {3, false, "100,000", "0"}, {4, true, "500,000", "50"},
        {7, false, "20,000,000", "500"}, {8, true, "?", "?"},        {12, false, "?", "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        const SocketStrip::Price price = SocketStrip::PriceOf(c.set, c.silver);
        EXPECT_EQ(price.money, c.money);
        EXPECT_EQ(price.diamonds, c.diamonds);
    }
}

} // namespace
} // namespace solvarin

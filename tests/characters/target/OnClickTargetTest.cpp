#include "characters/target/OnClickTarget.hpp"

#include "engine/templates/Templates.hpp"
#include "tests/support/Journey.hpp"

#include <random>

namespace solvarin {
namespace {

using OnClickTargetTest = Journey;

std::vector<std::int64_t> Listed() {
    std::vector<std::int64_t> ids;
    for (const Ref<OnClickTarget>& unit : OnClickTarget::ListClickTarget()) {
        if (unit) {
            ids.push_back(unit->TargetId);
        }
    }
    return ids;
}

TEST_F(OnClickTargetTest, UnitsStayListedOldestFirstHoweverManyComeAndGo) {
    StartEmptyClient();
    Templates::Define("Unit", R"(<Node component="OnClickTarget"><Node name="imgSelect"/></Node>)");
    Object owner;
    const Callback<> select(&owner, [] {});
    std::vector<OnClickTarget*> units;
    std::vector<std::int64_t> expected;
    std::mt19937 random(7);
    for (std::int64_t id = 1; id <= 2000; ++id) {
        OnClickTarget& unit = Templates::Instantiate<OnClickTarget>("Unit");
        unit.Init(select, id);
        units.push_back(&unit);
        expected.push_back(id);
        // Now and then one leaves, and one who is there already comes in again as the newest.
        if (id % 3 == 0) {
            const std::size_t leaving = random() % expected.size();
            const auto gone = std::ranges::find(units, expected[leaving], &OnClickTarget::TargetId);
            (*gone)->Dispose();
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(leaving));
        }
        if (id % 7 == 0) {
            const std::int64_t again = expected[random() % expected.size()];
            (*std::ranges::find(units, again, &OnClickTarget::TargetId))->Init(select, again);
            std::erase(expected, again);
            expected.push_back(again);
        }
    }
    EXPECT_EQ(Listed(), expected);
    // The places that were cleared are closed up as the list grows: it never holds many more than are listed.
    EXPECT_LE(OnClickTarget::ListClickTarget().size(), 2 * expected.size());

    // A unit that is disposed twice, or that was never listed, changes nothing.
    units.front()->Dispose();
    units.front()->Dispose();
    Templates::Instantiate<OnClickTarget>("Unit").Dispose();
    std::erase(expected, units.front()->TargetId);
    EXPECT_EQ(Listed(), expected);
}

} // namespace
} // namespace solvarin

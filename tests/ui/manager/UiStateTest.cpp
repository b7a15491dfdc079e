/*
 * Checks the state kept behind the UI: red dots, the disciple list and the lookup catalogues. The
 * first two tests subscribe to the hub, collect what it announces in order and compare the whole
 * log, so a superfluous announcement fails as surely as a lacking one. The other two compare
 * frames and item ids with the loaded catalogues.
 */
#include "core/catalogues/RankingState.hpp"
#include "core/items/ItemInfo.hpp"
#include "tests/world/WorldFixture.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/RedDotList.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiHub.hpp"

#include <fmt/ranges.h>

namespace solvarin {
namespace {

using UiStateTest = WorldFixture;

TEST_F(UiStateTest, RedDotsAnnounceOnlyChangesAndTheClosingOfTheBattleModes) {
    Ui().Hub().AddHandleReddotNotice(
        {&observer, [this](const auto& kinds) { heard.push_back(fmt::to_string(kinds)); }});
    RedDotList& dots = Ui().RedDots();
    dots.AddDataToRedotList({3, 10, 3, 15});
    // Kind 10 is already there and 4 below is not, so neither call is announced. Removing 3 drops
    // both of its copies, giving [10, 15]. The last call repeats [15] although nothing changed,
    // because closing the battle modes is announced each time.
    dots.AddDotActionToList(10);
    dots.RemoveDotActionFormList(4);
    dots.RemoveDotActionFormList(3);
    dots.RemoveRedDotPhoBan();
    dots.RemoveRedDotPhoBan();
    EXPECT_EQ(heard, (Lines{"[3, 10, 3, 15]", "[10, 15]", "[15]", "[15]"}));
}

TEST_F(UiStateTest, ADisciplesNewsReachesThoseWhoShowIt) {
    DiscipleList& list = Ui().Disciples();
    // Filled before the handlers are added, so that filling the list leaves no entry in the log.
    list.SetupAllDatetuPb({{.Id = 1}, {.Id = 2}}, 2);
    UiHub& hub = Ui().Hub();
    hub.AddHandle_GetInfoDetu(
        {&observer, [this](const auto& data) { heard.push_back(fmt::format("shown {}", data.id)); }});
    hub.AddHandle_GetInfoDetuUsed({&observer, [this] { heard.push_back("used"); }});
    hub.AddHandle_GetInfoAllDetu({&observer, [this] { heard.push_back("all"); }});

    list.UpdateLevelDeTu(2, 5);
    list.lastDeTuSelected = 1;
    list.UpdateInfoDetu(2, {{KeyOf(PlayerStats::MAX_HP), 100}});
    list.UpdateStarDeTu(2, 3);
    list.UpdateStarDeTu(1, 3);
    list.UpdateExpDeTu(9, 1);
    list.SetLastUsed(MyId + 1, 1);
    EXPECT_EQ(heard, (Lines{"shown 2", "used", "used", "all"}));

    list.UpdateCurentHpMPDetu(2, 60, DiscipleList::None);
    // 101 exceeds the maximum of 100 set above, so the earlier 60 stays.
    list.UpdateCurentHpMPDetu(2, 101, DiscipleList::None);
    EXPECT_EQ(list.Get_UeTho(2)->currentHp(), 60);
    EXPECT_EQ(list.Get_UeTho(2)->star, 3);
}

TEST_F(UiStateTest, EveryLevelAndQualityHasItsFrame) {
    constexpr std::pair<int, int> ByLevel[] = {{-1, 1}, {3, 1}, {4, 2}, {11, 3}, {12, 4}, {14, 4}, {15, 5}};
    // Qualities 1 and 2 map crosswise to frames 2 and 1, and values outside the range, such as -1
    // and 6, fall back to frame 0.
    constexpr std::pair<int, int> ByQuality[] = {{-1, 0}, {1, 2}, {2, 1}, {5, 5}, {6, 0}};
    UiCatalogues& catalogues = Ui().Catalogues();
    for (const auto& [level, frame] : ByLevel) {
        // Without this check two missing frames would compare equal as null and the test would
        // pass.
        ASSERT_NE(catalogues.LoadItemFrameBg(frame), nullptr);
        EXPECT_EQ(catalogues.GetBgEquipFrameName(level), catalogues.LoadItemFrameBg(frame)) << level;
    }
    for (const auto& [quality, frame] : ByQuality) {
        EXPECT_EQ(catalogues.GetBgEquipQualityFrameName(quality), catalogues.LoadItemFrameBg(frame)) << quality;
    }
    EXPECT_EQ(catalogues.GetBgEquipFrameName(0), nullptr);
}

TEST_F(UiStateTest, TheCataloguesNameOnlyItemsThatExist) {
    UiCatalogues& catalogues = Ui().Catalogues();
    std::vector<std::int32_t> items;
    // The bound is inclusive, so None must have a gift list too.
    for (std::int32_t board = 0; board <= static_cast<std::int32_t>(RankingState::None); ++board) {
        const auto& ranks = catalogues.GetListGifRank(RankingState{board});
        EXPECT_FALSE(ranks.empty()) << board;
        for (const ListPhoBanGif& rank : ranks) {
            for (const auto* gifts : {&rank.listGiftDay, &rank.listGiftWeek, &rank.listGiftMonth}) {
                std::ranges::transform(*gifts, std::back_inserter(items), &PhoBanGif::infoId);
            }
        }
    }
    for (const auto* exchanges : {&catalogues.jsonDoiVps(), &catalogues.jsonDoiHQs()}) {
        std::ranges::transform(*exchanges, std::back_inserter(items), &jsonDoiVp::itemSub);
        std::ranges::transform(*exchanges, std::back_inserter(items), &jsonDoiVp::itemType);
    }
    std::ranges::transform(catalogues.LoadDataHuongDanJson(), std::back_inserter(items), &HuongDanJson::itemInfo);
    for (const std::int32_t item : items) {
        EXPECT_NE(UtilityCode::GetItemInfoJson(item), nullptr) << item;
    }
}

} // namespace
} // namespace solvarin

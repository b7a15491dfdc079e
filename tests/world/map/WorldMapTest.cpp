/*
 * Drives the world map window through its buttons and reads what its entries show. The current map
 * must be set before the window opens, as that decides which chart and which entry appear.
 * EntriesWith then turns the window into a list of captions, filtered by a named part such as the
 * player's marker, the travel button or a quest mark, so an expectation covers both which entries
 * have the part and that no others do.
 */
#include "protocol/records/MissionRecords.hpp"
#include "tests/world/WorldFixture.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "world/map/worldmap/ItemSelectInWorldMap.hpp"
#include "world/map/worldmap/PopupWorldMap.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/MissionState.hpp"

namespace solvarin {
namespace {

class WorldMapTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The two steps lie on different maps, so a mark that moves from one entry to another
        // shows which step was used.
        ProvideCatalogue("mission_info", R"([{"id": 5, "listChildMission": [{"mapId": 1}, {"id": 1, "mapId": 2}]}])");
    }

    static Node& OpenOn(int mapId) {
        Game().Map().idMapCurrent = mapId;
        Ui().Popups().ShowPopupWorldMap();
        return Ui().GetNode().GetComponentInChildren<PopupWorldMap>()->GetNode();
    }

    static void Click(Node& within, std::string_view name) {
        // Searches active nodes only, so a button that is not on show cannot be clicked by
        // mistake.
        within.FindByName(name, Search::ActiveOnly)->GetComponent<Button>()->Click();
    }

    /// The captions of the entries on show that have the named part on show.
    static Lines EntriesWith(Node& popup, std::string_view part) {
        Lines captions;
        for (const auto* entry : popup.GetComponentsInChildren<ItemSelectInWorldMap>(Search::ActiveOnly)) {
            if (entry->GetNode().FindByName(part, Search::ActiveOnly)) {
                captions.push_back(entry->GetNode().GetComponentInChildren<Label>()->Text());
            }
        }
        return captions;
    }
};

TEST_F(WorldMapTest, EveryHomePlanetOpensOnTheChartThatHoldsThePlayer) {
    for (const MapInfo& map : Game().Map().GetMapInfo()) {
        const std::int32_t id = map.IdMap;
        // Leaves out negative ids, such as the row for closed gates, and maps numbered 400 or
        // more.
        if (id >= 0 && id < 400) {
            const std::string caption = fmt::format("{}\n(Lv. {})", map.NameMap, map.LevelRequire);
            // The list must hold exactly one caption, so a second marker on the same chart fails
            // as well as a missing one.
            EXPECT_EQ(EntriesWith(OpenOn(id), "InMapObj"), Lines{caption});
        }
    }
    // The window was opened once per map in the loop; a single subscriber shows that reopening
    // does not subscribe again.
    EXPECT_EQ(Game().Hub().NotifyWorldMap.Count(), 1u);
}

TEST_F(WorldMapTest, TheUniverseLeadsToAnotherPlanetAndTravelClosesTheWindow) {
    Node& popup = OpenOn(0);
    Click(popup, "btnVuTru");
    // The universe view offers no travel button until a planet has been chosen.
    EXPECT_EQ(EntriesWith(popup, "btnTeleMap"), Lines{});
    Click(popup, "btnMapHanhTinh4");
    Click(popup, "btnVuTru");
    Click(popup, "btnHanhTinh");
    EXPECT_EQ(EntriesWith(popup, "btnTeleMap").at(0), "Phố Hoa Đào\n(Lv. 50)");

    Click(popup, "btnTeleMap");
    EXPECT_EQ(TakeRequests(), Lines{"2,3"});
    EXPECT_FALSE(popup.IsActiveSelf());
    // Closing must also end the subscription, or later news would still reach the hidden window.
    EXPECT_TRUE(Game().Hub().NotifyWorldMap.Empty());
}

TEST_F(WorldMapTest, MarksWhereTheMissionIsTakenAndThenWhereItIsHandedIn) {
    Game().Missions().UpdateMissionData({.currentMissionId = 5, .listChildMissions = {{.numberRequire = 1}}});
    Node& popup = OpenOn(0);
    EXPECT_EQ(EntriesWith(popup, "questMarkYet"), Lines{"Đồng Lúa Vàng\n(Lv. 1)"});
    EXPECT_EQ(EntriesWith(popup, "questMarkDone"), Lines{});

    Game().Missions().UpdateMissionData(
        {.currentMissionId = 5, .listChildMissions = {{.numberRequire = 1, .numberCompleted = 1}}, .Success = true});
    // The window has stayed open since the first check, so it is told to redraw after the mission
    // data has changed.
    Game().Map().CallSub_UpdateWorldMap();
    EXPECT_EQ(EntriesWith(popup, "questMarkYet"), Lines{});
    EXPECT_EQ(EntriesWith(popup, "questMarkDone"), Lines{"Đồi Gió Hát\n(Lv. 5)"});
}

} // namespace
} // namespace solvarin

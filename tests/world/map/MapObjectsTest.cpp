/*
 * Exercises the things that live on a map: gates, portals, fading screens, NPCs, the bean tree,
 * satellites, the camera and the lamps. A test typically instantiates a map or prefab, puts
 * characters on it and advances the engine, because contacts, countdowns and fades take effect as
 * time passes. Results are read back from node texts, positions and colours, or from the lines
 * that gate callbacks append to the fixture's heard list. The NpcChat rows have to be in place
 * before a map is entered.
 */
#include "core/WorldLayers.hpp"
#include "core/catalogues/MapInfo.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/text/Markup.hpp"
#include "tests/world/WorldFixture.hpp"
#include "world/map/CameraFollow.hpp"
#include "world/map/DauThanVisual.hpp"
#include "world/map/MapFixtures.hpp"
#include "world/map/MapManager.hpp"
#include "world/map/NpcVisual.hpp"
#include "world/map/VeTinhObj.hpp"
#include "world/map/idle/LightController.hpp"

#include <ctime>

namespace solvarin {
namespace {

using namespace std::chrono_literals;

class MapObjectsTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Chat 16 belongs to NPC 2, which lets a test tell the two kinds of id apart.
        ProvideCatalogue("NpcChat", R"([{"chatId": 15, "npcId": 15, "npcName": "Tộc Trưởng", "typeNPC": "Nhiệm vụ"},
            {"chatId": 16, "npcId": 2}, {"chatId": 17, "npcId": 17}, {"chatId": 18, "npcId": 18},
            {"chatId": 1000, "npcId": 1000}])");
    }

    static MapManager& Enter(int id, const DauThanPB* beans = nullptr) {
        auto& map = Templates::Instantiate<MapManager>(fmt::format("@Map{0}/Map_{0}", id), &Game().MapHolder());
        map.Init(Game(), id, Game().CameraMain(), beans);
        return map;
    }

    /// On its layer, as the characters' visuals put them.
    static Node& Character(std::string tag, Vec2 position) {
        const WorldLayers& layers = Service<WorldLayers>();
        Node& node = Node::Create("character", &Game().PlayersHolder());
        // The layer has to be chosen before the next line moves the tag away.
        node.SetLayer(tag == "LocalPlayer" ? layers.localPlayer : layers.remotePlayer);
        node.SetTag(std::move(tag));
        node.SetPosition(position);
        // A kinematic body is not pulled down by gravity, so a character stays where the test puts
        // it.
        node.AddComponent<Body>().SetKind(BodyKind::Kinematic);
        node.AddComponent<CapsuleCollider>().SetOffset({0, 0.5f});
        return node;
    }

    static void Pass(std::chrono::milliseconds time) { Engine::Current().Advance(time); }

    // A new position alone is not noticed; the 100 ms give the physics steps in which gates and
    // screens find the character.
    static void MoveTo(Node& node, Vec2 position) {
        node.SetPosition(position);
        Pass(100ms);
    }

    // Strips the markup so that expectations can compare the bare words. A node of that name with
    // a WorldText must exist below the owner, as neither lookup is checked.
    static std::string TextOf(const Component& owner, std::string_view name) {
        return Markup::Strip(owner.GetNode().FindByName(name)->GetComponent<WorldText>()->Text());
    }

    static std::vector<EdgeOutSide*> Gates(const MapManager& map) {
        return map.GetNode().GetComponentsInChildren<EdgeOutSide>();
    }

    // Gives the gate a target and a callback that writes "target x y" into heard, so one string
    // shows both where the gate leads and the point it hands back.
    void Listen(EdgeOutSide& gate, int target) {
        const auto note = [this](std::int32_t id, Vec2 back) {
            heard.push_back(fmt::format("{} {} {}", id, back.x, back.y));
        };
        gate.InitEdge({&observer, note}, target, {});
    }
};

TEST_F(MapObjectsTest, GatesShowTheirNeighbourOrAreClosedOrHidden) {
    // Map 2 exists but is not open and 77 has no row, so both gates of map 1 take the name of row
    // -1. Map 2 lists a single target, which leaves its second gate hidden, and map 3 has no row
    // at all.
    ProvideCatalogue("MapInfo_Client", R"([{"IdMap": -1, "NameMap": "Đóng"},
        {"IdMap": 1, "NameMap": "Một", "IsOpen": true, "IdMapTeleports": [2, 77]},
        {"IdMap": 2, "NameMap": "Hai", "IdMapTeleports": [1]}])");
    const auto first = Gates(Enter(1));
    EXPECT_EQ(TextOf(*first[0], "txtNameWarp"), "Đóng");
    EXPECT_EQ(TextOf(*first[1], "txtNameWarp"), "Đóng");

    const auto second = Gates(Enter(2));
    EXPECT_EQ(TextOf(*second[0], "txtNameWarp"), "Một");
    EXPECT_FALSE(second[1]->GetNode().IsActiveSelf());
    EXPECT_FALSE(Gates(Enter(3))[0]->GetNode().IsActiveSelf());
}

TEST_F(MapObjectsTest, AGateFiresOnceForTheLocalCharacterUntilItIsRearmed) {
    MapManager& map = Enter(1);
    Listen(*Gates(map)[0], 2);
    // Another player stands in the gate from the start while the local character waits outside it,
    // so a notice now would be for the wrong one.
    Character("Player", {68.5f, 3});
    Node& me = Character("LocalPlayer", {65, 3});
    Pass(100ms);
    EXPECT_EQ(heard, Lines{});

    MoveTo(me, {68.5f, 12});
    // The x of 64.6 belongs to the gate, while the y of 12 is the character's own height; entering
    // at height 3 gives "2 64.6 3".
    EXPECT_EQ(heard, Lines{"2 64.6 12"});
    // The character has not moved out, so rearming must be enough for a second notice.
    map.ResetCallbackEdges();
    Pass(100ms);
    EXPECT_EQ(heard.size(), 2u);

    // A refusal under auto-play sends no notice: stepping out has to be enough.
    MoveTo(me, {65, 3});
    MoveTo(me, {68.5f, 3});
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(MapObjectsTest, GatesAndPortalsLookOnlyAtTheLocalCharacter) {
    MapManager& map = Enter(1);
    Listen(*Gates(map)[0], 2);
    // A screen fades for anyone behind it, so it has to look at them all.
    for (ObjFaded* screen : map.GetNode().GetComponentsInChildren<ObjFaded>()) {
        screen->GetNode().SetActive(false);
    }
    std::vector<Node*> crowd;
    for (int i = 0; i < 40; ++i) {
        // Forty players stacked 0.2 apart, from height 3 up to 10.8, at the x where the local
        // character sets off the gate.
        crowd.push_back(&Character("Player", {68.5f, 3 + 0.2f * static_cast<float>(i)}));
    }
    Node& me = Character("LocalPlayer", {65, 3});
    // This is a reference to running totals, which is why the value is copied before the crowd
    // moves and subtracted afterwards.
    const ColliderIndexStatistics& counted = Service<PhysicsWorld>().Colliders().Statistics();
    Pass(100ms);

    // The crowd walks in the gate: no step compares them with their nodes.
    const std::size_t refreshed = counted.refreshed;
    for (int frame = 0; frame < 10; ++frame) {
        for (Node* other : crowd) {
            other->SetPosition(other->Position() + Vec2{0.01f, 0});
        }
        Pass(20ms);
    }
    // Ten frames of forty walkers make 400 moves, yet fewer than 40 refreshes are allowed in
    // total, so looking at the whole crowd even once would fail.
    EXPECT_LT(counted.refreshed - refreshed, crowd.size());
    EXPECT_EQ(heard, Lines{});

    MoveTo(me, {68.5f, 3});
    EXPECT_EQ(heard, Lines{"2 64.6 3"});
}

TEST_F(MapObjectsTest, ATapOpensAGateFromAfarButNothingOpensAClosedOne) {
    const auto gates = Gates(Enter(1));
    Listen(*gates[0], MapInfo::Closed);
    // Zero is an ordinary map id, so this gate must open while the one with the Closed target
    // stays silent.
    Listen(*gates[1], 0);
    // The character is registered as the player's own body here, because a tap works without
    // contact and the notice still carries its height of 4.
    Game().Me().body = &Character("LocalPlayer", {71, 4});
    Pass(100ms);
    gates[0]->OnclickSwitchMap();
    gates[1]->OnclickSwitchMap();
    EXPECT_EQ(heard, Lines{"0 5 4"});
}

TEST_F(MapObjectsTest, APortalMovesTheLocalCharacterAndAScreenFadesWhileAnyoneIsBehindIt) {
    MapManager& map = Enter(101);
    Node& me = Character("LocalPlayer", {57, 7});
    Pass(100ms);
    EXPECT_NEAR(Distance(me.Position(), {31, 8.8f}), 0, 0.01f);

    Node& screen = map.GetNode().GetComponentInChildren<ObjFaded>()->GetNode();
    // Waits long enough for a fade to finish, then reads the opacity: 0.3 while someone is behind
    // the screen, 1 when nobody is.
    const auto alphaSoon = [&screen] {
        Pass(600ms);
        return screen.GetComponent<SpriteRenderer>()->GetColor().a;
    };
    Node& other = Character("Player", screen.Position());
    MoveTo(me, screen.Position());
    EXPECT_FLOAT_EQ(alphaSoon(), 0.3f);
    MoveTo(me, {10, 5});
    // One of the two has left, but the other still keeps the screen faded.
    EXPECT_FLOAT_EQ(alphaSoon(), 0.3f);
    // The other character vanishes on the spot instead of walking out, and the screen must let go
    // of it all the same.
    other.SetActive(false);
    EXPECT_FLOAT_EQ(alphaSoon(), 1);
}

TEST_F(MapObjectsTest, NpcsTakeTheirRowAndOnlyTheMissionsOneIsMarked) {
    MapManager& map = Enter(200);
    Pass(20ms);
    const auto npcs = map.GetNode().GetComponentsInChildren<NpcVisual>(Search::ActiveOnly);
    ASSERT_EQ(npcs.size(), 4u);
    EXPECT_EQ(TextOf(*npcs[0], "unitName"), "Tộc Trưởng");
    EXPECT_EQ(TextOf(*npcs[0], "typeNPC"), "Nhiệm vụ");

    // Pairs of an NPC id and the chat id expected to carry the mark. No row has chat 0, so 18 and
    // -1 expect no mark at all. Running the pairs on one map also proves that a new mark takes the
    // old one away.
    for (const auto& [npcId, markedChat] : {std::pair{2, 16}, {15, 15}, {18, 0}, {-1, 0}}) {
        map.UpdateMarkNpc(npcId);
        for (NpcVisual* npc : npcs) {
            EXPECT_EQ(npc->GetNode().FindByName("markQuest")->IsActiveSelf(), npc->GetIdChatNpc() == markedChat);
        }
    }
}

TEST_F(MapObjectsTest, TheBeanTreeCountsDownFillsUpAndFollowsNewRecords) {
    const DauThanPB beans{.Lv = 6, .Number = 10, .Time = 45'000};
    MapManager& map = Enter(200, &beans);
    const auto& tree = *map.GetNode().GetComponentInChildren<DauThanVisual>();
    Pass(44'500ms);
    EXPECT_EQ(TextOf(tree, "number"), "10 / 16");
    // Of the 45,000 ms, 500 are left, which shows as 1: the rest is rounded up to whole seconds,
    // and the full text appears when nothing remains.
    EXPECT_EQ(TextOf(tree, "timeRemain"), "1");
    Pass(500ms);
    EXPECT_EQ(TextOf(tree, "number"), "16 / 16");
    EXPECT_EQ(TextOf(tree, "timeRemain"), "Cây đã đầy hạt, hãy thu hoạch!");

    Game().Hub().NotifyDauThan({.Lv = 10});
    EXPECT_EQ(TextOf(tree, "number"), "0 / 1");
    // After Dispose the tree no longer listens, so the next record must leave its last text
    // standing.
    map.Dispose();
    Game().Hub().NotifyDauThan(beans);
    EXPECT_EQ(TextOf(tree, "number"), "0 / 1");
}

TEST(BeanTreeWords, StepAsideTheLeastWayFromThePanelsThatLieOverThem) {
    // A text 100 pixels wide, 20 high, on a window 1000 wide; the panels as the interface lays them, in pixels.
    const Rect text{{100, 100}, {200, 120}};
    const Rect column{{0, 110}, {150, 400}};
    const Rect pad{{150, 0}, {180, 105}};
    const Rect wide{{0, 0}, {400, 200}};
    const struct {
        const char* what;
        std::vector<Rect> panels;
        // The signed sideways move, with 2 pixels kept free beside a panel. The column ends at 150
        // and the text begins at 100, so 150 - 100 + 2 = 52. The text then reaches the pad, which
        // ends at 180, and 180 - 100 + 2 = 82.
        float shift;
    } cases[] = {
        {"under none, it stays", {{{300, 0}, {400, 400}}}, 0},
        {"a column on the left sends it right, just past the column", {column}, 52},
        {"past the column it meets the pad, and passes that too", {column, pad}, 82},
        {"a panel on the right sends it left", {{{190, 0}, {1000, 200}}}, -12},
        {"what it cannot clear within its width leaves it in its place", {wide}, 0},
        {"it keeps to the window", {{{40, 0}, {1000, 200}}}, 0},
        {"the nearer way is taken", {{{130, 0}, {195, 200}}}, -72},
    };
    for (const auto& each : cases) {
        // In the last case, passing on the right would take 195 - 100 + 2 = 97 and on the left 130
        // - 200 - 2 = -72, so left wins. The wide panel would need 302 or -202, both more than the
        // text's own width of 100, and the answer is 0.
        EXPECT_FLOAT_EQ(ShiftClearOfPanels(text, each.panels, 1000), each.shift) << each.what;
    }
}

TEST_F(MapObjectsTest, ASatelliteShowsItsOwnerLiterallyAndEndsOnce) {
    auto& satellite = Templates::Instantiate<VeTinhObj>("Ingame/Effect/VeTinh");
    int finishes = 0;
    const Callback<> finish{&observer, [&finishes] { ++finishes; }};
    satellite.Init({.Cx = 500, .Cy = 300, .Time = 60'000}, finish);
    // A second Init on the same object replaces the first: text and place are the new ones, and
    // finish comes after the 3 seconds, not after 60.
    satellite.Init({.Cx = 500, .Cy = 300, .Time = 3'000, .Name = "<b>An"}, finish);
    // TextOf strips markup, so a "<b>" that is still there was shown as plain characters and not
    // taken for a tag.
    EXPECT_EQ(TextOf(satellite, "text"), "Vệ tinh của <b>An");
    // Record coordinates are hundredths of a unit: 500 becomes 5, and 300 becomes 3 with 0.5 added
    // for the height.
    EXPECT_EQ(satellite.GetNode().Position(), (Vec2{5, 3.5f}));
    Pass(1'900ms);
    EXPECT_EQ(finishes, 0);
    Pass(5s);
    EXPECT_EQ(finishes, 1);

    satellite.Init({.Time = 1'500}, finish);
    satellite.Init({.Time = 400}, finish);
    // No time passes here, so for durations as short as 1,500 and 400 ms Init itself must call
    // finish.
    EXPECT_EQ(finishes, 3);
}

TEST_F(MapObjectsTest, TheCameraLooksAheadAndKeepsInsideTheMap) {
    CameraFollow& rig = Game().CameraMain();
    const Vec2 half = Camera::Main()->HalfExtent();
    Node& me = Character("LocalPlayer", {1, 1});
    rig.SetBound(0, 0, 200, 20);
    rig.SetPlayer(&me);
    // Null does not release the character: the steps below still expect the rig to follow it.
    rig.SetPlayer(nullptr);
    // The rig is in place without any time passing. At half the view's size from the origin, the
    // lower left corner of the view lies on the corner of the bound.
    EXPECT_EQ(rig.GetNode().Position(), half);

    me.SetPosition({50, 9});
    me.GetComponent<Body>()->SetVelocity({1, 0});
    Pass(6s);
    // The lead of 1.7 comes from walking right at speed 1. It is measured against the character's
    // present position, since that may change during the six seconds.
    EXPECT_NEAR(rig.GetNode().Position().x - me.Position().x, 1.7f, 0.1f);
    EXPECT_NEAR(rig.GetNode().Position().y, 10, 0.01f);

    rig.SetBound(0, 0, 10, 20);
    Pass(3s);
    // The character is now far right of the bound, yet the view ends with its left edge on the
    // bound's left edge.
    EXPECT_NEAR(rig.GetNode().Position().x, half.x, 0.01f);
}

TEST_F(MapObjectsTest, AFlyerUnderTheCeilingIsSeenBelowTheTopOfTheScreen) {
    const MapManager& map = Enter(1);
    CameraFollow& rig = Game().CameraMain();
    const float ceiling = map.GetEdge().top;
    Node& me = Character("LocalPlayer", {20, ceiling - 1.5f});
    rig.SetPlayer(&me);
    Pass(3s);
    // The top rows of the HUD cover about a fifth of the screen.
    const float screenTop = rig.GetNode().Position().y + Camera::Main()->HalfExtent().y;
    // Twice the half extent is the full height of the view. With a view 12 high, the ceiling would
    // have to lie more than 2.4 below the top edge.
    EXPECT_GT(screenTop - ceiling, 0.2f * 2 * Camera::Main()->HalfExtent().y);
}

TEST_F(MapObjectsTest, AZoomIsLimitedAndExclusiveAndShakesComeToRest) {
    CameraFollow& rig = Game().CameraMain();
    const Camera& camera = *Camera::Main();
    rig.ZoomCamera(20, 0.5f);
    // Ignored, because a zoom is already running; were it taken, its 5 seconds would still hold
    // the size away from 6 at the end.
    rig.ZoomCamera(7, 5);
    Pass(500ms);
    // The size asked for was 20, but it stops at about 10 before going back to 6.
    EXPECT_NEAR(camera.OrthographicSize(), 10, 0.4f);
    Pass(600ms);
    EXPECT_EQ(camera.OrthographicSize(), 6);

    rig.ShakeCamera(1, 0.5f, 0);
    rig.ShakeCamera(1, 0.5f, 0.2f);
    Pass(320ms);
    EXPECT_NE(camera.GetNode().LocalPosition(), Vec2{});
    Pass(1s);
    // Shakes show in the camera's local position. Two that overlap must still end at exactly zero,
    // or the remainder would stay as a lasting offset.
    EXPECT_EQ(camera.GetNode().LocalPosition(), Vec2{});
}

TEST_F(MapObjectsTest, LampsFollowTheClockOnceInEachHour) {
    Templates::Define("Lights", R"(<LightController><Light2D name="LightDay"/><Light2D name="LightNight"/>
        <Node name="LightsOnMap"><Light2D/></Node></LightController>)");
    auto& controller = Templates::Instantiate<LightController>("Lights");
    // The order follows the template: 0 is the day light, 1 the night light and 2 the lamp under
    // LightsOnMap.
    const auto lights = controller.GetNode().GetComponentsInChildren<Light2D>();
    const auto tickAt = [](int hour, int minute) {
        // With tm_isdst at -1, mktime works out daylight saving itself, so the hour is the local
        // one wherever the test runs.
        std::tm local{.tm_min = minute, .tm_hour = hour, .tm_mday = 10, .tm_year = 124, .tm_isdst = -1};
        Engine::Current().SetWallClock(std::mktime(&local) * std::int64_t{1000});
        // A little over a second, so that a check made once a second falls within it.
        Pass(1'100ms);
    };
    controller.RunTicktack();
    tickAt(17, 0);
    EXPECT_FALSE(lights[2]->IsEnabled());
    tickAt(17, 45);
    // At 17:45 three quarters of the hour are gone: 45 / 60 = 0.75 for the day light and the
    // remaining 0.25 for the night light. The lamp does not fade along but switches on at 18:00.
    EXPECT_FLOAT_EQ(lights[0]->FalloffIntensity(), 0.75f);
    EXPECT_FLOAT_EQ(lights[1]->FalloffIntensity(), 0.25f);
    EXPECT_FALSE(lights[2]->IsEnabled());
    tickAt(18, 0);
    EXPECT_TRUE(lights[2]->IsEnabled());
}

} // namespace
} // namespace solvarin

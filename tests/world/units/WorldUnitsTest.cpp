/*
 * Puts me and one other player on a map and checks what appears around them, how long it stays and
 * what a click or auto play makes of it. Messages and direct calls set things off,
 * `engine.Advance` gives flights, followers and delays their time, and the results are read from
 * the scene, from notices and from `TakeCount`. That count starts afresh with each call, so a test
 * sees only what happened since it last asked. Joining a map again clears what the map before had
 * gathered.
 */
#include "world/units/WorldUnits.hpp"

#include "characters/pets/PetManager.hpp"
#include "characters/pets/RongThanVisual.hpp"
#include "characters/target/HpBar.hpp"
#include "characters/target/OnClickTarget.hpp"
#include "characters/visual/overhead/NamePlate.hpp"
#include "combat/autoplay/AutoPlayControl.hpp"
#include "combat/effects/TextUp.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/platform/Browser.hpp"
#include "tests/world/MapFixture.hpp"
#include "world/drops/ItemDropManager.hpp"
#include "world/map/NpcVisual.hpp"
#include "world/state/CharacterLooks.hpp"
#include "world/state/DisplaySettings.hpp"
#include "world/state/InventoryState.hpp"
#include "world/units/MapExtras.hpp"

namespace solvarin {
namespace {

using namespace CMDClient;

// Each test starts on the map with `OtherId` already in the room, so messages about that player
// find a character, while `OtherId + 1` stands for one who is absent.
class WorldUnitsTest : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        Join();
        Receive(PLAYER_JOIN_ROOM, Character(OtherId));
    }

    ItemDropOnGround& Drop(std::int64_t id, std::int32_t item, std::int64_t owner, std::int32_t quality = 0) {
        // The amount of 1234 is what the label shows as "1,234". All drops land on the same spot,
        // and the result of `Find` is dereferenced at once, so the message must have created the
        // drop by the time it returns.
        Receive(DROP_ITEM, {{{id, item, 1234, 1850, 320, owner, quality}}});
        return *Ref<ItemDropOnGround>(Game().Drops().Find(id));
    }
};

TEST_F(WorldUnitsTest, ADropIsRefusedWhileItIsAnothersOrTheBagIsFull) {
    ItemDropOnGround& bean = Drop(1, 282, OtherId);
    EXPECT_NEAR(bean.GetNode().Position().y, 3.5f, 0.05f);
    EXPECT_EQ(bean.GetNode().GetComponentInChildren<WorldText>()->Text(), "1,234");
    bean.OnClickSelect();
    EXPECT_EQ(NoticeText("textNoticeTxt"), "Vật phẩm thuộc về người khác");

    // The message lifts the ownership, so the next refusal can only be due to the bag, which has
    // no slots.
    Receive(ITEM_ALL_PICK, {1});
    Game().Inventory().CallSub_UpdateNumberSlotBag(0, 0);
    bean.OnClickSelect();
    EXPECT_EQ(NoticeText("textNoticeTxt"), "Túi đồ đã đầy");
    EXPECT_EQ(TakeCount("2,50"), 0);

    // The bag is still full, yet item 1 is taken: it needs no slot. An owner of 0 does not hinder
    // a click.
    Drop(2, 1, 0).OnClickSelect();
    EXPECT_EQ(TakeCount("2,50"), 1);
}

TEST_F(WorldUnitsTest, AutoPlayPicksItsOwnDropsOfTheChosenKinds) {
    Service<AutoScript>().AutoPickUpType = {.Money = true, .Equip = true};
    Service<AutoScript>().AutoPickUpFromQuality = Enum_ItemEquipQuality{2};
    Game().AutoPlay().SetRunning(true);
    const struct {
        std::int32_t item, quality;
        std::int64_t owner;
        int picked;
    } cases[] = {{1, 0, MyId, 1},    {1, 0, OtherId, 0}, {1, 0, 0, 0},       {282, 0, MyId, 0},
                 {1002, 1, MyId, 0}, {1003, 2, MyId, 1}, {10101, 0, MyId, 1}};
    for (const auto& drop : cases) {
        Drop(1, drop.item, drop.owner, drop.quality);
        EXPECT_EQ(TakeCount("2,50"), drop.picked) << drop.item;
    }
}

TEST_F(WorldUnitsTest, ACollectedDropLeavesNothingToItsSuccessor) {
    Drop(1, 1, 0).OnClickSelect();
    // A drop that was clicked does not vanish at once: 200 ms after its removal it still counts.
    Receive(REMOVE_ITEM, {1});
    engine.Advance(200ms);
    EXPECT_EQ(Game().Drops().Count(), 1);

    // The new drop takes the same id while the old one is still on its way out. Two seconds later
    // the old one has ended, and that must neither remove nor move its successor.
    const Ref<ItemDropOnGround> successor = Drop(1, 1, 0);
    const Vec2 place = successor->GetNode().Position();
    engine.Advance(2s);
    ASSERT_TRUE(successor);
    EXPECT_EQ(successor->GetNode().Position(), place);

    // This one was never clicked, so it goes at once, without a frame in between, and the `Ref`
    // turns empty.
    Receive(REMOVE_ITEM, {1});
    EXPECT_FALSE(successor);
}

TEST_F(WorldUnitsTest, AutoPlayRevivesForADiamondOrGivesUp) {
    // Nothing is switched on yet, so no revival is asked for, even after longer than the delay
    // that is waited for below.
    Game().Units().HandlePlayerDie(MyId);
    engine.Advance(3s);
    EXPECT_EQ(TakeCount("2,25"), 0);

    Service<AutoScript>().AutoHoiSinh = true;
    Game().AutoPlay().SetRunning(true);
    // Without diamonds the attempt ends in a notice and clears the setting, which is why it has to
    // be set again before the next try.
    Game().Units().HandlePlayerDie(MyId);
    EXPECT_EQ(NoticeText("textNoticeTxt"), "Không đủ kim cương để hồi sinh tại chỗ");
    EXPECT_FALSE(Service<AutoScript>().AutoHoiSinh);

    Service<AutoScript>().AutoHoiSinh = true;
    Game().Inventory().InitMyInventory({.Resources = {{2, 5}}});
    Game().Units().HandlePlayerDie(MyId);
    EXPECT_FALSE(Game().AutoPlay().IsRunning());
    engine.Advance(2100ms);
    EXPECT_EQ(TakeCount("2,25"), 1);
    EXPECT_TRUE(Game().AutoPlay().IsRunning());
}

TEST_F(WorldUnitsTest, APetFollowsShowsAChangeAndLeavesWithItsOwner) {
    // Looks the pet up anew on each call, because a change may replace the object; `at(0)` throws
    // when no pet is on the map.
    const auto figure = [] { return OnMap<PetVisual>().at(0)->GetNode().GetComponentInChildren<RigView>()->Data(); };
    Game().Looks().UpdatePet({11001, OtherId});
    const Asset<RigData> first = figure();
    Game().Looks().UpdatePet({11015, OtherId});
    EXPECT_NE(figure(), first);

    Game().Settings().CallSub_ShowPetGlobal(false);
    // A change that comes while pets are hidden is kept for later. Had it been dropped, the figure
    // of 11015 would return, which was just shown to differ from `first`; 11025 shares its rig
    // with 11001.
    Game().Looks().UpdatePet({11025, OtherId});
    EXPECT_TRUE(OnMap<PetVisual>().empty());
    Game().Settings().CallSub_ShowPetGlobal(true);
    EXPECT_EQ(figure(), first);

    Game().Players().GetPlayerById(OtherId)->HandleTeleport({26, 3});
    engine.Advance(4s);
    EXPECT_NEAR(OnMap<PetVisual>().at(0)->GetNode().Position().x, 26, 2);

    Receive(PLAYER_QUIT_ROOM, {OtherId});
    EXPECT_TRUE(OnMap<PetVisual>().empty());
}

/// Where `drawable` is painted among the others: a sorting group paints all that it holds at its own place.
std::uint64_t PaintedAt(const Drawable& drawable) {
    const Sorted* place = &drawable;
    // The walk goes on to the root and overwrites `place` each time, so the outermost enabled
    // group decides. It starts at the drawable's own node, so a group there counts too.
    for (const Node* node = &drawable.GetNode(); node; node = node->Parent()) {
        if (const SortingGroup* group = node->GetComponent<SortingGroup>(); group && group->IsEnabled()) {
            place = group;
        }
    }
    return place->SortKey();
}

TEST_F(WorldUnitsTest, EveryNameIsDrawnInFrontOfEveryFigureAndPet) {
    Receive(SPAM_ENEMY, {Monster(1, 2, 1650), Kind(TypeEnemy::CommonEnemy)});
    Game().Looks().UpdatePet({11001, OtherId});
    Game().Players().GetPlayerById(OtherId)->HandleTeleport({14, 3});
    engine.Advance(2s);

    std::vector<const Drawable*> figures;
    std::vector<const WorldText*> names;
    for (const Drawable* drawable : OnMap<Drawable>()) {
        // Texts are drawables as well and are sorted out first. Empty ones paint nothing, and the
        // rising numbers of `TextUp` are no names.
        if (const auto* text = dynamic_cast<const WorldText*>(drawable)) {
            if (text->HasText() && !text->GetNode().GetComponentInParent<TextUp>()) {
                names.push_back(text);
            }
        } else if (dynamic_cast<const RigView*>(drawable)) {
            figures.push_back(drawable);
        }
    }
    // Without these checks the loops below could pass simply because there was no pet or
    // townsperson to compare.
    ASSERT_FALSE(OnMap<PetVisual>().empty());
    ASSERT_FALSE(OnMap<NpcVisual>().empty());
    ASSERT_GE(names.size(), 4u) << "the player's, the other's, the monster's and the townspeople's";
    for (const WorldText* name : names) {
        for (const Drawable* figure : figures) {
            EXPECT_GT(PaintedAt(*name), PaintedAt(*figure)) << name->Text() << " behind " << figure->GetNode().Name();
        }
    }

    // The plate over the player's head is drawn over a monster's name and the target's bar, not under them.
    Node& monster = *Game().Enemies().GetEnemyByIdInMap(1)->GetTransform();
    monster.GetComponent<OnClickTarget>()->OnClickSelect();
    engine.Advance(100ms);
    const auto& bar = *Game().TargetHpBar().GetNode().FindByName("frame")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(Game().TargetHpBar().IsSeen());
    const auto& monstersName = *monster.FindByName("unitName")->GetComponent<WorldText>();
    const Node& mine = *Game().Players().GetMyPlayer().GetTransform();
    const auto& myName = *mine.GetComponentInChildren<NamePlate>()->GetNode().FindByName("unitName");
    EXPECT_GT(PaintedAt(*myName.GetComponent<WorldText>()), PaintedAt(monstersName));
    EXPECT_GT(PaintedAt(*myName.GetComponent<WorldText>()), PaintedAt(bar));
}

TEST_F(WorldUnitsTest, ADragonOutlivesNeitherItsSummonerNorTheMap) {
    MapExtras& extras = Game().Extras();
    extras.SpawnRongVisual({259, OtherId});
    extras.SpawnRongVisual({311, OtherId});
    // A second call for the same summoner adds no second dragon, and one for a player who is not
    // on the map adds none.
    extras.SpawnRongVisual({311, OtherId + 1});
    EXPECT_EQ(OnMap<RongThanVisual>().size(), 1u);
    Receive(PLAYER_QUIT_ROOM, {OtherId});
    engine.Advance(4s);
    EXPECT_TRUE(OnMap<RongThanVisual>().empty());

    extras.SpawnRongVisual({411, MyId});
    InfoMapToPlayerJoinPB map = Village();
    // The map record itself says that the other player has a dragon. Exactly one is expected: mine
    // goes with the old map, and theirs is made on arrival.
    map.otherPlayers[0].idRong = 411;
    Join(map);
    EXPECT_EQ(OnMap<RongThanVisual>().size(), 1u);
    Join();
    EXPECT_TRUE(OnMap<RongThanVisual>().empty());
}

TEST_F(WorldUnitsTest, SatellitesExpireAndNpcsAreRemovedByChatId) {
    // All four share one `infoId`, yet two count at the same time, so a satellite does not push
    // out another of that id. Four seconds later only the one with 60,000 ms is left.
    for (const std::int64_t time : {0, 1500, 3000, 60'000}) {
        Game().Extras().GetVeTinhInfo({.infoId = 1, .Cx = 1500, .Cy = Floor, .Time = time});
    }
    EXPECT_EQ(Game().Extras().VeTinhCount(), 2);
    engine.Advance(4s);
    EXPECT_EQ(Game().Extras().VeTinhCount(), 1);

    const std::size_t npcs = OnMap<NpcVisual>().size();
    Receive(ADD_NEW_NPC, {.npcId = 1, .Cx = 1000, .Cy = Floor});
    // The count ends one below the start, so the removal is not limited to the newcomer: one who
    // stood there from the beginning is gone too.
    Receive(REMOVE_NPC, {1});
    EXPECT_EQ(OnMap<NpcVisual>().size(), npcs - 1);

    Join();
    EXPECT_EQ(Game().Extras().VeTinhCount(), 0);
}

TEST_F(WorldUnitsTest, ALossOfHpShowsAtItsCharacterAndNothingShowsForAnAbsentOne) {
    // Of three messages one gives a number. The first is for an absent character, and the second
    // carries no `addValue`, so it sets the hp to 80 in silence.
    Receive(UPDATE_HP, {.Id = OtherId + 1, .currentValue = 50, .addValue = -30});
    Receive(UPDATE_HP, {.Id = OtherId, .currentValue = 80});
    Receive(UPDATE_HP, {.Id = OtherId, .currentValue = 50, .addValue = -30});
    engine.Advance(100ms);

    const std::vector<TextUp*> numbers = OnMap<TextUp>();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->Text(), "-30");
    EXPECT_NEAR(numbers[0]->GetNode().Position().x, Game().Units().GetPosPlayer(OtherId).x, 2);
    EXPECT_EQ(Game().Players().GetPlayerById(OtherId)->CurHp(), 50);
}

TEST_F(WorldUnitsTest, OnlyWebAddressesReachTheBrowser) {
    // This launcher writes addresses down instead of opening a browser, and its `true` reports
    // success.
    Service<Browser>().SetLauncher([this](const std::string& address) {
        heard.push_back(address);
        return true;
    });
    Receive(LINK_PAYMENT, {"file:///etc/passwd"});
    Receive(LINK_PAYMENT, {"https://pay.example/1"});
    EXPECT_EQ(heard, Lines{"https://pay.example/1"});
}

} // namespace
} // namespace solvarin

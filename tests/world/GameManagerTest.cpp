/*
 * Checks lifetimes and order around the game world: how a PartSet builds and destroys its parts,
 * in which order a frame calls its listeners, and when the world goes after a lost connection or a
 * logout. The PartSet test stands alone with small parts of its own, while the others run in the
 * world that WorldFixture loads.
 */
#include "world/GameManager.hpp"

#include "tests/world/WorldFixture.hpp"

namespace solvarin {
namespace {

using namespace std::chrono_literals;
using GameManagerTest = WorldFixture;

// Handed to each part's constructor, so that a part can fetch others from the set. It must outlive
// the set, since the parts write their farewells into it as they are destroyed.
struct Front {
    PartSet* parts = nullptr;
    std::string farewells;
};

struct Foundation : Object {
    explicit Foundation(Front& owner) : front(owner) {}
    ~Foundation() override { front.farewells += "foundation "; }

    Front& front;
};

struct Roof : Object {
    // Asking for Foundation here completes it before Roof is, although the test asks for Roof
    // first. Destruction in reverse order then gives "roof foundation ", and below stays valid for
    // as long as Roof lives.
    explicit Roof(Front& owner) : front(owner), below(owner.parts->Get<Foundation>(owner)) {}
    ~Roof() override { front.farewells += "roof "; }

    Front& front;
    Foundation& below;
};

TEST(PartSetTest, APartIsMadeOnceAndOutlivesThoseThatWereBuiltOnIt) {
    Front front;
    {
        PartSet parts;
        front.parts = &parts;
        EXPECT_EQ(parts.Find<Foundation>(), nullptr);
        const Roof& roof = parts.Get<Roof>(front);
        EXPECT_EQ(&roof.below, &parts.Get<Foundation>(front));
    }
    EXPECT_EQ(front.farewells, "roof foundation ");
}

TEST_F(GameManagerTest, AFrameRunsTheFixedListenersInOrderAndThenTheMovement) {
    WorldHub& hub = Game().Hub();
    // The listeners are added in the reverse of the expected order, so the result cannot come from
    // the order of adding. The 40 ms hold two fixed steps, each followed by the logic; the
    // movement comes once, at the end.
    hub.AddUpdatePlayerApplyMovement({&observer, [this] { heard.push_back("move"); }});
    hub.AddUpdatePlayerHandleLogic({&observer, [this] { heard.push_back("logic"); }});
    hub.AddSub_FixUpdate({&observer, [this] { heard.push_back(fmt::format("step {}", Game().FixedFrame())); }});
    engine.Step(40ms);
    EXPECT_EQ(heard, (Lines{"step 1", "logic", "step 2", "logic", "move"}));
}

TEST_F(GameManagerTest, ALostConnectionLeavesTheWorld) {
    server.peer = {};
    RunUntil([this] { return socket.WasLost(); });
    engine.Step(20ms);
    EXPECT_EQ(Scenes::CurrentName(), "FirstSceneNew");
    EXPECT_FALSE(GameManager::Instance());
}

TEST_F(GameManagerTest, TheWorldStandsUntilItsSceneHasSaidFarewell) {
    struct Leaver : Component {
        explicit Leaver(std::int64_t& seen) : id(seen) {}
        // Reads the character through Game() while the scene is being destroyed, which works only
        // if the world is still there at that moment.
        void OnDestroy() override { id = Game().Me().GetMyId(); }

        std::int64_t& id;
    };
    std::int64_t seen = 0;
    Ui().GetPopupLayer().AddComponent<Leaver>(seen);
    Game().Logout();
    engine.Step({});
    EXPECT_EQ(seen, MyId);
    EXPECT_FALSE(socket.IsConnceted());
}

} // namespace
} // namespace solvarin

/*
 * Covers five small helpers: a keyed observer hub, a snapshot of movement, culling by camera view,
 * a limit on running clients and the lookup of child components. Each test builds the few objects
 * it needs, and the tests share no state. Those that depend on time advance the engine by fixed
 * amounts, so they do not hang on the real clock.
 */
#include "core/idle/EnhancedOcclusionCulling2D.hpp"
#include "core/idle/InstanceLimiter.hpp"
#include "core/idle/MementoMovement.hpp"
#include "core/idle/ObjectCommon.hpp"
#include "core/idle/Observer.hpp"
#include "engine/physics/Body.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Folders.hpp"
#include "engine/render/Camera.hpp"

#include <gmock/gmock.h>

namespace solvarin {

// The child's name in the last test follows from this type name without its UI prefix, so renaming
// the type breaks that test.
struct UIProbe : Component {};

namespace {

using namespace std::chrono_literals;

struct Subscriber : Object, ISubject {
    Subscriber(char subscriberName, std::string& log) : name(subscriberName), heard(log) {}

    void OnNotify(std::span<const std::any>) override { heard += name; }

    char name;
    std::string& heard;
};

TEST(Observer, NotifiesTheLivingSubscribersOfAKeyInOrder) {
    std::string heard;
    Subscriber a('a', heard);
    auto b = std::make_unique<Subscriber>('b', heard);
    ObserverPure hub;
    for (Subscriber* subscriber : {&a, b.get(), &a}) {
        hub.AddSub("key", subscriber);
    }
    // Unlike on the bus, double subscriptions are kept and a removal takes only the first. From a,
    // b, a it leaves b, a.
    hub.RemoveSub("key", a);
    hub.NotifySub("other");
    hub.NotifySub("key");
    // Destroyed without unsubscribing, so the hub has to skip it by itself. The notes are then
    // "ba" followed by "a".
    b.reset();
    hub.NotifySub("key");
    EXPECT_EQ(heard, "baa");
}

TEST(MementoMovement, RestoresOnlyASavedTick) {
    Engine engine;
    Node& unit = Node::Create("unit");
    Body& body = unit.AddComponent<Body>();
    auto& memento = unit.AddComponent<MementoMovement>();
    unit.SetPosition({1, 2});
    body.SetVelocity({3, 4});
    memento.Backup();
    const std::int64_t tick = memento.CurrentTick();
    unit.SetPosition({9, 9});
    body.SetVelocity({});
    memento.Backup();

    // No state was saved for this tick, so the unit must stay where it is.
    memento.Restore(tick - 1);
    EXPECT_EQ(unit.Position(), (Vec2{9, 9}));
    // The second backup must not have overwritten the first, whose position and velocity come back
    // together.
    memento.Restore(tick);
    EXPECT_EQ(unit.Position(), (Vec2{1, 2}));
    EXPECT_EQ(body.Velocity(), (Vec2{3, 4}));
}

TEST(OcclusionCulling, SwitchesANodeWithTheCameraAtItsOwnPace) {
    Engine engine;
    Node& camera = Node::Create("camera");
    camera.AddComponent<Camera>().SetOrthographicSize(5);
    Node& cloud = Node::Create("cloud");
    camera.AddComponent<EnhancedOcclusionCulling2D>().objectsSettings.push_back({cloud, {0, 8}, {2, 2}});
    engine.Advance(100ms);
    // The check runs at intervals: 100 ms are not yet enough to switch the node off, but 120 ms
    // are.
    EXPECT_TRUE(cloud.IsActiveSelf());
    engine.Advance(20ms);
    EXPECT_FALSE(cloud.IsActiveSelf());
    // An orthographic size of 5 is half the view's height. The view thus reached up to 5 and now
    // reaches up to 6, enough to bring the node back.
    camera.SetPosition({0, 1});
    engine.Advance(120ms);
    EXPECT_TRUE(cloud.IsActiveSelf());
}

TEST(InstanceLimiter, CountsAClientInAndOutUnlessThereAreTooMany) {
    const Folders scratch;
    const std::filesystem::path file = scratch.Data() / "instance.lock";
    // The columns give the file before the start, while running and after the exit. A count of 2
    // becomes 3 and then 2 again, unreadable text counts as 0, and at 5 the client is refused.
    for (const auto& [before, during, after] : {std::array{"2", "3", "2"}, {"5", "5", "5"}, {"junk", "1", "0"}}) {
        ASSERT_TRUE(Files::Write(file, before, Files::Durability::Cache));
        {
            Engine engine;
            engine.Provide<Folders>(scratch.Data());
            Node::Create("limiter").AddComponent<InstanceLimiter>().CheckLimiter();
            EXPECT_EQ(Files::Read(file), during);
            EXPECT_EQ(engine.QuitRequested(), std::string_view(before) == "5");
        }
        EXPECT_EQ(Files::Read(file), after);
    }
}

TEST(ObjectCommon, NamesAChildAfterItsComponentAndAcceptsNull) {
    Engine engine;
    Node& parent = Node::Create("parent");
    auto& probe = ObjectCommon::AddChild<UIProbe>(&parent);
    EXPECT_EQ(ObjectCommon::AddChildComponent<UIProbe>(&parent, "Probe"), &probe);
    // An empty name finds nothing, and a null parent is accepted and gives null as well.
    EXPECT_EQ(ObjectCommon::AddChildComponent<UIProbe>(&parent, ""), nullptr);
    EXPECT_EQ(ObjectCommon::AddChildComponent<UIProbe>(nullptr, "Probe"), nullptr);
}

} // namespace
} // namespace solvarin

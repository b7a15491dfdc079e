#include "engine/Engine.hpp"
#include "engine/base/Time.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/scene/Scenes.hpp"
#include "tests/engine/LogCapture.hpp"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <malloc.h>
#include <array>
#include <functional>
#include <random>
#include <ranges>

namespace solvarin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Steps = std::vector<std::string>;

/// Records its steps, and runs the hook for the step of that name.
class Probe : public Component {
public:
    explicit Probe(Steps& steps) : _steps(steps) {}

    std::map<std::string, std::function<void()>> hooks;

private:
    void Note(const std::string& step) {
        _steps.push_back(step);
        if (hooks.contains(step)) {
            hooks[step]();
        }
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

    Steps& _steps;
};

/// Notes its frames by its name, and rests after each while it is drowsy.
class Sleeper : public Component {
public:
    Sleeper(Steps& steps, std::string name) : _steps(steps), _name(std::move(name)) {}

    void WakeUp() { Wake(ComponentStep::Frame); }

    bool drowsy = false;

private:
    void OnFrame() override {
        _steps.push_back(_name);
        if (drowsy) {
            Rest(ComponentStep::Frame);
        }
    }

    Steps& _steps;
    std::string _name;
};

class SceneTest : public testing::Test {
protected:
    Steps steps;
    Engine engine;
};

TEST_F(SceneTest, AComponentLivesThroughItsStepsInOrderAndGoesAtTheEndOfTheFrame) {
    Node& node = Node::Create("node");
    const Ref<Probe> probe = node.AddComponent<Probe>(steps);
    probe->hooks["frame"] = [&] { node.Destroy(); };
    engine.Step(45ms);
    EXPECT_THAT(steps,
                ElementsAre("create", "enable", "start", "fixed", "fixed", "frame", "late", "disable", "destroy"));
    EXPECT_FALSE(probe);
    EXPECT_FLOAT_EQ(Time::FixedAlpha(), 0.25f);
}

TEST_F(SceneTest, ActivityFollowsTheHierarchyAndMayReenter) {
    Node& parent = Node::Create("parent");
    parent.SetActive(false);
    Steps ignored;
    Node::Create("first", &parent).AddComponent<Probe>(ignored).hooks["enable"] = [&] { parent.SetActive(false); };
    Node& second = Node::Create("second", &parent);
    second.AddComponent<Probe>(steps);

    parent.SetActive(true);
    EXPECT_THAT(ignored, ElementsAre("create", "enable", "disable"));
    EXPECT_THAT(steps, ElementsAre("create"));
    EXPECT_TRUE(second.IsActiveSelf());

    second.SetParent(nullptr);
    EXPECT_THAT(steps, ElementsAre("create", "enable"));
    parent.Destroy();
    Scenes::Root().DestroyChildren();
    engine.Step(0ms);
}

TEST_F(SceneTest, ARestingComponentIsPassedOverAndWakesInItsPlace) {
    std::vector<Sleeper*> sleepers;
    for (int index = 0; index < 12; ++index) {
        sleepers.push_back(&Node::Create("sleeper").AddComponent<Sleeper>(steps, fmt::format("s{}", index)));
    }
    const auto frame = [&] {
        steps.clear();
        const std::size_t before = Service<SceneGraph>().StepsRun();
        engine.Step(20ms);
        return Service<SceneGraph>().StepsRun() - before;
    };
    EXPECT_EQ(frame(), 12u * 3) << "each step once, and from then on only the one it overrides";

    // A few leave in each frame, fewer than closes the list up, then enough to; the others keep their order and
    // their places for resting.
    for (int index : {0, 1, 2, 3, 4, 5}) {
        sleepers[index]->GetNode().Destroy();
        frame();
    }
    sleepers[7]->drowsy = true;
    sleepers[10]->drowsy = true;
    frame();
    EXPECT_THAT(steps, ElementsAre("s6", "s7", "s8", "s9", "s10", "s11"));
    EXPECT_EQ(frame(), 4u) << "those awake";
    EXPECT_THAT(steps, ElementsAre("s6", "s8", "s9", "s11"));

    sleepers[7]->drowsy = false;
    sleepers[7]->WakeUp();
    sleepers[10]->drowsy = false;
    sleepers[10]->GetNode().SetActive(false);
    sleepers[10]->GetNode().SetActive(true);
    frame();
    EXPECT_THAT(steps, ElementsAre("s6", "s7", "s8", "s9", "s11", "s10")) << "enabled again, last in the order";
}

TEST_F(SceneTest, AThrowingStepCostsOnlyItself) {
    Steps ignored;
    Node::Create("broken").AddComponent<Probe>(ignored).hooks["frame"] = [] { throw std::runtime_error("oops"); };
    Node::Create("sound").AddComponent<Probe>(steps);
    const LogCapture log;
    engine.Step(1ms);
    EXPECT_THAT(steps, testing::Contains("frame"));
    EXPECT_THAT(log.lines, ElementsAre("Exception in broken: oops"));
    Scenes::Root().DestroyChildren();
    engine.Step(0ms);
}

TEST_F(SceneTest, AStallIsNotCaughtUpAndTheTimeScaleHolds) {
    engine.Step(1min);
    EXPECT_EQ(Time::FixedStepCount(), 10);
    EXPECT_EQ(Time::RealMs(), 60'000);
    Time::SetScale(0.5f);
    engine.Advance(1s, 7ms);
    EXPECT_EQ(Time::FixedStepCount(), 35);
}

TEST_F(SceneTest, TransformsComposeThroughMirroredAndFlattenedParents) {
    Node& parent = Node::Create("parent");
    Node& child = Node::Create("child", &parent);
    child.SetLocalPosition({1, 2});
    EXPECT_EQ(child.Position(), (Vec2{1, 2}));
    parent.SetLocalScale({-2, 1});
    parent.SetLocalPosition({10, 0});
    EXPECT_EQ(child.Position(), (Vec2{8, 2}));
    child.SetPosition({4, 4});
    EXPECT_EQ(child.LocalPosition(), (Vec2{3, 4}));
    parent.SetLocalScale({0, 0});
    child.SetPosition({5, 5});
    EXPECT_TRUE(child.LocalPosition().IsFinite());
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, AMoveReachesEveryNodeUnderItHoweverTheyWereLastRead) {
    Node& root = Node::Create("root");
    Node& middle = Node::Create("middle", &root);
    Node& leaf = Node::Create("leaf", &middle);
    Node& other = Node::Create("other", &root);
    leaf.SetLocalPosition({0, 1});
    other.SetLocalPosition({0, 2});
    // Each move after a different read: all, only the root, the middle and not the leaf, and none.
    const auto reads = std::to_array<std::function<void()>>({
        [&] {
            (void)leaf.Position();
            (void)other.Position();
        },
        [&] { (void)root.Position(); },
        [&] { (void)middle.Position(); },
        [] {},
    });
    for (float x = 1; const auto& read : reads) {
        read();
        root.SetLocalPosition({x, 0});
        EXPECT_EQ(leaf.Position(), (Vec2{x, 1})) << "after move " << x;
        EXPECT_EQ(other.Position(), (Vec2{x, 2})) << "after move " << x;
        middle.SetParent(&other);
        EXPECT_EQ(leaf.Position(), (Vec2{x, 3})) << "after move " << x;
        middle.SetParent(&root);
        ++x;
    }
}

TEST_F(SceneTest, AMoveReachesEveryNodeOfAWideAndDeepTree) {
    // More children in one generation than a move marks at once, some of them with deep branches.
    Node& root = Node::Create("root");
    std::vector<Node*> leaves;
    for (int i = 0; i < 150; ++i) {
        Node* node = &Node::Create("child", &root);
        for (int depth = 0; depth < i % 5; ++depth) {
            node = &Node::Create("below", node);
        }
        node->SetLocalPosition({0, static_cast<float>(i)});
        leaves.push_back(node);
    }
    for (const float x : {1.0f, 2.0f}) {
        for (const Node* leaf : leaves) {
            (void)leaf->Position();
        }
        root.SetLocalPosition({x, 0});
        for (int i = 0; i < std::ssize(leaves); ++i) {
            ASSERT_EQ(leaves[i]->Position(), (Vec2{x, static_cast<float>(i)})) << "leaf " << i;
        }
    }
}

TEST_F(SceneTest, AMoveVisitsNothingUnderItAndAReadWorksOutOnlyItsWayUp) {
    // A unit of a crowd: a root with 20 branches, each three nodes deep.
    Node& root = Node::Create("unit");
    std::vector<Node*> tips;
    for (int i = 0; i < 20; ++i) {
        Node* node = &root;
        for (int depth = 0; depth < 3; ++depth) {
            node = &Node::Create("part", node);
            node->SetLocalPosition({0, 1});
        }
        tips.push_back(node);
    }
    for (const Node* tip : tips) {
        (void)tip->Position();
    }
    const std::size_t before = Node::TransformsWorkedOut();
    // Moved again and again before anyone reads it, as the physics does in a frame.
    for (int i = 1; i <= 50; ++i) {
        root.SetLocalPosition({static_cast<float>(i), 0});
        tips[static_cast<std::size_t>(i) % tips.size()]->Parent()->SetLocalPosition({0, 2});
    }
    EXPECT_EQ(Node::TransformsWorkedOut(), before);

    // The root, then the two nodes of the tip's branch above it and the tip: the other branches wait for their reads.
    EXPECT_EQ(tips[0]->Position(), (Vec2{50, 4}));
    EXPECT_EQ(Node::TransformsWorkedOut() - before, 4u);
    EXPECT_EQ(tips[0]->Position(), (Vec2{50, 4}));
    EXPECT_EQ(Node::TransformsWorkedOut() - before, 4u);
    // Every branch is worked out once; a leaf moved alone works out only itself.
    for (const Node* tip : tips) {
        EXPECT_EQ(tip->Position().x, 50);
    }
    EXPECT_EQ(Node::TransformsWorkedOut() - before, 1u + 3u * tips.size());
    tips[5]->SetLocalPosition({1, 1});
    EXPECT_EQ(tips[5]->Position(), (Vec2{51, 4}));
    EXPECT_EQ(Node::TransformsWorkedOut() - before, 2u + 3u * tips.size());
}

TEST_F(SceneTest, UnitsMovedOneAfterAnotherLeaveTheOthersChecked) {
    // A crowd of units, a root with a body and a head each, moved and read one after the other as a frame's steps do.
    constexpr int Units = 100;
    std::vector<Node*> roots;
    std::vector<Node*> heads;
    for (int i = 0; i < Units; ++i) {
        Node& root = Node::Create("unit");
        Node& body = Node::Create("body", &root);
        Node& head = Node::Create("head", &body);
        head.SetLocalPosition({0, 1});
        roots.push_back(&root);
        heads.push_back(&head);
    }
    const auto readAll = [&] {
        for (const Node* head : heads) {
            (void)head->Position();
        }
    };
    readAll();

    // The first move counts one, since the heads were read since the last count; each read checks its head, body
    // and root, and the top of the scene once. None of the other moves counts one: nothing under those units was
    // read since the first.
    std::size_t checked = Node::TransformsChecked();
    for (int i = 0; i < Units; ++i) {
        roots[i]->SetLocalPosition({static_cast<float>(i + 1), 0});
        EXPECT_EQ(heads[i]->Position(), (Vec2{static_cast<float>(i + 1), 1}));
    }
    EXPECT_EQ(Node::TransformsChecked() - checked, 3u * Units + 1);
    // Drawing reads them all again and checks nothing.
    checked = Node::TransformsChecked();
    readAll();
    EXPECT_EQ(Node::TransformsChecked(), checked);

    // A unit moved again after its head was read counts one: the others are checked again, and only its own nodes
    // are worked out.
    const std::size_t workedOut = Node::TransformsWorkedOut();
    roots[7]->SetLocalPosition({70, 0});
    readAll();
    EXPECT_EQ(heads[7]->Position(), (Vec2{70, 1}));
    EXPECT_EQ(Node::TransformsWorkedOut() - workedOut, 3u);
    for (int i = 0; i < Units; ++i) {
        EXPECT_EQ(heads[i]->Position().x, i == 7 ? 70 : i + 1) << "unit " << i;
    }
}

TEST_F(SceneTest, EveryReadAgreesWithItsChainOfLocalTransformsThroughRandomMovesAndReparenting) {
    // Moves, reparenting and reads in a random order, each read compared with the product of the local transforms up
    // the chain, worked out afresh.
    std::mt19937 random(11);
    const auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const auto coordinate = [&random] { return static_cast<float>(std::uniform_int_distribution(-8, 8)(random)); };
    std::vector<Node*> nodes{&Node::Create("top")};
    for (int i = 1; i < 60; ++i) {
        nodes.push_back(&Node::Create("node", nodes[pick(nodes.size())]));
        nodes.back()->SetLocalPosition({coordinate(), coordinate()});
    }
    const auto fresh = [](const Node& node) {
        std::vector<const Node*> chain;
        for (const Node* above = &node; above; above = above->Parent()) {
            chain.push_back(above);
        }
        Affine world;
        for (const Node* below : chain | std::views::reverse) {
            world = world * Affine::From(below->LocalPosition(), below->LocalRotation(), below->LocalScale());
        }
        return world.origin;
    };
    for (int step = 0; step < 5000; ++step) {
        Node& node = *nodes[pick(nodes.size())];
        switch (pick(6)) {
            case 0:
                node.SetLocalPosition({coordinate(), coordinate()});
                break;
            case 1:
                node.SetLocalRotation(90 * static_cast<float>(pick(4)));
                break;
            case 2:
                node.SetLocalScale({pick(2) ? 1.0f : -1.0f, 2});
                break;
            case 3:
                if (Node& parent = *nodes[pick(nodes.size())]; !parent.IsInside(node)) {
                    node.SetParent(&parent);
                }
                break;
            default:
                ASSERT_EQ(node.Position(), fresh(node)) << "step " << step;
                break;
        }
    }
    for (const Node* node : nodes) {
        EXPECT_EQ(node->Position(), fresh(*node));
    }
}

TEST_F(SceneTest, AChildLeavesAParentOfHundredsWithoutLookingThroughItsSiblings) {
    // As projectiles go between the pool and the holder of those in flight, in no particular order.
    constexpr int Count = 300;
    const auto searchedFor = [](bool unordered) {
        Node& pool = Node::Create("pool");
        Node& flying = Node::Create("flying");
        if (unordered) {
            pool.SetChildrenUnordered();
            flying.SetChildrenUnordered();
        }
        std::vector<Node*> shots;
        for (int i = 0; i < Count; ++i) {
            shots.push_back(&Node::Create(fmt::format("shot {}", i), &pool));
        }
        std::mt19937 random(7);
        const std::size_t before = Node::SiblingsSearched();
        for (int round = 0; round < 3; ++round) {
            std::ranges::shuffle(shots, random);
            for (Node* shot : shots) {
                shot->SetParent(&flying);
            }
            std::ranges::shuffle(shots, random);
            for (Node* shot : shots) {
                shot->SetParent(&pool);
            }
        }
        for (int i = 0; i < Count; i += 2) {
            shots[i]->SetParent(&flying);
        }
        const std::size_t searched = Node::SiblingsSearched() - before;
        for (Node* holder : {&pool, &flying}) {
            EXPECT_EQ(holder->ChildCount(), Count / 2);
            for (int i = 0; i < holder->ChildCount(); ++i) {
                EXPECT_EQ(holder->Child(i).SiblingIndex(), i) << holder->Name();
                EXPECT_EQ(holder->Child(i).Parent(), holder);
            }
        }
        return searched;
    };
    // Parents that keep their order look through about 75 siblings for each of these 1,950 moves.
    EXPECT_GT(searchedFor(false), 100'000u);
    EXPECT_EQ(searchedFor(true), 0u);
}

TEST_F(SceneTest, AnOrderedParentKeepsItsChildrenInOrderAsTheyLeaveAndMove) {
    Node& parent = Node::Create("parent");
    Node& elsewhere = Node::Create("elsewhere");
    std::vector<Node*> children;
    for (int i = 0; i < 8; ++i) {
        children.push_back(&Node::Create(std::to_string(i), &parent));
    }
    const auto names = [&] {
        std::string all;
        for (const auto& child : parent.Children()) {
            all += child->Name();
        }
        return all;
    };
    children[2]->SetParent(&elsewhere);
    children[0]->SetParent(&elsewhere);
    EXPECT_EQ(names(), "134567");
    children[6]->SetSiblingIndex(1);
    EXPECT_EQ(names(), "163457");
    children[1]->SetAsLastSibling();
    EXPECT_EQ(names(), "634571");
    children[0]->SetParent(&parent);
    EXPECT_EQ(names(), "6345710");
    for (int i = 0; i < parent.ChildCount(); ++i) {
        EXPECT_EQ(parent.Child(i).SiblingIndex(), i);
    }
}

TEST_F(SceneTest, EveryNodeAndEveryShortListOfChildrenStartsACacheLine) {
    // What marking, transforms and drawing read of a node then lies on its first two lines, and a move reads each list
    // of children under it in one line, however the heap was used.
    const auto startsALine = [](const void* place) { return reinterpret_cast<std::uintptr_t>(place) % 64 == 0; };
    Node& unit = Node::Create("unit");
    std::vector<std::string> filler;
    for (int i = 0; i < 16; ++i) {
        filler.emplace_back(40 + i, 'x');
        Node& part = Node::Create(fmt::format("part {}", i), &unit);
        for (int j = 0; j <= i % 8; ++j) {
            Node::Create("piece", &part);
        }
        EXPECT_TRUE(startsALine(&part)) << part.Name();
        EXPECT_TRUE(startsALine(part.Children().data())) << part.Name();
    }
    EXPECT_TRUE(startsALine(&unit));
}

/// A component of the size asked for, to fill a chosen store.
template <std::size_t Bytes>
class Ballast : public Component {
    std::array<std::byte, Bytes> _load{};
};

TEST_F(SceneTest, ComponentsMadeTogetherLieInOneRunOfSlotsAndAFreedSlotIsTakenAgain) {
    // Components of one size made one after another lie a stride apart, each starting a cache line, whatever the heap
    // and the other sizes' stores were asked for between them; the next one of that size takes a freed slot first, and
    // one too large for the stores comes from the heap and leaves the slot alone.
    using Sevenths = Ballast<360>;
    static_assert(sizeof(Sevenths) > 6 * 64 && sizeof(Sevenths) <= 7 * 64);
    constexpr std::uintptr_t Stride = 7 * 64;
    const auto at = [](const void* place) { return reinterpret_cast<std::uintptr_t>(place); };
    // Earlier tests in this process may have left slots of this size given back, or a block nearly full: those are
    // taken first, so that what follows starts in fresh room, as it would in a process of its own.
    const Component::StoreRoom room = Component::RoomFor(sizeof(Sevenths));
    const std::size_t leftovers = room.freed + (room.fresh < 7 ? room.fresh : 0);
    Node& leftover = Node::Create("leftover");
    for (std::size_t i = 0; i < leftovers; ++i) {
        Node::Create("filler", &leftover).AddComponent<Sevenths>();
    }
    const Component::StoreRoom cleared = Component::RoomFor(sizeof(Sevenths));
    EXPECT_EQ(cleared.freed, 0u);
    EXPECT_TRUE(cleared.fresh == 0 || cleared.fresh >= 7) << cleared.fresh;

    std::vector<std::string> filler;
    std::vector<Component*> made;
    for (int i = 0; i < 6; ++i) {
        Node& part = Node::Create(fmt::format("part {}", i));
        filler.emplace_back(40 + i, 'x');
        part.AddComponent<Probe>(steps);
        made.push_back(&part.AddComponent<Sevenths>());
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(at(made[i]) % 64, 0u) << i;
        if (i > 0) {
            EXPECT_EQ(at(made[i]) - at(made[i - 1]), Stride) << i;
        }
    }

    const Component* freed = made[2];
    made[2]->GetNode().Destroy();
    engine.Step(1ms);
    EXPECT_EQ(Component::RoomFor(sizeof(Sevenths)).freed, 1u);
    Node& next = Node::Create("next");
    const Component& large = next.AddComponent<Ballast<1000>>();
    EXPECT_NE(&large, freed);
    const Component::StoreRoom heap = Component::RoomFor(sizeof(Ballast<1000>));
    EXPECT_EQ(heap.freed + heap.fresh, 0u);
    EXPECT_EQ(&next.AddComponent<Sevenths>(), freed);
    EXPECT_EQ(at(&Node::Create("last").AddComponent<Sevenths>()) - at(made.back()), Stride);
    next.Destroy();
    engine.Step(1ms);
}

TEST_F(SceneTest, AHeldLoadRestsAtNinetyPercentAndSparesKeptNodes) {
    const Ref<Node> old = Node::Create("old");
    const Ref<Node> kept = Node::Create("kept", old.Get());
    kept->KeepAcrossScenes();
    Scenes::Register("next", [] { Node::Create("new"); });

    const auto load = Scenes::LoadAsync("next");
    load->allowActivation = false;
    engine.Advance(100ms);
    EXPECT_EQ(load->progress, SceneLoad::Ready);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    engine.Step(1ms);
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_NE(Scenes::Root().Find("new"), nullptr);
}

TEST_F(SceneTest, TheRoomToStartACrowdIsLetGoOnceItHasStarted) {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "a sanitizer's allocator keeps its blocks where the heap's own count does not see them";
#endif
    engine.Step(0ms);
    constexpr int Crowd = 5000;
    for (int index = 0; index < Crowd; ++index) {
        Node::Create("idle").AddComponent<Component>();
    }
    // With the blocks that the heap maps on their own.
    const auto held = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    const std::size_t waiting = held();
    engine.Step(0ms);
    // Each waited to start in a list of 16 bytes an entry, whose room of 8,192 entries was kept.
    EXPECT_GT(waiting, held() + Crowd * 8);
}

TEST(EngineEnd, QuitsThenDestroysAndLeavesNoObject) {
    const std::size_t before = Object::LiveCount();
    Steps steps;
    {
        const Engine engine;
        Node& node = Node::Create("node");
        node.KeepAcrossScenes();
        node.AddComponent<Probe>(steps).hooks["destroy"] = [] { Node::Create("latecomer"); };
    }
    EXPECT_THAT(steps, ElementsAre("create", "enable", "quit", "disable", "destroy"));
    EXPECT_EQ(Object::LiveCount(), before);
}

} // namespace
} // namespace solvarin

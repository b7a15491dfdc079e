/*
 * Builds two separate trees with a listener at the top of each and checks which changes reach
 * which listener. Each change is made inside a helper that compares the first listener's count
 * before and after, so setup between the checks does not matter. Changes to the other tree must
 * then leave that count as it was.
 */
#include "engine/Engine.hpp"
#include "engine/scene/Node.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace solvarin {
namespace {

using namespace std::chrono_literals;

/// Counts what it hears of changes below its node.
class Listener : public Component {
public:
    int heard = 0;

private:
    void OnCreate() override { GetNode().HearChangesBelow(); }
    void OnChangedBelow() override { ++heard; }
};

class Plain : public Component {};

TEST(ChangesBelowTest, ANodeThatHearsIsToldOfEveryChangeAtAnyDepthBelowItAndOfNothingElse) {
    Engine engine;
    Node& top = Node::Create("top");
    Listener& listener = top.AddComponent<Listener>();
    Node& middle = Node::Create("middle", &top);
    Node& deep = Node::Create("deep", &middle);
    Node& elsewhere = Node::Create("elsewhere");
    const Listener& deaf = elsewhere.AddComponent<Listener>();
    Node& outside = Node::Create("outside", &elsewhere);
    // Building the nodes below may already have been heard, so counting starts afresh here.
    listener.heard = 0;

    const auto heardFrom = [&listener](const char* change, const auto& make) {
        const int before = listener.heard;
        make();
        // Asks for at least one notice, not exactly one: a single change may be reported several
        // times.
        EXPECT_GT(listener.heard, before) << change;
    };
    heardFrom("a node made deep below", [&] { Node::Create("leaf", &deep); });
    heardFrom("a component added deep below", [&] { deep.AddComponent<Plain>(); });
    heardFrom("a component added to the node itself", [&] { top.AddComponent<Plain>(); });
    heardFrom("a node hidden deep below", [&] { deep.SetActive(false); });
    heardFrom("a node shown again", [&] { deep.SetActive(true); });
    heardFrom("a node moved in from elsewhere", [&] { outside.SetParent(&deep); });
    heardFrom("a node moved away", [&] { outside.SetParent(&elsewhere); });
    // Made after its sibling and outside the helper, so that moving it to the front is a real
    // change of order and its creation is not mistaken for one.
    Node& second = Node::Create("second", &middle);
    heardFrom("a node reordered", [&] { second.SetAsFirstSibling(); });
    heardFrom("a node destroyed", [&] {
        deep.Destroy();
        // The step belongs to the change, so the notice may come with the call or with the frame
        // after it.
        engine.Step(20ms);
    });

    // What changes beside it, or above it, is not its business.
    const int before = listener.heard;
    Node::Create("beside", &elsewhere).SetActive(false);
    elsewhere.AddComponent<Plain>();
    EXPECT_EQ(listener.heard, before);
    // Shows that such changes do raise notices, so the first listener's silence is due to where
    // they happened.
    EXPECT_GT(deaf.heard, 0) << "the other listener hears its own";
}

} // namespace
} // namespace solvarin

/*
 * Runs the persistent singleton, the object pool and the publish/subscribe bus against a live
 * engine. The fixture registers two small components, defines a template for each and puts a pool
 * into the scene, so the tests can create, park, destroy and publish without game assets. Identity
 * is checked by address, and lifetime through references that turn false once their object is
 * gone.
 */
#include "core/PlayerEvents.hpp"
#include "core/PoolingObject.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/templates/Templates.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::ElementsAre;

struct Lasting : SingletonPersisten<Lasting> {
    void OnEnable() override { enabled = true; }

    bool enabled = false;
};

struct Number : Component {};

class Patterns : public testing::Test {
protected:
    Patterns() {
        Service<ComponentRegistry>().Add<Lasting>("Lasting");
        Service<ComponentRegistry>().Add<Number>("Number");
        Templates::Define("Lasting", "<Lasting/>");
        Templates::Define("Ingame/Effect/TextUp", "<Number/>");
    }

    // Declared before the pool because members are built in this order: the pool's node needs a
    // living engine.
    Engine engine;
    PoolingObject& pool = Node::Create("pool").AddComponent<PoolingObject>();
};

TEST_F(Patterns, ASecondSingletonGoesAndTheFirstOutlivesItsScene) {
    const Ref<Lasting> first = Templates::Instantiate<Lasting>("Lasting");
    const Ref<Lasting> second = Templates::Instantiate<Lasting>("Lasting");
    // The second copy still exists right after its creation but was never enabled. It is gone by
    // the end of the next frame.
    EXPECT_FALSE(second->enabled);
    Scenes::Register("next", [] {});
    Scenes::Load("next");
    engine.Step({});
    EXPECT_FALSE(second);
    EXPECT_EQ(Lasting::Instance().Get(), first.Get());
    EXPECT_THROW(PoolingObject::Instance()->AddNewKey("TextUp"), std::exception);

    // Once the first holder is destroyed its place is free, so a new copy becomes the instance
    // instead of being dropped.
    first->GetNode().Destroy();
    EXPECT_TRUE(Templates::Instantiate<Lasting>("Lasting").IsInstance());
}

TEST_F(Patterns, ThePoolHandsOutTheOldestParkedObjectOnce) {
    Number& first = pool.Get<Number>("TextUp");
    Number& second = pool.Get<Number>("TextUp");
    const Ref<Number> aim = second;
    pool.ReturnObject(second);
    pool.ReturnObject(first);
    // Returning a parked object again must change nothing. The queue stays second, first; a
    // repeated entry would later give the same node to two users.
    pool.ReturnObject(second);
    // Parking ends the references to the component although the object lives on, which is why the
    // plain reference can still be used below.
    EXPECT_FALSE(aim);
    EXPECT_FALSE(second.GetNode().IsActiveSelf());

    EXPECT_EQ(pool.GetObject("TextUp"), &second.GetNode());
    EXPECT_TRUE(second.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(second.GetNode().Parent(), &pool.GetNode());
    EXPECT_EQ(second.GetNode().Position(), PoolingObject::ParkPosition);
    EXPECT_EQ(pool.GetObject("TextUp"), &first.GetNode());
    // Both parked nodes are out again, so the third request has to build a new one.
    EXPECT_THAT(pool.GetObject("TextUp"),
                testing::AllOf(testing::Ne(&first.GetNode()), testing::Ne(&second.GetNode())));
}

TEST_F(Patterns, ThePoolForgetsDestroyedObjectsAndRefusesUnknownKeys) {
    EXPECT_EQ(pool.GetObject(""), nullptr);
    EXPECT_TRUE(pool.GetAllPooledObjects().empty());
    // Keys are case sensitive, and an unknown key throws, whereas the empty key above merely
    // yields null.
    EXPECT_THROW(pool.GetObject("textup"), std::invalid_argument);

    Number& parked = pool.Get<Number>("TextUp");
    pool.GetObject("TextUp")->Destroy();
    // Of the two objects handed out, one is destroyed while in use and this one while parked. The
    // next request must skip it and build a fresh node.
    pool.ReturnObject(parked);
    parked.GetNode().Destroy();
    Node* fresh = pool.GetObject("TextUp");
    engine.Step({});
    EXPECT_THAT(pool.GetAllPooledObjects().at("TextUp"), ElementsAre(fresh));
    EXPECT_TRUE(pool.GetAllPooledObjectsDangCho().at("TextUp").empty());
}

struct Listener : Object {
    Listener(std::string listenerName, std::vector<std::string>& log) : name(std::move(listenerName)), heard(log) {}

    void OnSet(const UpdateKickBoInfo& info) { heard.push_back(fmt::format("{}{}", name, info.Value)); }

    std::string name;
    std::vector<std::string>& heard;
};

TEST_F(Patterns, TheBusDeliversInOrderAndOneUnsubscriptionUndoesTwoSubscriptions) {
    std::vector<std::string> heard;
    Listener a("a", heard);
    Listener b("b", heard);
    Scope& scope = PubSub::Scope(PlayerScope);
    // The first listener subscribes twice but hears each message once, at its first place in the
    // order: a4, b4.
    for (Listener* listener : {&a, &b, &a}) {
        scope.Subscribe<UpdateKickBoInfo>({listener, &Listener::OnSet});
    }
    PubSub::Scope("PlayerScope").Publish(UpdateKickBoInfo(PBInt{4}));
    PubSub::Scope("other").Publish(UpdateKickBoInfo(PBInt{5}));
    scope.Publish(ToDoiGiaiTanInfo());
    // One call removes the listener despite its two subscriptions. The message without a value
    // then reaches only the other one, which reads it as 0 and logs b0.
    scope.Unsubscribe<UpdateKickBoInfo>({&a, &Listener::OnSet});
    scope.Publish(UpdateKickBoInfo(std::nullopt));
    EXPECT_THAT(heard, ElementsAre("a4", "b4", "b0"));
}

} // namespace
} // namespace solvarin

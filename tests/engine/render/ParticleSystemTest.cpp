#include "engine/render/ParticleSystem.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Atlas.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/templates/Templates.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cstring>

namespace solvarin {
namespace {

using namespace std::chrono_literals;

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystemTest() {
        Service<Window>().Open({.width = 120, .height = 120, .headless = true});
        RegisterRenderComponents(Service<ComponentRegistry>());
    }

    ParticleSystem& Build(std::string_view xml) {
        const std::string name = fmt::format("Particles{}", ++_built);
        Templates::Define(name, xml);
        return *Templates::Instantiate(name).GetComponent<ParticleSystem>();
    }

    std::vector<DrawList::Vertex> Drawn(const std::function<void(DrawList&)>& draw) {
        list.Begin({120, 120});
        draw(list);
        return {list.Vertices().begin(), list.Vertices().end()};
    }

    Engine engine;
    Atlas atlas;
    DrawList list{atlas};

private:
    int _built = 0;
};

bool Same(const std::vector<DrawList::Vertex>& drawn, const std::vector<DrawList::Vertex>& expected) {
    return drawn.size() == expected.size() &&
           std::memcmp(drawn.data(), expected.data(), drawn.size() * sizeof(DrawList::Vertex)) == 0;
}

// A particle that does not spin keeps the sine and cosine of its tilt from its birth; it must be drawn exactly as
// one turned afresh in every frame.
TEST_F(ParticleSystemTest, AParticleIsDrawnTurnedAsItsTiltAndMotionSay) {
    const Asset<Sprite> dot = std::make_shared<Sprite>(
        Bitmap{.width = 8, .height = 8, .pixels = std::vector<uint8_t>(8 * 8 * 4, 255), .pivotX = 4, .pivotY = 4});
    const struct {
        float tilt;
        float spin;
        bool aligned;
    } cases[] = {{0, 0, false}, {30, 0, false}, {-135, 0, false}, {400, 0, false}, {30, 0, true}, {30, 90, false}};
    for (const auto& [tilt, spin, aligned] : cases) {
        const std::string name = fmt::format("tilt {} spin {} aligned {}", tilt, spin, aligned);
        ParticleSystem& particles = Build(fmt::format(
            R"(<ParticleSystem position="2 3" burst="1" duration="0.1" lifetime="10" speed="0" size="1.5"
                tilt="{0} {0}" spin="{1} {1}" aligned="{2}" startColor="white" endColor="white" limit="1"/>)",
            tilt, spin, aligned));
        particles.settings.sprite = dot;
        particles.Play();
        engine.Advance(50ms);
        ASSERT_EQ(particles.ParticleCount(), 1u) << name;

        const std::vector<DrawList::Vertex> drawn = Drawn([&](DrawList& to) { particles.Draw(to); });
        const float scale = 1.5f / dot->Bounds().Width();
        const auto turnedBy = [&](float degrees) {
            return Drawn([&](DrawList& to) {
                to.DrawSprite(*dot, Affine::From({2, 3}, degrees, {scale, scale}), particles.GetPaint());
            });
        };
        ASSERT_EQ(drawn.size(), 4u) << name;
        EXPECT_EQ(Same(drawn, turnedBy(tilt)), spin == 0) << name << ": one that spins has turned since its birth";
        particles.GetNode().Destroy();
    }
}

TEST_F(ParticleSystemTest, TheBoundsOfParticlesThatFollowTheNodeMoveWithIt) {
    for (const bool local : {false, true}) {
        ParticleSystem& particles = Build(fmt::format(
            R"(<ParticleSystem burst="3" duration="0.1" lifetime="10" speed="0" size="1" local="{}" limit="3"/>)",
            local));
        particles.Play();
        engine.Advance(50ms);
        const Rect before = particles.WorldBounds();
        EXPECT_GT(before.Width(), 0) << local;
        particles.GetNode().SetPosition({10, -4});
        const Vec2 moved = particles.WorldBounds().min - before.min;
        EXPECT_NEAR(moved.x, local ? 10 : 0, 1e-4) << local;
        EXPECT_NEAR(moved.y, local ? -4 : 0, 1e-4) << local;
        particles.GetNode().Destroy();
    }
}

TEST_F(ParticleSystemTest, AccelerationAndDragMoveTheParticlesInEveryFrame) {
    const auto fallen = [&](std::string_view moves) {
        ParticleSystem& particles = Build(fmt::format(
            R"(<ParticleSystem burst="1" duration="0.1" lifetime="10" speed="0" size="1" limit="1" {}/>)", moves));
        particles.Play();
        engine.Advance(20ms);
        const float start = particles.WorldBounds().Center().y;
        for (int frame = 0; frame < 10; ++frame) {
            engine.Advance(20ms);
        }
        const float fall = start - particles.WorldBounds().Center().y;
        particles.GetNode().Destroy();
        return fall;
    };
    const float still = fallen("");
    const float free = fallen(R"(acceleration="0 -10")");
    const float held = fallen(R"(acceleration="0 -10" drag="5")");
    EXPECT_EQ(still, 0);
    // Ten frames of a fiftieth of a second, the speed gained before each move.
    EXPECT_NEAR(free, 10 * 0.02f * 0.02f * (1 + 10) * 10 / 2, 1e-3);
    EXPECT_GT(held, 0);
    EXPECT_LT(held, free * 0.8f);
}

TEST_F(ParticleSystemTest, ASystemThatIsNotPlayingIsPassedOverUntilItIsPlayed) {
    std::vector<ParticleSystem*> systems;
    for (int index = 0; index < 50; ++index) {
        systems.push_back(&Build(R"(<ParticleSystem burst="2" duration="0.1" lifetime="0.1" speed="1" size="1"/>)"));
    }
    const auto stepsInAFrame = [&] {
        const std::size_t before = Service<SceneGraph>().StepsRun();
        engine.Advance(20ms);
        return Service<SceneGraph>().StepsRun() - before;
    };
    stepsInAFrame();
    EXPECT_EQ(stepsInAFrame(), 0u);

    int stopped = 0;
    systems[20]->stopped.Add(systems[20], [&] { ++stopped; });
    systems[20]->Play();
    EXPECT_EQ(stepsInAFrame(), 1u);
    EXPECT_EQ(systems[20]->ParticleCount(), 2u);
    for (int frame = 0; frame < 10; ++frame) {
        stepsInAFrame();
    }
    EXPECT_FALSE(systems[20]->IsPlaying());
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(stepsInAFrame(), 0u) << "resting again once it has played";

    systems[20]->Play();
    EXPECT_EQ(stepsInAFrame(), 1u);
    EXPECT_EQ(systems[20]->ParticleCount(), 2u) << "played again as the first time";
}

} // namespace
} // namespace solvarin

#include "engine/render/Renderer.hpp"
#include "sandbox/world/Stage.hpp"
#include "sandbox/world/Travel.hpp"
#include "tests/support/Allocations.hpp"
#include "tests/support/Crowd.hpp"
#include "tests/support/Journey.hpp"
#include "tools/drive/Routes.hpp"

namespace solvarin {
namespace {

/// What a frame may cost in all but time; the times are `solvarin-bench`'s.
class FrameBudget : public Journey {
protected:
    /// Lets the scene settle, and then counts in the client's frames alone, while the server stands still.
    std::uint64_t AllocationsOfSteadyFrames() {
        Wait(10s);
        const std::uint64_t before = AllocationsOfThisThread();
        Engine::Current().Advance(10s);
        return AllocationsOfThisThread() - before;
    }

    void QuietenServer() { Server().Run(sandbox::Quieten); }

    static std::size_t DrawCalls() { return Service<Renderer>().Statistics().drawCalls; }
};

TEST_F(FrameBudget, ASteadyFrameAllocatesNothing) {
    const std::uint64_t beforeStart = AllocationsOfThisThread();
    StartClient();
    ASSERT_GT(AllocationsOfThisThread(), beforeStart) << "allocations are not being counted";

    PlayToStartMenu(*this);
    EXPECT_EQ(AllocationsOfSteadyFrames(), 0u) << "in the start menu";

    EnterWorld();
    QuietenServer();
    EXPECT_EQ(AllocationsOfSteadyFrames(), 0u) << "in the village";

    Server().Run([](sandbox::Game& game) { JoinRoom(*game.Players().front(), {.mapId = 1}, {{3000, 380}}); });
    Wait(FrameTime);
    AwaitMap(*this);
    EXPECT_EQ(AllocationsOfSteadyFrames(), 0u) << "among patrolling monsters";
}

TEST_F(FrameBudget, TheVillageAndTheCrowdTakeFewDrawCalls) {
    EnterWorld();
    Wait(1s);
    EXPECT_LE(DrawCalls(), 25u);

    Crowd crowd(Server());
    std::size_t most = 0;
    for (int frame = 0; frame < 3 * Crowd::FeedsPerSecond; ++frame) {
        crowd.Feed();
        RunFrame();
        most = std::max(most, DrawCalls());
    }
    EXPECT_LE(most, 60u);
    // All that a crowd draws is quads, of which the list writes the vertices alone.
    const DrawStatistics& drawn = Service<Renderer>().Statistics();
    EXPECT_GT(drawn.triangles, 10'000u);
    EXPECT_EQ(drawn.listBytes, drawn.triangles / 2 * 4 * sizeof(DrawList::Vertex));

    const Crowd::Census seen = crowd.TakeCensus();
    EXPECT_EQ(seen.players, Crowd::Wanted.players);
    EXPECT_EQ(seen.monsters, Crowd::Wanted.monsters);
    EXPECT_GT(seen.projectiles, Crowd::Wanted.projectiles / 2);
    EXPECT_GE(seen.numbers, Crowd::WantedAt(1).numbers);
}

} // namespace
} // namespace solvarin

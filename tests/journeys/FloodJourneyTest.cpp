#include "characters/PlayerManager.hpp"
#include "engine/render/Renderer.hpp"
#include "protocol/records/CharacterRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "tests/support/Flood.hpp"
#include "tests/support/Journey.hpp"
#include "world/GameManager.hpp"
#include "world/units/WorldUnits.hpp"

#include <limits>

namespace solvarin {
namespace {

class FloodJourney : public Journey {
protected:
    void SetUp() override { EnterWorld(); }

    /// Plays the flood for a while, then lets the client handle what is left.
    void Pour(Flood::Kind kind, int perSecond, Milliseconds time) {
        Flood flood(Server(), kind, perSecond);
        for (; time > 0ms; time -= FrameTime) {
            flood.Feed();
            RunFrame();
            drawn = std::min(drawn, Service<Renderer>().Statistics().drawables);
        }
        Wait(1s);
    }

    std::size_t drawn = std::numeric_limits<std::size_t>::max();
};

TEST_F(FloodJourney, AMapHoldsSoManyStrangersAndTheWindowKeepsDrawing) {
    Pour(Flood::Kind::Joins, 2000, 1s);
    EXPECT_EQ(Game().Players().Count(), WorldUnits::MostOtherPlayers + 1) << "the others and me";
    EXPECT_TRUE(Logged("were not added"));
    EXPECT_GT(drawn, 0u);

    // One who was there already is still replaced, and one who leaves makes room for the next.
    const std::int64_t first = Flood::FirstStrangerId;
    Server().Send(CMDClient::PLAYER_JOIN_ROOM, {.Id = first, .Name = "Lại đây", .Level = 10});
    Server().Send(CMDClient::PLAYER_QUIT_ROOM, {Flood::FirstStrangerId + 1});
    Server().Send(CMDClient::PLAYER_JOIN_ROOM, {.Id = 42, .Name = "Người mới", .Level = 10});
    Wait(200ms);
    EXPECT_EQ(Game().Players().Count(), WorldUnits::MostOtherPlayers + 1);
    ASSERT_TRUE(Game().Players().GetPlayerById(42));
    EXPECT_EQ(Game().Players().GetPlayerById(first)->GetProperties().PlayerName, "Lại đây");
}

} // namespace
} // namespace solvarin

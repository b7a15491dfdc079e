/*
 * Checks movement in both directions: what the player's keys do and report to the server, and how
 * another player's figure follows the states and positions a bot sends. The fixture waits for the
 * world to settle and forgets the requests of entering, so that each journey can compare exact
 * lists. Timing matters throughout, as distances follow from how long a key or state is held.
 */
#include "characters/PlayerManager.hpp"
#include "characters/motion/PlayerHandler.hpp"
#include "characters/visual/PlayerVisual.hpp"
#include "protocol/records/MovementRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/Bot.hpp"
#include "tests/support/Journey.hpp"
#include "world/GameManager.hpp"

namespace solvarin {
namespace {

using States = std::vector<std::int32_t>;

/// In the meadow village: level ground at 3 up to x 38, and a platform at 6.7 from x 37 to 41.
class MovementJourney : public Journey {
protected:
    static constexpr float GroundY = 3;
    static constexpr float PlatformY = 6.7f;
    // Allowed gap between a standing body and the height of its floor.
    static constexpr float OnTheFloor = 0.06f;

    void SetUp() override {
        EnterWorld();
        Wait(1s);
        // Requests sent while entering would otherwise turn up in the exact lists and counts the
        // journeys compare.
        Server().ForgetRequests();
    }

    static PlayerHandler& Me() { return *Game().Players().GetMyPlayer().GetHandler(); }

    void Land() {
        WaitUntil([] { return Me().IsGrounded(); }, "the landing");
        Wait(100ms);
    }

    /// The input states that have reached the server since the last call.
    States TakeStates() {
        // Gives the last key's state time to arrive before the list is read.
        Wait(60ms);
        States states;
        for (const PBInt& state : Server().Requests(Request::UpdateMove)) {
            states.push_back(state.Value);
        }
        // No kind of request is named here, so the others go as well: a journey has to read its
        // stops or flight switches before it calls this.
        Server().ForgetRequests();
        return states;
    }
};

TEST_F(MovementJourney, WalkingReportsItsKeysItsWayAndItsStop) {
    const float start = Me().Position().x;
    PressKey(Key::RightArrow, 2s);
    Wait(100ms);
    EXPECT_NEAR(Me().Position().x - start, 2 * Me().PlayerStats().MaxSpeed, 0.3f);

    const std::vector<IdleInfoPB> stops = Server().Requests(Request::UpdatePositionIdle);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].playerId, Me().GetID());
    // Positions travel in hundredths of a unit: standing at y 3 is sent as 300. The tolerance of
    // 20 is thus 0.2 units.
    EXPECT_NEAR(stops[0].Cx, Me().Position().x * 100, 20);
    EXPECT_NEAR(stops[0].Cy, GroundY * 100, 2);
    EXPECT_EQ(Server().Requests(Request::UpdatePosStatic).size(), 4u);
    // Each key has its own decimal place on top of 100000: 1 is right and 2 left, 10 is up and 20
    // down, 100 is jump and 1000 dash. All released gives 100000, so one key press makes two
    // states.
    EXPECT_EQ(TakeStates(), (States{100001, 100000}));

    PressKey(Key::A, 200ms);
    EXPECT_FALSE(Me().FaceFlip());
    EXPECT_EQ(TakeStates(), (States{100002, 100000}));
}

TEST_F(MovementJourney, ADoubleJumpReachesAPlatformAndDownDropsThroughIt) {
    HoldKey(Key::RightArrow);
    // At 37.5 the body is under the platform, which begins at 37, and still over the level ground,
    // which ends at 38. The jump can therefore land above and the drop back below.
    WaitUntil([] { return Me().Position().x > 37.5f; }, "the walk to the platform");
    ReleaseKey(Key::RightArrow);
    // The result is dropped on purpose: the walk's states must not stand in front of the jumps'.
    TakeStates();

    PressKey(Key::Space, 400ms);
    PressKey(Key::Space, 400ms);
    // Above 9, well over the platform's 6.7, so that the landing comes from above.
    EXPECT_GT(Me().Position().y, GroundY + 6);
    Land();
    EXPECT_NEAR(Me().Position().y, PlatformY, OnTheFloor);
    EXPECT_EQ(TakeStates(), (States{100100, 100000, 100100, 100000}));

    PressKey(Key::DownArrow, 1s);
    EXPECT_NEAR(Me().Position().y, GroundY, OnTheFloor);
    EXPECT_EQ(TakeStates(), (States{100020, 100000}));
}

TEST_F(MovementJourney, FlightLastsWhileTheCharacterMoves) {
    PressKey(Key::UpArrow, 500ms);
    const float height = Me().Position().y;
    EXPECT_GT(height, GroundY + 3.5f);
    PressKey(Key::RightArrow, 1s);
    EXPECT_TRUE(Me().IsFlying());
    EXPECT_NEAR(Me().Position().y, height, 0.2f);
    // No key is pressed to come down: once the character stops moving, the flight ends by itself.
    Land();

    // Flight is reported once when it starts and once when it ends. The list is read before
    // TakeStates clears it.
    const std::vector<PBBool> switches = Server().Requests(Request::BatTatFly);
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_TRUE(switches[0].Value);
    EXPECT_FALSE(switches[1].Value);
    EXPECT_EQ(Server().Requests(Request::UpdatePositionIdle).back().State, 1);
    EXPECT_EQ(TakeStates(), (States{100010, 100000, 100001, 100000}));
}

TEST_F(MovementJourney, TheDashKeyIsAlwaysSentButDashesOnlyWhereAllowed) {
    const auto strideOfDash = [this] {
        HoldKey(Key::RightArrow);
        Wait(100ms);
        const float start = Me().Position().x;
        PressKey(Key::Z, 200ms);
        ReleaseKey(Key::RightArrow);
        // Dash over a held right key is 100000 + 1000 + 1 = 101001, sent whether the dash is
        // allowed or not. TakeStates also waits, so the body has come to its stop before the
        // stride is measured.
        EXPECT_EQ(TakeStates(), (States{100001, 101001, 100001, 100000}));
        return Me().Position().x - start;
    };
    EXPECT_LT(strideOfDash(), 2.5f);
    Me().Stats().AllowDash = true;
    EXPECT_GT(strideOfDash(), 6);
    // Relies on the call just before having dashed; the order of the three strides cannot be
    // changed.
    EXPECT_LT(strideOfDash(), 2.5f) << "it is cooling down";
}

TEST_F(MovementJourney, AnotherPlayerFollowsItsInputItsStopAndItsWayPoint) {
    sandbox::Bot bot(Server(), "Gió");
    bot.Send(Request::SendJoinRoom, {-1, 0, 1});
    WaitUntil([&] { return Game().Players().GetTransformPlayer(bot.Id()); }, "the other player");
    Wait(1s);
    const Player& other = *Game().Players().GetPlayerById(bot.Id());
    const PlayerHandler& body = *other.GetHandler();
    const float start = body.Position().x;

    bot.Send(Request::UpdateMove, {100001});
    // A single state keeps the other player running for the whole second, until the next one
    // arrives.
    Wait(1s);
    EXPECT_NEAR(body.Position().x - start, body.PlayerStats().MaxSpeed, 0.5f);
    EXPECT_EQ(other.GetVisual()->Figure().CurrentClip(), "Run");

    bot.Send(Request::UpdateMove, {100000});
    // 2000 and 300 are hundredths again: the figure has to be at x 20 on the ground at 3, wherever
    // its own run had taken it.
    bot.Send(Request::UpdatePositionIdle, {.playerId = bot.Id(), .Cx = 2000, .Cy = 300});
    Wait(200ms);
    EXPECT_NEAR(body.Position().x, 20, 0.2f);
    EXPECT_EQ(other.GetVisual()->Figure().CurrentClip(), "Idle");

    // Way points are finer than stops, in thousandths: 12'000 and 6'000 mean the point (12, 6).
    bot.Send(Request::SendDataMove, {.Datas = {{.Cx = 12'000, .Cy = 6'000, .Time = 1000, .Type = 2}}});
    WaitUntil([&] { return Distance(body.Position(), {12, 6}) < 0.5f; }, "the way point");
    // The point lies in the air, so after reaching it only x is checked: the figure must stay
    // there and have no movement left.
    Wait(1s);
    EXPECT_NEAR(body.Position().x, 12, 0.3f);
    EXPECT_FALSE(other.CheckMove());
}

TEST_F(MovementJourney, AnotherPlayerJumpsTwiceAndFliesAsItsStatesSay) {
    sandbox::Bot bot(Server(), "Mây");
    bot.Send(Request::SendJoinRoom, {-1, 0, 1});
    WaitUntil([&] { return Game().Players().GetTransformPlayer(bot.Id()); }, "the other player");
    Wait(1s);
    const Player& other = *Game().Players().GetPlayerById(bot.Id());
    const PlayerHandler& body = *other.GetHandler();
    const auto clip = [&] { return other.GetVisual()->Figure().CurrentClip(); };
    // Holds a state for the given time and then releases it. It returns at once after the release,
    // so a clip read next may still be that of the held state.
    const auto press = [&](std::int32_t state, std::chrono::milliseconds hold) {
        bot.Send(Request::UpdateMove, {state});
        Wait(hold);
        bot.Send(Request::UpdateMove, {100000});
    };

    // The button is only ever said to be held: letting go in between makes the second press an air jump.
    press(100100, 400ms);
    EXPECT_EQ(clip(), "Jump");
    press(100100, 400ms);
    EXPECT_GT(body.Position().y, GroundY + 6);
    WaitUntil([&] { return body.IsGrounded(); }, "the landing");
    EXPECT_NEAR(body.Position().y, GroundY, OnTheFloor);

    Wait(200ms);
    press(100010, 500ms);
    EXPECT_TRUE(body.IsFlying());
    EXPECT_GT(body.Position().y, GroundY + 3.5f);
    Wait(60ms);
    EXPECT_EQ(clip(), "Fly");
    // Nothing more is sent: the other player's hover, too, runs out by itself and brings it down.
    WaitUntil([&] { return body.IsGrounded(); }, "the end of the hover");
    EXPECT_FALSE(body.IsFlying());
}

} // namespace
} // namespace solvarin

/*
 * Lets the monkey loose on the client in bouts and takes a census in the start menu after each, so
 * that memory or nodes left behind show as growth. Play ends with a fresh client that must still
 * be able to play.
 */
#include "engine/platform/Preferences.hpp"
#include "sandbox/world/Stage.hpp"
#include "tests/journeys/faults/FaultJourney.hpp"
#include "tests/journeys/faults/Monkey.hpp"
#include "tools/drive/Routes.hpp"

namespace solvarin {
namespace {

class RandomInput : public FaultJourney {
protected:
    void SetUp() override {
        Server().Run([](sandbox::Game& game) { game.State<sandbox::Liveliness>().scriptedPlayers = true; });
        StartClient();
    }

    /// Plays bouts that each `begin` in the start menu, and end there unless the monkey has quit the game.
    void Play(int bouts, int inputsInABout, const std::function<void()>& begin) {
        Monkey monkey(*this, trial);
        // Taken after the first bout, not before it, so that what the client loads once is not
        // counted as growth.
        std::optional<Census> first;
        PlayToStartMenu(*this);
        for (int bout = 1; bout <= bouts; ++bout) {
            begin();
            for (int input = 0; input < inputsInABout; ++input) {
                monkey.Act();
                if (Engine::Current().QuitRequested()) {
                    // Keys and fingers are released first, so that none is still held on the way
                    // to the menu. The bout then goes on with its remaining inputs.
                    monkey.Rest();
                    LeaveToMenu();
                    begin();
                }
            }
            monkey.Rest();
            LeaveToMenu();
            const Census now =
                TakeCensus(fmt::format("{} inputs, {} controls", bout * inputsInABout, monkey.ControlsTried()));
            first = first.value_or(now);
            // The heap may grow by less than 48 MiB over the first bout, but the node count must
            // match exactly.
            EXPECT_LT(now.heapBytes, first->heapBytes + 48 * MiB);
            EXPECT_EQ(now.nodes, first->nodes);
        }

        // The monkey may have chosen other keys or another server.
        Service<Preferences>().DeleteAll();
        StartClient();
        ExpectToPlayAgain();
    }
};

TEST_F(RandomInput, InTheStartMenu) {
    Play(trial.Size(3, 20), 200, [] {});
}

TEST_F(RandomInput, InTheWorld) {
    Play(trial.Size(2, 20), trial.Size(500, 1000), [this] { EnterMap(trial.OneOf({0, 1})); });
}

} // namespace
} // namespace solvarin

#pragma once

#include "sandbox/game/Game.hpp"
#include "tests/journeys/faults/Census.hpp"
#include "tests/journeys/faults/Trial.hpp"
#include "tests/support/Journey.hpp"

namespace solvarin {

/// A long journey under bad conditions, which its `Trial` chooses.
class FaultJourney : public Journey {
protected:
    static constexpr const char* Name = "Survivor";
    static constexpr const char* ReturningName = "Returner";
    static constexpr std::int64_t KiB = 1024;
    static constexpr std::int64_t MiB = 1024 * KiB;

    FaultJourney();
    ~FaultJourney() override;

    void RunFrame() override;

    static bool IsInWorld();
    static bool IsOnMap();
    static bool CanTap(const Target& target);

    /// Runs `action(Session&)` in the sandbox, if the player is in the game there.
    template <class Action>
    void OnServer(Action action) {
        Server().Run([&](sandbox::Game& game) {
            for (sandbox::Session* player : game.Players()) {
                if (!player->Me().isScripted) {
                    action(*player);
                }
            }
        });
    }

    /// From wherever the client is to the main buttons of a fresh start menu.
    void LeaveToMenu();

    /// Enters the world, and has the server carry the player to a map of the open world.
    void EnterMap(std::int32_t mapId);
    void TravelTo(std::int32_t mapId);
    void BeginTravel(std::int32_t mapId);

    /// Attacks monsters that the server puts beside the player.
    void Fight(Milliseconds duration);

    /// From the start menu, the player gets into the world and can walk there.
    void ExpectToPlayAgain();

    /// Counts and prints what is held, once the harness has dropped its own records.
    Census TakeCensus(std::string_view moment);

    Trial trial;

private:
    int _entries = 0;
};

} // namespace solvarin

#pragma once

#include "engine/base/Math.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace solvarin {

class Node;

namespace sandbox {
class Sandbox;
class Session;
struct Spot;
} // namespace sandbox

/// The busiest scene that the client is made for, all of it on one screen of the first village: 100 other players who
/// run, jump and shoot at 100 monsters, with 200 projectiles in the air and 200 floating numbers. The client learns
/// of it only as it would from a server, by 1,000 messages a second.
class Crowd {
public:
    /// What is on the screen at one moment.
    struct Census {
        int players = 0;
        int movingPlayers = 0;
        int monsters = 0;
        int projectiles = 0;
        int numbers = 0;
        /// Pairs of texts over the heads, of two units or numbers, that lie on one another on the screen: names,
        /// plates, their bars and bubbles, and the floating numbers.
        int overlappingTexts = 0;
    };

    static constexpr Census Wanted{100, 100, 100, 200, 200, 0};
    /// What is on the screen at one moment of the crowd `size` times as large: every count that many times, but for
    /// the numbers, of which the screen shows only as many as have room there apart from one another and from the
    /// names, some twenty of those sent, whatever the size.
    static constexpr Census WantedAt(int size) {
        return {.players = size * Wanted.players,
                .movingPlayers = size * Wanted.movingPlayers,
                .monsters = size * Wanted.monsters,
                .projectiles = size * Wanted.projectiles,
                .numbers = Wanted.numbers / 10,
                .overlappingTexts = 0};
    }
    static constexpr int MessagesPerSecond = 1000;
    /// `Feed` is to be called this often.
    static constexpr int FeedsPerSecond = 50;

    /// Gathers round the one player of the sandbox, who stands in the first village. `size` multiplies every count.
    /// It steers the runners by where the client shows them, or, with the client in another process, by where they
    /// should have run to.
    explicit Crowd(sandbox::Sandbox& server, int size = 1);

    /// Sends the messages of one frame, and returns how many they were.
    int Feed();

    /// Counts in the client's scene, not in what was sent. A player is moving if it has been elsewhere at one of the
    /// two censuses before: one that turned round halfway between two censuses is back where it was at the last.
    Census TakeCensus();

    /// The texts over the heads that show on the screen, each with what it belongs to: a plate, a number or a unit.
    struct WorldTextOnScreen {
        Rect bounds;
        const Node* owner;
        std::string text;
    };
    static std::vector<WorldTextOnScreen> WorldTextsOnScreen();
    /// Of those, the pairs of two owners that lie on one another, by more than a touch.
    static std::vector<std::pair<WorldTextOnScreen, WorldTextOnScreen>> OverlappingTexts();

private:
    struct Runner {
        std::int64_t id = 0;
        std::int32_t skill = 0;
        bool runsLeft = false;
        /// At the last census and the one before.
        std::array<Vec2, 2> lastCounted;
        /// Where it should be by now, in the server's units, for want of a client to ask.
        std::int32_t reckonedX = 0;
    };

    /// Hands out the runners in turn, so many in a second.
    class Rota {
    public:
        explicit Rota(int perSecond) : _perSecond(perSecond) {}

        template <class Action>
        int ForThoseDue(std::vector<Runner>& runners, Action action);

    private:
        int _perSecond;
        int _credit = 0;
        std::size_t _next = 0;
    };

    /// Where the client shows the runner, in the server's units. It stands in for that player's own client.
    static sandbox::Spot SpotOf(const Runner& runner);
    void Steer(sandbox::Session& me, Runner& runner);
    void Shoot(sandbox::Session& me, const Runner& runner);
    void Hit(sandbox::Session& me, const Runner& runner);
    std::int32_t DistantMonster(const Runner& runner);

    sandbox::Sandbox& _server;
    std::vector<Runner> _runners;
    std::vector<std::int32_t> _monsters; ///< From left to right.
    Rota _shots;
    Rota _hits;
    Rota _corrections;
    Rota _steering;
    std::size_t _turn = 0;
};

} // namespace solvarin

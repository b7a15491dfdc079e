#pragma once

#include "protocol/Codec.hpp"
#include "protocol/RequestIds.hpp"

#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace solvarin::sandbox {

class Game;
class Session;
struct Character;

/// What the request families have registered: their answers, and their share in the game's events.
/// Everything runs in the order it was added; what throws is logged and the game goes on.
class Rules {
public:
    /// Answers a request from a player who is in the game: `handler(Session&, const Record&)`, or
    /// `handler(Session&)`. Where requests share a pair, every handler whose record fits the body runs.
    template <class Record, class Handler>
    void On(RequestId<Record> request, Handler handler) {
        _answers.emplace(request, Answer{Typed<Record>(handler), true});
    }

    /// The same for a client that need not have logged in.
    template <class Record, class Handler>
    void OnAnyone(RequestId<Record> request, Handler handler) {
        _answers.emplace(request, Answer{Typed<Record>(handler), false});
    }

    bool Answers(RequestPair request) const { return _answers.contains(request); }
    void Dispatch(Session& session, RequestPair request, std::string_view body) const;

    /// A character has just been made: give it what it starts with.
    std::vector<std::function<void(Game&, Character&)>> onNewCharacter;
    /// The login record is about to be sent: add what `Character` does not hold.
    std::vector<std::function<void(Session&, LoginInfoPB&)>> onLogin;
    /// A player is leaving the game; the session still has its character and room.
    std::vector<std::function<void(Session&)>> onLeave;
    /// Every `Game::TickMs`.
    std::vector<std::function<void(Game&)>> onTick;

private:
    using RawHandler = std::function<void(Session&, std::string_view body)>;

    struct Answer {
        RawHandler handler;
        bool needsCharacter;
    };

    template <class Record, class Handler>
    static RawHandler Typed(Handler handler) {
        return [handler](Session& session, [[maybe_unused]] std::string_view body) {
            if constexpr (requires { handler(session); }) {
                handler(session);
            } else if (const auto record = Codec::Decode<Record>(body)) {
                handler(session, *record);
            }
        };
    }

    std::multimap<RequestPair, Answer> _answers;
};

/// Registers every request family (requests/Families.cpp).
void AddAllFamilies(Rules& rules);

} // namespace solvarin::sandbox

#pragma once

#include "protocol/CMDClient.hpp"
#include "protocol/Codec.hpp"
#include "sandbox/game/Character.hpp"

#include <optional>
#include <string>
#include <type_traits>

namespace solvarin::sandbox {

class Game;
struct Account;

/// The kinds of notice that the client reacts to: they close the loading screen, or free a waiting character.
enum class Failure : int32_t { None = 0, Join = 3, Revival = 5, Attack = 7, SecretArt = 11 };

/// One client as the game sees it. Remember a player by the character's id, never by a pointer to the session.
class Session {
public:
    enum class Ending {
        None,
        Close, ///< after what was sent has gone out
        Reset,
    };

    explicit Session(Game& owner) : game(owner) {}

    /// The character of a session that has logged in; throws for any other.
    Character& Me() const;
    int64_t Id() const { return character ? character->Id() : 0; }

    template <class Record>
    void Send(MessageId<Record> id, const std::type_identity_t<Record>& record = {}) {
        SendFrame(id, Codec::Encode(record));
    }
    void SendFrame(int32_t id, std::string payload);
    void SendRaw(std::string_view bytes);

    /// Shows the player a line of text.
    void Notice(std::string_view text, Failure failure = Failure::None);

    Game& game;
    Account* account = nullptr;     ///< set once the login token was accepted
    Character* character = nullptr; ///< set while in the game
    std::optional<Room> room;       ///< set while on a map

    Ending ending = Ending::None;
    std::string outbox;     ///< not yet taken by the socket
    uint64_t bytesSent = 0; ///< all that ever entered the outbox
    bool muted = false;     ///< nobody reads this session's outbox, so nothing is put in it
};

} // namespace solvarin::sandbox

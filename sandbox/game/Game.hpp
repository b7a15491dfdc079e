#pragma once

#include "protocol/Frames.hpp"
#include "sandbox/game/Rules.hpp"
#include "sandbox/game/Session.hpp"
#include "sandbox/store/Accounts.hpp"
#include "sandbox/store/Catalogues.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace solvarin {
struct InfoCharacterPB;
}

namespace solvarin::sandbox {

/// A request as it arrived.
struct LoggedRequest : ClientFrame {
    int64_t characterId = 0; ///< 0 before the login
};

/// The whole state of the sandbox, without any socket. One thread at a time uses it; `Sandbox` sees to that.
class Game {
public:
    static constexpr int64_t TickMs = 50;

    /// Loads `saveFile`; with an empty path nothing is kept.
    Game(std::filesystem::path saveFile, const std::filesystem::path& bundleFolder, int64_t nowMs, uint64_t seed);

    // Time and chance

    /// Milliseconds since 1970, as of the current tick.
    int64_t Now() const { return _now; }
    /// True in one tick of each period.
    bool Every(int64_t milliseconds) const { return _now % milliseconds < TickMs; }
    /// Runs the ticks and timers that fall due.
    void Advance(int64_t milliseconds);
    /// Runs `action` once, at the first tick after the delay. Timers are not saved.
    void After(int64_t milliseconds, std::function<void(Game&)> action);

    /// Both bounds are included.
    int64_t Random(int64_t lowest, int64_t highest);
    bool Chance(int percent) { return Random(1, 100) <= percent; }

    /// A number that no character, item or anything else has had.
    int64_t NewId() { return ++_lastId; }

    /// A request family's own shared state; see `StateBag`.
    template <class T>
    T& State() {
        return _extras.Get<T>();
    }

    // Characters, online or not. A character never moves or goes away.

    /// Makes a character for the account, without checking the name or the class.
    Character& CreateCharacter(Account& account, std::string name, int32_t type);
    Character* FindCharacter(int64_t id);
    /// Names are compared without regard to case.
    Character* FindCharacter(std::string_view name);
    std::map<int64_t, Character>& Characters() { return _characters; }
    /// The character as a list of other players shows it; only the id when there is no such character.
    InfoCharacterPB CardOf(int64_t id) const;

    // Players

    /// Null while the character is not in the game.
    Session* FindPlayer(int64_t characterId) const;
    std::vector<Session*> Players() const;
    std::vector<Session*> PlayersIn(const Room& room) const;

    /// Does nothing while the character is not in the game.
    template <class Record>
    void SendTo(int64_t characterId, MessageId<Record> id, const std::type_identity_t<Record>& record = {}) const {
        if (Session* player = FindPlayer(characterId)) {
            player->Send(id, record);
        }
    }
    template <class Record>
    void SendToAll(MessageId<Record> id, const std::type_identity_t<Record>& record = {}) const {
        Broadcast(Players(), {id, Codec::Encode(record)}, nullptr);
    }
    template <class Record>
    void SendToRoom(const Room& room, MessageId<Record> id, const std::type_identity_t<Record>& record = {},
                    const Session* except = nullptr) const {
        Broadcast(PlayersIn(room), {id, Codec::Encode(record)}, except);
    }

    // Sessions

    std::shared_ptr<Session> Open();
    const std::vector<std::shared_ptr<Session>>& Sessions() const { return _sessions; }
    void Receive(Session& session, const ClientFrame& request);
    /// Brings the character of the session's account into the game, ending any other session of that account.
    void Enter(Session& session);
    /// Takes the session's character out of the game, if it has one.
    void Leave(Session& session);
    /// Leaves and has the connection ended.
    void End(Session& session, Session::Ending ending = Session::Ending::Close);

    /// Writes the save file now; otherwise that happens every few seconds while somebody plays. False when it could
    /// not be written.
    bool Save();

    Accounts accounts;
    Catalogues catalogues;
    /// The sandbox's own web address, with its closing "/": where its pages are served.
    std::string webAddress;
    Rules rules;
    /// Filled only while it is set.
    std::optional<std::vector<LoggedRequest>> requestLog;

private:
    static void Broadcast(const std::vector<Session*>& players, const ServerFrame& frame, const Session* except);

    void Load();
    void Persist(Archive& archive);
    void Tick();

    std::filesystem::path _saveFile;
    int64_t _now;
    int64_t _sinceTick = 0;
    int64_t _nextSave = 0;
    uint64_t _randomState;
    /// Above 2^32, so that an id that something keeps in 32 bits shows at once; the client takes a smaller one for a
    /// monster's.
    int64_t _lastId = (int64_t{1} << 32) + 100'000;
    std::map<int64_t, Character> _characters;
    StateBag _extras;
    std::vector<std::shared_ptr<Session>> _sessions;
    std::multimap<int64_t, std::function<void(Game&)>> _timers;
};

} // namespace solvarin::sandbox

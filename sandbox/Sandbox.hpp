#pragma once

#include "protocol/CMDClient.hpp"
#include "protocol/Codec.hpp"
#include "protocol/RequestIds.hpp"
#include "sandbox/game/GameSocket.hpp"
#include "sandbox/web/WebServer.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace solvarin::sandbox {

class Game;

/// The local stand-in for the account service, the data server and the game server. It listens on loopback from its
/// construction to its destruction, on threads of its own; its functions are safe from any thread.
class Sandbox {
public:
    struct Options {
        /// Of the account service and the data server; 0 lets the system choose, as it always does for the game.
        int port = 0;
        /// Where accounts and characters are kept; when empty, nothing is.
        std::filesystem::path dataDir;
        /// By default, the packed bundles of the running program's build.
        std::filesystem::path bundleDir;
        /// For a test: game time starts at `TestEpochMs` and passes only in `Advance`, and chance repeats itself.
        bool manualClock = false;
        /// For a test: requests are remembered.
        bool recordRequests = true;
        /// Whether a few players whom the sandbox plays keep the real ones company.
        bool scriptedPlayers = false;
        /// Whether a new character begins the story, with the tutorial.
        bool story = false;
    };

    enum class Part { Accounts, Bundles, GameServer };

    /// Monday 2025-01-06, 12:00 UTC.
    static constexpr int64_t TestEpochMs = 1'736'164'800'000;

    /// Throws if the port is taken.
    explicit Sandbox(Options options);
    ~Sandbox();

    /// Both end with a slash.
    std::string AccountUrl() const;
    std::string BundleUrl() const;
    int HttpPort() const { return _web->Port(); }
    int GamePort() const { return _socket->Port(); }

    // The rest is for tests.

    /// Runs `action(Game&)` with the game to itself, sends what it caused and returns its result.
    /// The action must not call this sandbox.
    template <class Action>
    auto Run(Action action) {
        const Turn turn(*this);
        return action(*_game);
    }

    /// Waits for what another thread's client will cause; false if it does not come about.
    bool AwaitUntil(const std::function<bool(Game&)>& holds);

    void Advance(std::chrono::milliseconds time);

    /// Waits until the client at the local port `clientPort` has had its first `bytes` bytes handled.
    Delivery AwaitHandled(int clientPort, uint64_t bytes);

    /// These go to every session, logged in or not.
    template <class Record>
    void Send(MessageId<Record> id, const std::type_identity_t<Record>& record = {}) {
        SendFrame(id, Codec::Encode(record));
    }
    void SendFrame(int32_t id, std::string payload);
    void SendRaw(std::string_view bytes);

    /// The bodies of the requests under this pair that came over the socket, oldest first.
    template <class Record>
    std::vector<Record> Requests(RequestId<Record> request) {
        std::vector<Record> records;
        for (const std::string& body : RequestBodies(request)) {
            records.push_back(Codec::Decode<Record>(body).value());
        }
        return records;
    }
    std::vector<std::string> RequestBodies(RequestPair request);
    std::vector<WebRequest> WebRequests();
    void ForgetRequests();

    /// Resets every connection to the game server.
    void CutConnections();
    /// A web part that is down breaks off every request; the game server cuts its connections and refuses new ones.
    void SetUp(Part part, bool up);
    /// Answers a path ("home/login", "bundles/Android.json") with this from now on, or with none as usual again.
    void OverrideReply(const std::string& path, std::optional<WebReply> reply);

private:
    /// Holds the game, and flushes its messages on letting go.
    struct Turn {
        explicit Turn(Sandbox& owner) : sandbox(owner), lock(owner._mutex) {}
        ~Turn() { sandbox._socket->Flush(); }

        Sandbox& sandbox;
        std::lock_guard<std::mutex> lock;
    };

    WebReply Answer(const WebRequest& request);
    static WebReply PaymentPage();
    WebReply ServeBundle(std::string_view file) const;

    Options _options;
    std::mutex _mutex;
    std::set<Part> _down;
    std::map<std::string, WebReply> _overrides;
    std::vector<WebRequest> _webRequests;
    std::unique_ptr<Game> _game;
    std::unique_ptr<GameSocket> _socket;
    std::unique_ptr<WebServer> _web;
};

} // namespace solvarin::sandbox

#pragma once

#include <cstdint>

namespace solvarin {

namespace sandbox {
class Sandbox;
class Session;
} // namespace sandbox

/// A server that pours one kind of news on the client, so many messages a second, as a broken or hostile one might.
class Flood {
public:
    enum class Kind {
        /// Players that nobody has seen before come into the map.
        Joins,
        /// Lines of world chat from ever other players.
        WorldChat,
        /// Notices, half of them toasts and half of them the running banner.
        Notices,
    };

    /// `Feed` is to be called this often.
    static constexpr int FeedsPerSecond = 50;
    static constexpr std::int64_t FirstStrangerId = 7'000'000;

    Flood(sandbox::Sandbox& server, Kind kind, int perSecond);

    /// Sends the messages of one frame, and returns how many they were.
    int Feed();

    /// So far.
    std::int64_t Sent() const { return _sent; }

private:
    void SendOne(sandbox::Session& me);

    sandbox::Sandbox& _server;
    Kind _kind;
    int _perSecond;
    int _credit = 0;
    std::int64_t _sent = 0;
};

} // namespace solvarin

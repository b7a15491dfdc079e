#pragma once

#include "engine/base/Object.hpp"

#include <optional>
#include <string>

namespace solvarin {

/// The service through which the start menu opens the connection.
class NetworkController : public Object {
public:
    NetworkController();

    /// Connects at the next fixed step, unless the device has no network. A second call replaces the first.
    /// `SocketManager` raises the outcome.
    void Connect(std::string ip, int port);

private:
    struct Server {
        std::string ip;
        int port;
    };

    void ConnectIfAsked();

    std::optional<Server> _currentServer;
};

} // namespace solvarin

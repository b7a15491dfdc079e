/*
 * Holds the latest requested server until the physics phase, then hands it once to SocketManager.
 */
#include "net/NetworkController.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/Network.hpp"
#include "net/SocketManager.hpp"

namespace solvarin {

NetworkController::NetworkController() {
    Engine::Current().On(Phase::Physics).Add(this, &NetworkController::ConnectIfAsked);
}

void NetworkController::Connect(std::string ip, int port) {
    // Cleared before the network check, so a call that fails the check also cancels a request
    // still waiting.
    _currentServer.reset();
    if (!IsNetworkReachable()) {
        Log::Error("khong co internet");
        return;
    }
    _currentServer = {std::move(ip), port};
}

void NetworkController::ConnectIfAsked() {
    if (const auto server = std::exchange(_currentServer, std::nullopt)) {
        Service<SocketManager>().Connect(server->ip, server->port);
    }
}

} // namespace solvarin

/*
 * Frames a request and passes it to SocketManager, or does nothing when the engine or that service
 * is absent.
 */
#include "net/NetworkManager.hpp"

#include "engine/Engine.hpp"
#include "net/SocketManager.hpp"

namespace solvarin {

void NetworkManager::SendOut(int32_t target, int32_t type, std::string_view body) {
    if (auto* socket = Engine::Exists() ? Engine::Current().FindService<SocketManager>() : nullptr) {
        socket->SendMsgBase(SocketManager::GeneratePackage(target, type, body));
    }
}

} // namespace solvarin

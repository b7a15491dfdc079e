#pragma once

#include "engine/Engine.hpp"
#include "net/Connection.hpp"
#include "net/SocketManager.hpp"
#include "sandbox/Sandbox.hpp"

#include <chrono>
#include <limits>

namespace solvarin {

/// Keeps the current engine's client and a sandbox with a manual clock in step over their real socket: a request
/// made in one frame is answered in the next, however loaded the machine is. Create it before the client connects.
class Lockstep {
public:
    explicit Lockstep(sandbox::Sandbox& server) : _server(server) { Service<SocketManager>().SetLockstep(true); }

    /// Runs a frame of the client, then lets the same time pass for the server.
    void Step(std::chrono::milliseconds frame = std::chrono::milliseconds(20)) {
        Settle();
        Engine::Current().Step(frame);
        Settle();
        _server.Advance(frame);
    }

    /// Returns once the server has handled all that the client has sent, and all that the server has sent, or the
    /// end of the connection, waits for the client's next frame.
    void Settle() {
        Connection* connection = Service<SocketManager>().CurrentConnection();
        if (!connection) {
            return;
        }
        const Connection::Progress sent = connection->Flush();
        if (connection->GetStatus() == Connection::Status::Up) {
            const sandbox::Delivery answered = _server.AwaitHandled(sent.port, sent.bytesSent);
            connection->AwaitReceived(answered.ended ? std::numeric_limits<uint64_t>::max() : answered.bytesSent);
        }
    }

private:
    sandbox::Sandbox& _server;
};

} // namespace solvarin

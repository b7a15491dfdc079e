#pragma once

#include "engine/Engine.hpp"
#include "net/Connection.hpp"
#include "net/SocketManager.hpp"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace solvarin {

inline constexpr std::chrono::seconds Patience{20};

/// The end of one patience from its start.
struct Deadline {
    std::chrono::milliseconds Left() const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        return std::max(left, std::chrono::milliseconds{0});
    }

    std::chrono::steady_clock::time_point end = std::chrono::steady_clock::now() + Patience;
};

/// The far end of one connection, worked by the test's own thread.
struct LoopbackServer {
    int Port() const { return listener.Local().Port(); }

    void Accept() {
        ASSERT_TRUE(listener.Await(Socket::Ready::ToRead, Patience));
        peer = listener.Accept();
        frames = {};
    }

    /// Gives up after the patience in all, however slowly the client reads.
    void Write(std::string_view bytes) const {
        const Deadline deadline;
        while (!bytes.empty() && peer.Await(Socket::Ready::ToWrite, deadline.Left())) {
            bytes.remove_prefix(peer.Write(bytes));
        }
    }

    /// None once the client has closed, or when no whole request has come within the patience. The keep-alives alone
    /// would otherwise keep the wait for a damaged request going for good.
    std::optional<ClientFrame> ReadRequest() {
        const Deadline deadline;
        std::array<char, 65536> buffer;
        while (true) {
            if (auto frame = frames.GetRequest()) {
                return frame;
            }
            const bool ready = peer.Await(Socket::Ready::ToRead, deadline.Left());
            const auto bytes = ready ? peer.Read(buffer) : std::nullopt;
            if (!bytes) {
                return std::nullopt;
            }
            frames.AddBuffer(*bytes);
        }
    }

    Socket listener = Socket::Listen(*EndPoint::Parse("127.0.0.1", 0));
    Socket peer;
    DataBuffer frames;
};

/// An engine with a socket manager, and a server for it to talk to.
class NetTest : public testing::Test {
protected:
    /// Runs frames in which no game time passes until `done` holds.
    void RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        for (engine.Step({}); !done(); engine.Step({})) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    void Connect() {
        socket.Connect("127.0.0.1", server.Port());
        server.Accept();
        RunUntil([this] { return socket.IsConnceted(); });
    }

    LoopbackServer server;
    Engine engine;
    SocketManager& socket = Service<SocketManager>();
};

} // namespace solvarin

/*
 * Serves the game's clients over loopback from one thread. Each pass of Run accepts connections,
 * reads and dispatches requests, advances the game if it keeps time, writes the outboxes, drops
 * finished clients and notifies waiters. The mutex is held for the whole pass and released while
 * poll sleeps, which is when other threads get in. They change state under the lock and raise the
 * wakeup to have the thread act on it.
 */
#include "sandbox/game/GameSocket.hpp"

#include "engine/base/Log.hpp"
#include "sandbox/game/Game.hpp"

#include <poll.h>

#include <array>
#include <system_error>

namespace solvarin::sandbox {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Ending = Session::Ending;

/// Keeps a test from hanging on a client that never sends.
constexpr auto Patience = 20s;
/// A client that leaves this much unread has stopped listening.
constexpr std::size_t MaxBacklog = 4 * NetConstants::MaxFrameLength;

Socket ListenOnLoopback(int port) {
    return Socket::Listen(EndPoint::Parse("127.0.0.1", port).value());
}

// A reset takes effect at once and loses what is unsent; a close waits until the outbox is empty.
bool IsFinished(const Session& session) {
    return session.ending == Ending::Reset || (session.ending == Ending::Close && session.outbox.empty());
}

} // namespace

GameSocket::GameSocket(Game& game, std::mutex& mutex, bool keepsTime)
    : _game(game),
      _mutex(mutex),
      _keepsTime(keepsTime),
      _listener(ListenOnLoopback(0)),
      _port(_listener.Local().Port()),
      _thread([this] { Run(); }) {}

// The lock is released as the body ends, and the thread, being the last member, is then joined
// before the others are destroyed. It needs the mutex to see _stopping.
GameSocket::~GameSocket() {
    const std::lock_guard lock(_mutex);
    _stopping = true;
    _wakeup.Raise();
}

void GameSocket::Flush() {
    for (auto& [port, client] : _clients) {
        Write(client);
        // The thread may be asleep without watching for room to write, and dropping clients is its
        // task, so either case wakes it.
        if (!client.session->outbox.empty() || client.session->ending != Ending::None) {
            _wakeup.Raise();
        }
    }
}

void GameSocket::CutAll() {
    for (auto& [port, client] : _clients) {
        _game.End(*client.session, Ending::Reset);
    }
}

void GameSocket::SetUp(std::unique_lock<std::mutex>& lock, bool up) {
    if (up && !_listener) {
        _listener = ListenOnLoopback(_port);
    }
    _up = up;
    _wakeup.Raise();
    // Going down waits for DropEnded to close the listener; the wait releases the lock so that the
    // thread can get there.
    progressed.wait(lock, [this] { return _up || !_listener; });
}

Delivery GameSocket::AwaitHandled(std::unique_lock<std::mutex>& lock, int clientPort, uint64_t bytes) {
    const bool settled = progressed.wait_for(lock, Patience, [&] {
        const auto client = _clients.find(clientPort);
        // A port in neither collection belongs to a connection that is not accepted yet, so the
        // wait goes on.
        return client == _clients.end() ? _endedPorts.contains(clientPort) : client->second.bytesHandled >= bytes;
    });
    if (!settled) {
        throw std::runtime_error("the sandbox did not get what the client sent");
    }
    const auto client = _clients.find(clientPort);
    if (client == _clients.end()) {
        return {.ended = true};
    }
    const Session& session = *client->second.session;
    return {session.bytesSent, session.ending != Ending::None};
}

void GameSocket::Run() {
    auto gameTime = Clock::now();
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        AcceptAll();
        for (auto& [port, client] : _clients) {
            Read(client);
        }
        if (_keepsTime) {
            const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(Clock::now() - gameTime);
            // Moves on by the whole milliseconds counted, so 10.7 ms advances the game by 10 and
            // the other 0.7 counts in the next pass.
            gameTime += elapsed;
            _game.Advance(elapsed.count());
        }
        for (auto& [port, client] : _clients) {
            Write(client);
        }
        DropEnded();
        progressed.notify_all();
        Await(lock);
    }
    CutAll();
}

void GameSocket::Await(std::unique_lock<std::mutex>& lock) {
    std::vector<pollfd> watched{{_wakeup.Number(), POLLIN}, {_listener.Number(), POLLIN}};
    for (const auto& [port, client] : _clients) {
        // Room to write is watched for just while something is unsent; an idle socket would
        // otherwise end each poll at once.
        const short events = client.session->outbox.empty() ? POLLIN : POLLIN | POLLOUT;
        watched.push_back({client.socket.Number(), events});
    }
    lock.unlock();
    poll(watched.data(), watched.size(), _keepsTime ? Game::TickMs / 2 : -1);
    lock.lock();
    // Lowered with the lock held again, so a change made during the poll is seen in the pass that
    // follows.
    _wakeup.Lower();
}

void GameSocket::AcceptAll() {
    while (Socket socket = _listener.Accept()) {
        // A connection that was reset before it was accepted has no peer.
        if (const int port = socket.Peer().Port(); port != 0 && !_clients.contains(port)) {
            _endedPorts.erase(port);
            _clients[port] = {std::move(socket), _game.Open()};
        }
    }
}

void GameSocket::Read(Client& client) try {
    std::array<char, 16384> buffer;
    const auto bytes = client.socket.Read(buffer);
    if (!bytes) {
        return _game.End(*client.session, Ending::Reset);
    }
    client.frames.AddBuffer(*bytes);
    while (const auto request = client.frames.GetRequest()) {
        _game.Receive(*client.session, *request);
    }
    // Counted after the dispatch, so AwaitHandled returns when the requests have been answered.
    client.bytesHandled += bytes->size();
} catch (const std::runtime_error& error) {
    Log::Info("Sandbox: a client is dropped: {}", error.what());
    _game.End(*client.session, Ending::Reset);
}

void GameSocket::Write(Client& client) try {
    std::string& outbox = client.session->outbox;
    if (outbox.size() > MaxBacklog) {
        _game.End(*client.session, Ending::Reset);
    } else if (!outbox.empty()) {
        // Keeps what the socket did not take: if it takes 600 of 1000 bytes, 400 stay for a later
        // pass.
        outbox.erase(0, client.socket.Write(outbox));
    }
} catch (const std::system_error&) {
    _game.End(*client.session, Ending::Reset);
}

void GameSocket::DropEnded() {
    if (!_up) {
        _listener = {};
        CutAll();
    }
    for (auto entry = _clients.begin(); entry != _clients.end();) {
        auto& [port, client] = *entry;
        if (!IsFinished(*client.session)) {
            ++entry;
            continue;
        }
        if (client.session->ending == Ending::Reset) {
            client.socket.Abort();
        }
        // The port is a reference into the entry, so it is used before the erase.
        _endedPorts.insert(port);
        entry = _clients.erase(entry);
    }
}

} // namespace solvarin::sandbox

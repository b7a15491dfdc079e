#pragma once

#include "protocol/Frames.hpp"
#include "protocol/Socket.hpp"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace solvarin::sandbox {

class Game;
class Session;

/// What the sandbox has sent to one client.
struct Delivery {
    uint64_t bytesSent = 0;
    bool ended = false; ///< the connection is closed or about to be
};

/// The game server's socket: one thread that reads and writes for every client and, unless told not to, keeps the
/// game's time. `mutex` guards the game and all of this class; its functions expect it to be held.
class GameSocket {
public:
    GameSocket(Game& game, std::mutex& mutex, bool keepsTime);
    /// Expects the mutex to be free.
    ~GameSocket();

    int Port() const { return _port; }

    /// Sends what the game has put in its sessions' outboxes.
    void Flush();

    /// Has every connection reset.
    void CutAll();

    /// While it is down, connections are refused; going down resets those that are open.
    void SetUp(std::unique_lock<std::mutex>& lock, bool up);

    /// Waits until the client at `clientPort` has had its first `bytes` bytes handled, or is gone.
    Delivery AwaitHandled(std::unique_lock<std::mutex>& lock, int clientPort, uint64_t bytes);

    /// Notified whenever the thread has done something.
    std::condition_variable progressed;

private:
    struct Client {
        Socket socket;
        std::shared_ptr<Session> session;
        DataBuffer frames;
        uint64_t bytesHandled = 0;
    };

    void Run();
    void Await(std::unique_lock<std::mutex>& lock);
    void AcceptAll();
    void Read(Client& client);
    void Write(Client& client);
    void DropEnded();

    Game& _game;
    std::mutex& _mutex;
    const bool _keepsTime;
    const Wakeup _wakeup;
    Socket _listener;
    const int _port;
    bool _up = true;
    bool _stopping = false;
    std::map<int, Client> _clients; ///< by the client's port
    std::set<int> _endedPorts;
    std::jthread _thread;
};

} // namespace solvarin::sandbox

#pragma once

#include "net/MessageCenter.hpp"
#include "protocol/Frames.hpp"
#include "protocol/Socket.hpp"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace solvarin {

/// One attempt to reach a game server and, if it succeeds, that connection with its receive, send and keep-alive
/// threads. It owns its socket and both queues and joins its threads when destroyed, so nothing of one connection can
/// touch the next. Safe from any thread.
class Connection {
public:
    enum class Status {
        Connecting,
        Up,
        Unstarted, ///< no address, or no socket
        Refused,
        Lost,
    };

    struct Pacing {
        std::chrono::milliseconds sendSleepTime{50};
        std::chrono::milliseconds keepAlive{5000};
        /// A frame begun and not finished within this time means the server has stopped.
        std::chrono::milliseconds frameStall{30000};
        /// Frames leave only at `Flush`, so that a harness decides when the server hears them.
        bool lockstep = false;
    };

    /// How far the outgoing stream has come, and the local port by which the server knows it.
    struct Progress {
        int port = 0;
        uint64_t bytesSent = 0;
    };

    /// Reading pauses while this much waits for the main thread: so many messages, or records that hold so much once
    /// decoded.
    static constexpr std::size_t MaxWaitingMessages = 4096;
    static constexpr std::size_t MaxWaitingBytes = 16 << 20;

    Connection(std::string host, int port, Pacing pacing);
    ~Connection();

    Status GetStatus() const;

    /// Queues a whole frame; it is dropped unless the connection is up.
    void Send(std::string_view frame);

    /// The oldest message not yet taken. Messages received before a loss can still be taken after it.
    std::optional<NetResponse> Take();
    bool HasMessages() const;
    /// What the messages not yet taken hold.
    std::size_t WaitingBytes() const;

    /// Waits for the attempt to be decided and for every queued frame to be written, without the send pause.
    Progress Flush();
    /// Waits until the server's first `bytes` bytes are decoded, the queue is full, or the connection has ended.
    void AwaitReceived(uint64_t bytes);

private:
    void Run(const std::string& host, int port);
    Status Open(const std::string& host, int port);
    std::optional<EndPoint> Resolve(const std::string& host, int port);
    void ReceiveLoop();
    void HandOver(const ServerFrame& frame);
    void SendLoop();
    void PingThread();
    void End(Status status, std::string_view reason);

    bool HasEnded() const { return _status != Status::Connecting && _status != Status::Up; }
    bool IsFull() const { return _received.size() >= MaxWaitingMessages || _waitingBytes >= MaxWaitingBytes; }

    const Pacing _pacing;
    const Wakeup _ended;
    Socket _socket; ///< set by the receive thread before the other two start

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::condition_variable _sendDue;
    std::condition_variable _keepAliveDue;
    Status _status = Status::Connecting;
    std::string _sendQuene;
    bool _flushWanted = false;
    uint64_t _bytesQueued = 0;
    Progress _progress;
    std::deque<NetResponse> _received;
    std::size_t _waitingBytes = 0;
    uint64_t _bytesReceived = 0;

    std::jthread _receiveThread;
};

} // namespace solvarin

/*
 * Runs one connection to the game server on background threads and exchanges frames and decoded
 * messages with its caller through two queues. The receive thread connects first, then starts the
 * send and keep-alive threads and reads until the stream closes or the connection ends. Send fills
 * the outgoing queue that SendLoop empties in batches; HandOver fills the incoming one that Take
 * empties. The status, queues and counters are shared under _mutex. Every ending goes through End,
 * which wakes all waiting threads, and an ended connection never comes up again.
 */
#include "net/Connection.hpp"

#include "engine/base/Log.hpp"

#include <array>
#include <future>
#include <system_error>

namespace solvarin {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t ReadSize = 4096;
/// A server that leaves this much unread has stopped listening.
constexpr std::size_t MaxUnsentBytes = NetConstants::MaxFrameLength;
/// Keeps a harness from hanging on a peer that never answers.
constexpr auto HarnessPatience = 20s;

} // namespace

// The thread starts running at once, so _receiveThread is declared last in the class: the mutex,
// queues and counters it uses are built before it, and it is joined before they are destroyed.
Connection::Connection(std::string host, int port, Pacing pacing)
    : _pacing(pacing), _receiveThread([this, host = std::move(host), port] { Run(host, port); }) {}

Connection::~Connection() {
    // Ending first wakes the threads from their waits; without it, the join that follows in the
    // members' destruction could block for as long as the server stays connected.
    End(Status::Lost, {});
}

Connection::Status Connection::GetStatus() const {
    const std::lock_guard lock(_mutex);
    return _status;
}

void Connection::Send(std::string_view frame) {
    std::unique_lock lock(_mutex);
    if (_status != Status::Up) {
        return;
    }
    // The size is tested before the frame is added, so the queue may pass the limit by one frame
    // before the next call ends the connection.
    if (_sendQuene.size() > MaxUnsentBytes) {
        // End locks the same mutex, which is not recursive, so it must be released first.
        lock.unlock();
        return End(Status::Lost, "the server does not read");
    }
    _sendQuene += frame;
    _bytesQueued += frame.size();
}

std::optional<NetResponse> Connection::Take() {
    const std::lock_guard lock(_mutex);
    if (_received.empty()) {
        return std::nullopt;
    }
    NetResponse oldest = std::move(_received.front());
    _received.pop_front();
    _waitingBytes -= oldest.bytes;
    // Wakes HandOver, which may be waiting for room.
    _changed.notify_all();
    return oldest;
}

bool Connection::HasMessages() const {
    const std::lock_guard lock(_mutex);
    return !_received.empty();
}

std::size_t Connection::WaitingBytes() const {
    const std::lock_guard lock(_mutex);
    return _waitingBytes;
}

Connection::Progress Connection::Flush() {
    std::unique_lock lock(_mutex);
    _changed.wait_for(lock, HarnessPatience, [this] { return _status != Status::Connecting; });
    // The target is fixed here, so frames that other threads queue during the wait do not prolong
    // it. Both counters run from the start of the connection: with 300 bytes queued and 200 sent,
    // it waits for 100 more.
    if (const uint64_t queued = _bytesQueued; _progress.bytesSent < queued) {
        _flushWanted = true;
        _sendDue.notify_all();
        _changed.wait_for(lock, HarnessPatience, [&] { return HasEnded() || _progress.bytesSent >= queued; });
    }
    return _progress;
}

void Connection::AwaitReceived(uint64_t bytes) {
    std::unique_lock lock(_mutex);
    // A full queue must end the wait too: the receive thread then stops reading until something is
    // taken, so the count might never get there.
    _changed.wait_for(lock, HarnessPatience, [&] { return HasEnded() || IsFull() || _bytesReceived >= bytes; });
}

void Connection::Run(const std::string& host, int port) {
    if (const Status outcome = Open(host, port); outcome != Status::Up) {
        return End(outcome, {});
    }
    // Declared outside the try block, so both are joined only when Run returns, after End has told
    // them to stop and the socket is shut down.
    std::jthread sendThread;
    std::jthread keepAliveThread;
    try {
        sendThread = std::jthread([this] { SendLoop(); });
        keepAliveThread = std::jthread([this] { PingThread(); });
        ReceiveLoop();
        End(Status::Lost, "closed by the server");
    } catch (const std::exception& error) {
        End(Status::Lost, error.what());
    }
    _socket.Shutdown();
}

Connection::Status Connection::Open(const std::string& host, int port) {
    try {
        const std::optional<EndPoint> server = Resolve(host, port);
        if (!server) {
            Log::Info("No address for {}:{}", host, port);
            return Status::Unstarted;
        }
        _socket = Socket::StartConnect(*server);
        if (!_socket.Await(Socket::Ready::ToWrite, _ended)) {
            return Status::Refused;
        }
        _socket.FinishConnect();
    } catch (const std::system_error& error) {
        Log::Warning("Cannot reach {}:{}: {}", host, port, error.what());
        // If StartConnect itself throws, _socket was never assigned, which tells a missing socket
        // from a refused connection.
        return _socket ? Status::Refused : Status::Unstarted;
    }
    const std::lock_guard lock(_mutex);
    // The connection may have been ended while it was being made; that status must stand and not
    // be turned back to Up.
    if (_status == Status::Connecting) {
        _status = Status::Up;
        _progress.port = _socket.Local().Port();
        _changed.notify_all();
    }
    return _status;
}

std::optional<EndPoint> Connection::Resolve(const std::string& host, int port) {
    if (auto numeric = EndPoint::Parse(host, port)) {
        return numeric;
    }
    // A look-up cannot be interrupted, so it runs on a thread that may be left behind.
    std::packaged_task lookUp([host, port] { return EndPoint::Resolve(host, port); });
    auto address = lookUp.get_future();
    // The task holds copies of the host and port and nothing of this object, so it may outlive the
    // connection. The future of a packaged task does not block when dropped, unlike one from
    // std::async.
    std::thread(std::move(lookUp)).detach();
    // Checks for an end every 10 ms, so destruction does not wait for a slow look-up.
    while (address.wait_for(10ms) != std::future_status::ready) {
        if (GetStatus() != Status::Connecting) {
            return std::nullopt;
        }
    }
    return address.get();
}

void Connection::ReceiveLoop() {
    using Clock = std::chrono::steady_clock;
    DataBuffer frames;
    std::array<char, ReadSize> buffer;
    // Between frames the server may stay silent as long as it likes; within one it may not.
    std::optional<Clock::time_point> frameDue;
    while (true) {
        const auto left = [&] {
            // Rounding up keeps a remainder of 0.4 ms from becoming a wait of zero, which would
            // give up before the deadline; a deadline already past is raised to zero.
            const auto rest = std::chrono::ceil<std::chrono::milliseconds>(*frameDue - Clock::now());
            return std::max(rest, std::chrono::milliseconds::zero());
        };
        const bool isReadable = frameDue ? _socket.Await(Socket::Ready::ToRead, _ended, left())
                                         : _socket.Await(Socket::Ready::ToRead, _ended);
        if (!isReadable) {
            // Once the connection has ended for another reason, this changes nothing.
            End(Status::Lost, "a frame stopped half way");
            return;
        }
        const auto bytes = _socket.Read(buffer);
        if (!bytes) {
            return;
        }
        // The deadline is set only when a frame begins, not whenever bytes arrive. With a stall
        // limit of 30 s, a frame begun at 0 s and continued at 20 s is still due at 30 s.
        // Completing one frame makes any rest in the buffer a new one with its own deadline.
        bool isNewFrame = !frames.HasPart();
        frames.AddBuffer(*bytes);
        while (const auto frame = frames.GetData()) {
            HandOver(*frame);
            isNewFrame = true;
        }
        if (!frames.HasPart()) {
            frameDue.reset();
        } else if (isNewFrame) {
            frameDue = Clock::now() + _pacing.frameStall;
        }
        // Counted only after the frames are handed over, so AwaitReceived returns on this count
        // once their messages can be taken.
        const std::lock_guard lock(_mutex);
        _bytesReceived += bytes->size();
        _changed.notify_all();
    }
}

void Connection::HandOver(const ServerFrame& frame) {
    std::optional<NetResponse> message = MessageCenter::Parse(frame.id, frame.payload);
    if (!message) {
        Log::Warning("Message {} does not decode and is dropped ({} bytes)", frame.id, frame.payload.size());
        return;
    }
    std::unique_lock lock(_mutex);
    if (IsFull()) {
        // Lets AwaitReceived notice the full queue before this thread goes to sleep.
        _changed.notify_all();
        _changed.wait(lock, [this] { return HasEnded() || !IsFull(); });
    }
    // Fullness is tested before adding, so the total can pass the limit by one message: just under
    // 16 MiB waiting plus a record of 16 MiB comes to nearly 32 MiB. A message that was waiting
    // for room when the connection ended is still queued.
    _waitingBytes += message->bytes;
    _received.push_back(std::move(*message));
}

void Connection::SendLoop() try {
    const auto isDue = [this] { return HasEnded() || _flushWanted; };
    std::string batch;
    std::unique_lock lock(_mutex);
    while (true) {
        if (_pacing.lockstep) {
            _sendDue.wait(lock, isDue);
        } else {
            // Frames queued within one pause leave together; a flush or the end cuts the pause
            // short.
            _sendDue.wait_for(lock, _pacing.sendSleepTime, isDue);
        }
        if (HasEnded()) {
            return;
        }
        _flushWanted = false;
        batch.clear();
        batch.swap(_sendQuene);

        // The lock is released while writing, so a slow server does not block Send or Take.
        lock.unlock();
        // A write may accept only part of the data, so the view moves on by what was written until
        // nothing is left.
        for (std::string_view rest = batch; !rest.empty(); rest.remove_prefix(_socket.Write(rest))) {
            if (!_socket.Await(Socket::Ready::ToWrite, _ended)) {
                return;
            }
        }
        lock.lock();
        _progress.bytesSent += batch.size();
        _changed.notify_all();
    }
} catch (const std::system_error& error) {
    // The receive thread reports the loss, once it has read what the server said last.
    Log::Warning("Cannot send to the game server: {}", error.what());
    _socket.Shutdown();
}

void Connection::PingThread() {
    const std::string ping = ClientFrame{Request::Ping}.ToBytes();
    std::unique_lock lock(_mutex);
    // The wait yields false when the interval passes without an end, which is when a ping is due,
    // and true once the connection has ended.
    while (!_keepAliveDue.wait_for(lock, _pacing.keepAlive, [this] { return HasEnded(); })) {
        lock.unlock();
        Send(ping);
        lock.lock();
    }
}

void Connection::End(Status status, std::string_view reason) {
    const std::lock_guard lock(_mutex);
    // The first ending wins: its status and reason stand, and later calls, such as the
    // destructor's, do nothing.
    if (HasEnded()) {
        return;
    }
    if (!reason.empty()) {
        Log::Warning("Connection to the game server lost: {}", reason);
    }
    _status = status;
    _ended.Raise();
    _changed.notify_all();
    _sendDue.notify_all();
    _keepAliveDue.notify_all();
}

} // namespace solvarin

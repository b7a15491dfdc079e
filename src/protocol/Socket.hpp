#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace solvarin {

/// Owns a file descriptor.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(_number, other._number);
        return *this;
    }
    ~Descriptor();

    int Number() const { return _number; }
    explicit operator bool() const { return _number >= 0; }

private:
    int _number = -1;
};

/// Lets one thread end another's wait on a socket. It stays raised until it is lowered.
class Wakeup : public Descriptor {
public:
    Wakeup();

    void Raise() const;
    void Lower() const;
};

/// An IPv4 or IPv6 address with a port.
struct EndPoint {
    /// None unless `address` is written in numbers. Never blocks.
    static std::optional<EndPoint> Parse(const std::string& address, int port);
    /// The first address of a host. Blocks while the name is looked up.
    static std::optional<EndPoint> Resolve(const std::string& host, int port);

    int Port() const;
    bool operator==(const EndPoint& other) const;

    sockaddr_storage address{};
    socklen_t size = sizeof(sockaddr_storage);
};

/// A non-blocking socket that never raises SIGPIPE. Failures are thrown as `std::system_error`.
class Socket : public Descriptor {
public:
    enum class Ready { ToRead, ToWrite };

    using Descriptor::Descriptor;

    /// Starts connecting; once the socket is ready to write, `FinishConnect` tells how it went.
    static Socket StartConnect(const EndPoint& server);
    static Socket Listen(const EndPoint& local);
    static Socket BindDatagrams(const EndPoint& local);

    void FinishConnect() const;
    /// An empty socket when nobody is waiting.
    Socket Accept() const;

    /// What has arrived, which may be nothing; none once the peer has closed.
    std::optional<std::string_view> Read(std::span<char> buffer) const;
    /// Returns how many bytes the system took.
    std::size_t Write(std::string_view bytes) const;

    void SendTo(const EndPoint& receiver, std::string_view datagram) const;
    /// None when no datagram is waiting.
    std::optional<std::string_view> ReadFrom(EndPoint& sender, std::span<char> buffer) const;

    /// False when `wakeup` ended the wait.
    bool Await(Ready what, const Wakeup& wakeup) const;
    /// False when the time ran out.
    bool Await(Ready what, std::chrono::milliseconds limit) const;
    /// False when `wakeup` ended the wait or the time ran out.
    bool Await(Ready what, const Wakeup& wakeup, std::chrono::milliseconds limit) const;

    /// Ends the connection in both directions.
    void Shutdown() const;
    /// Closes the socket so that the peer sees a reset.
    void Abort();

    EndPoint Local() const;
    EndPoint Peer() const;
};

} // namespace solvarin

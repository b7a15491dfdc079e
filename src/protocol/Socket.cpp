#include "protocol/Socket.hpp"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace solvarin {
namespace {

constexpr int SocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
constexpr int HighestPort = 65535;

int Checked(int result, const char* operation) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), operation);
    }
    return result;
}

/// Whether a transfer took place; false when it would have had to wait.
bool Transferred(ssize_t result, const char* operation) {
    if (result < 0 && errno != EAGAIN && errno != EINTR) {
        Checked(-1, operation);
    }
    return result >= 0;
}

sockaddr* Raw(EndPoint& point) {
    return reinterpret_cast<sockaddr*>(&point.address);
}

const sockaddr* Raw(const EndPoint& point) {
    return reinterpret_cast<const sockaddr*>(&point.address);
}

std::optional<EndPoint> LookUp(const std::string& host, int port, int flags) {
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (port < 0 || port > HighestPort ||
        getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return std::nullopt;
    }
    EndPoint point{.size = found->ai_addrlen};
    std::memcpy(&point.address, found->ai_addr, found->ai_addrlen);
    freeaddrinfo(found);
    return point;
}

void Enable(const Socket& socket, int level, int option) {
    const int on = 1;
    setsockopt(socket.Number(), level, option, &on, sizeof on);
}

Socket Open(const EndPoint& point, int type) {
    return Socket(Checked(socket(point.address.ss_family, type | SocketFlags, 0), "socket"));
}

Socket OpenAndBind(const EndPoint& local, int type) {
    Socket socket = Open(local, type);
    Enable(socket, SOL_SOCKET, SO_REUSEADDR);
    Checked(bind(socket.Number(), Raw(local), local.size), "bind");
    return socket;
}

bool Poll(int socket, Socket::Ready what, int wakeup, int milliseconds) {
    const short events = what == Socket::Ready::ToRead ? POLLIN : POLLOUT;
    pollfd watched[] = {{socket, events}, {wakeup, POLLIN}};
    while (!Transferred(poll(watched, std::size(watched), milliseconds), "poll")) {
    }
    return watched[0].revents != 0 && watched[1].revents == 0;
}

} // namespace

Descriptor::~Descriptor() {
    if (*this) {
        close(_number);
    }
}

Wakeup::Wakeup() : Descriptor(Checked(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC), "eventfd")) {}

void Wakeup::Raise() const {
    eventfd_write(Number(), 1);
}

void Wakeup::Lower() const {
    eventfd_t raised = 0;
    eventfd_read(Number(), &raised);
}

std::optional<EndPoint> EndPoint::Parse(const std::string& address, int port) {
    return LookUp(address, port, AI_NUMERICHOST);
}

std::optional<EndPoint> EndPoint::Resolve(const std::string& host, int port) {
    return LookUp(host, port, 0);
}

int EndPoint::Port() const {
    // Both address families keep the port at the same place.
    sockaddr_in inet;
    std::memcpy(&inet, &address, sizeof inet);
    return ntohs(inet.sin_port);
}

bool EndPoint::operator==(const EndPoint& other) const {
    return size == other.size && std::memcmp(&address, &other.address, size) == 0;
}

Socket Socket::StartConnect(const EndPoint& server) {
    Socket socket = Open(server, SOCK_STREAM);
    // Both sides batch their frames already; holding them back again would only add lag.
    Enable(socket, IPPROTO_TCP, TCP_NODELAY);
    if (connect(socket.Number(), Raw(server), server.size) < 0 && errno != EINPROGRESS) {
        Checked(-1, "connect");
    }
    return socket;
}

Socket Socket::Listen(const EndPoint& local) {
    Socket socket = OpenAndBind(local, SOCK_STREAM);
    Enable(socket, IPPROTO_TCP, TCP_NODELAY);
    Checked(listen(socket.Number(), SOMAXCONN), "listen");
    return socket;
}

Socket Socket::BindDatagrams(const EndPoint& local) {
    return OpenAndBind(local, SOCK_DGRAM);
}

void Socket::FinishConnect() const {
    int error = 0;
    socklen_t size = sizeof error;
    Checked(getsockopt(Number(), SOL_SOCKET, SO_ERROR, &error, &size), "connect");
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "connect");
    }
}

Socket Socket::Accept() const {
    return Socket(accept4(Number(), nullptr, nullptr, SocketFlags));
}

std::optional<std::string_view> Socket::Read(std::span<char> buffer) const {
    const ssize_t count = recv(Number(), buffer.data(), buffer.size(), 0);
    if (count == 0) {
        return std::nullopt;
    }
    return std::string_view(buffer.data(), Transferred(count, "receive") ? count : 0);
}

std::size_t Socket::Write(std::string_view bytes) const {
    const ssize_t count = send(Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return Transferred(count, "send") ? count : 0;
}

void Socket::SendTo(const EndPoint& receiver, std::string_view datagram) const {
    Transferred(sendto(Number(), datagram.data(), datagram.size(), MSG_NOSIGNAL, Raw(receiver), receiver.size), "send");
}

std::optional<std::string_view> Socket::ReadFrom(EndPoint& sender, std::span<char> buffer) const {
    sender = {};
    const ssize_t count = recvfrom(Number(), buffer.data(), buffer.size(), 0, Raw(sender), &sender.size);
    if (!Transferred(count, "receive")) {
        return std::nullopt;
    }
    return std::string_view(buffer.data(), count);
}

bool Socket::Await(Ready what, const Wakeup& wakeup) const {
    return Poll(Number(), what, wakeup.Number(), -1);
}

bool Socket::Await(Ready what, std::chrono::milliseconds limit) const {
    return Poll(Number(), what, -1, static_cast<int>(limit.count()));
}

bool Socket::Await(Ready what, const Wakeup& wakeup, std::chrono::milliseconds limit) const {
    return Poll(Number(), what, wakeup.Number(), static_cast<int>(limit.count()));
}

void Socket::Shutdown() const {
    shutdown(Number(), SHUT_RDWR);
}

void Socket::Abort() {
    const linger none{.l_onoff = 1, .l_linger = 0};
    setsockopt(Number(), SOL_SOCKET, SO_LINGER, &none, sizeof none);
    *this = {};
}

EndPoint Socket::Local() const {
    EndPoint point;
    getsockname(Number(), Raw(point), &point.size);
    return point;
}

EndPoint Socket::Peer() const {
    EndPoint point;
    getpeername(Number(), Raw(point), &point.size);
    return point;
}

} // namespace solvarin

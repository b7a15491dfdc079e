#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace solvarin {

/// One request and its reply over one connection, as the web module runs it: no redirect is followed and no name is
/// looked up, so that `Http` decides both. The module is loaded when the first request needs it, and with it the web
/// and TLS libraries, which the first frame has no use for.
struct HttpExchange {
    bool secure = false;
    /// As the address names it: for the Host header, the TLS server name and the certificate's check.
    std::string host;
    int port = 0;
    /// The numeric address to connect to: the host's, or the proxy's when there is one.
    std::string connectTo;
    /// Of a proxy of http at `connectTo`, or 0 for none.
    int proxyPort = 0;
    std::string proxyUser;
    std::string proxyPassword;
    std::string user;
    std::string password;
    std::string method;
    /// Path and query, sent as they stand.
    std::string target;
    std::optional<std::string> body;
    std::string contentType;
    std::chrono::milliseconds connectTimeout{0};
    /// For each wait to send or receive.
    std::chrono::milliseconds stallTimeout{0};
};

/// What the module tells as it goes. Returning false from either ends the exchange.
class HttpExchangeHooks {
public:
    /// Each socket that it opens, before connecting it.
    virtual void OnSocket(int socket) = 0;
    /// The status line and headers came; `length` is -1 when the reply does not say.
    virtual bool OnHeaders(int status, std::int64_t length, const std::string& location) = 0;
    virtual bool OnBytes(const char* bytes, std::size_t count, std::uint64_t total) = 0;

protected:
    ~HttpExchangeHooks() = default;
};

enum class HttpExchangeOutcome {
    Replied,
    /// A hook said to stop.
    Stopped,
    CannotConnect,
    ConnectTimedOut,
    SendFailed,
    ReceiveFailed,
    TlsFailed,
    CertificateRejected,
    Failed,
};

struct HttpExchangeReply {
    HttpExchangeOutcome outcome = HttpExchangeOutcome::Failed;
    int status = 0;
};

using RunHttpExchange = void (*)(const HttpExchange&, HttpExchangeHooks&, HttpExchangeReply&);

/// The module's file, beside the program, and its one entry.
constexpr const char* HttpModuleFile = "libsolvarin-web.so";
constexpr const char* HttpModuleEntry = "SolvarinRunHttpExchange";

} // namespace solvarin

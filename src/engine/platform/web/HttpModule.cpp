// The web module: one exchange of `HttpExchange` over cpp-httplib, with OpenSSL for https. It is a library of its own,
// loaded by `Http` with the first request, so that the program starts without the web and TLS libraries.
#include "engine/platform/HttpExchange.hpp"

#include <httplib.h>

#include <memory>

namespace solvarin {
namespace {

// Splits a duration into the two parts that the client's timeout setters take: 2500 ms becomes 2 s
// and 500000 µs. The second part is only what the whole seconds leave over, so it stays below a
// million.
std::pair<time_t, time_t> SecondsAndMicroseconds(std::chrono::milliseconds duration) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration);
    const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(duration - seconds);
    return {static_cast<time_t>(seconds.count()), static_cast<time_t>(microseconds.count())};
}

HttpExchangeOutcome OutcomeOf(httplib::Error error) {
    switch (error) {
        case httplib::Error::Success:
            return HttpExchangeOutcome::Replied;
        // The client reports this when one of the request's callbacks returns false, so it is how
        // a stop asked for by `OnHeaders` or `OnBytes` comes back.
        case httplib::Error::Canceled:
            return HttpExchangeOutcome::Stopped;
        case httplib::Error::Connection:
            return HttpExchangeOutcome::CannotConnect;
        case httplib::Error::ConnectionTimeout:
            return HttpExchangeOutcome::ConnectTimedOut;
        case httplib::Error::Write:
            return HttpExchangeOutcome::SendFailed;
        case httplib::Error::Read:
            return HttpExchangeOutcome::ReceiveFailed;
        case httplib::Error::SSLConnection:
            return HttpExchangeOutcome::TlsFailed;
        case httplib::Error::SSLServerVerification:
        case httplib::Error::SSLLoadingCerts:
            return HttpExchangeOutcome::CertificateRejected;
        default:
            return HttpExchangeOutcome::Failed;
    }
}

std::unique_ptr<httplib::ClientImpl> MakeClient(const HttpExchange& exchange) {
    if (!exchange.secure) {
        return std::make_unique<httplib::ClientImpl>(exchange.host, exchange.port);
    }
    // With no certificate file named, the client trusts the system's store, and checks the host's name against the
    // certificate.
    auto client = std::make_unique<httplib::SSLClient>(exchange.host, exchange.port);
    client->enable_server_certificate_verification(true);
    return client;
}

} // namespace
} // namespace solvarin

// Runs one exchange from start to end on the calling thread. The client lives only for this call,
// so the callbacks below can hold `hooks` by reference.
extern "C" void SolvarinRunHttpExchange(const solvarin::HttpExchange& exchange, solvarin::HttpExchangeHooks& hooks,
                                        solvarin::HttpExchangeReply& reply) {
    using namespace solvarin;
    const std::unique_ptr<httplib::ClientImpl> client = MakeClient(exchange);
    if (!client->is_valid()) {
        reply.outcome = HttpExchangeOutcome::TlsFailed;
        return;
    }
    // A port above zero means a proxy, and `connectTo` is then the proxy's host. Otherwise it is
    // the address to dial for `host`, whose name is still the one sent and checked against the
    // certificate.
    if (exchange.proxyPort > 0) {
        client->set_proxy(exchange.connectTo, exchange.proxyPort);
        if (!exchange.proxyUser.empty()) {
            client->set_proxy_basic_auth(exchange.proxyUser, exchange.proxyPassword);
        }
    } else {
        client->set_hostname_addr_map({{exchange.host, exchange.connectTo}});
    }
    if (!exchange.user.empty()) {
        client->set_basic_auth(exchange.user, exchange.password);
    }
    const auto [connectSeconds, connectMicroseconds] = SecondsAndMicroseconds(exchange.connectTimeout);
    client->set_connection_timeout(connectSeconds, connectMicroseconds);
    const auto [stallSeconds, stallMicroseconds] = SecondsAndMicroseconds(exchange.stallTimeout);
    // These limit each wait on the socket, not the whole exchange: a long download may go on for
    // as long as bytes keep arriving.
    client->set_read_timeout(stallSeconds, stallMicroseconds);
    client->set_write_timeout(stallSeconds, stallMicroseconds);
    client->set_keep_alive(false);
    // A redirect is handed back like any other reply, with its `Location` passed to `OnHeaders`.
    client->set_follow_location(false);
    // The address is sent as its caller escaped it, and the reply taken as it comes, with no encoding asked for.
    client->set_url_encode(false);
    client->set_decompress(false);
    client->set_tcp_nodelay(true);
    client->set_socket_options([&hooks](socket_t socket) { hooks.OnSocket(socket); });

    httplib::Request request;
    request.method = exchange.method;
    request.path = exchange.target;
    request.set_header("User-Agent", "Solvarin");
    if (!exchange.contentType.empty()) {
        request.set_header("Content-Type", exchange.contentType);
    }
    if (exchange.body) {
        request.body = *exchange.body;
    }
    // Called once the headers are in and before the body is read, so a false return spares the
    // download.
    request.response_handler = [&hooks](const httplib::Response& response) {
        const std::string length = response.get_header_value("Content-Length");
        std::int64_t bytes = -1;
        // Only plain digits count, at most 18 of them, which fit 64 bits, so `stoll` cannot throw.
        // "1000" gives 1000; a missing length or "12a" leaves -1.
        if (!length.empty() && length.find_first_not_of("0123456789") == std::string::npos && length.size() < 19) {
            bytes = std::stoll(length);
        }
        return hooks.OnHeaders(response.status, bytes, response.get_header_value("Location"));
    };
    // The body goes to the hooks piece by piece rather than gathering in `response`, so its size
    // does not add to memory here.
    request.content_receiver = [&hooks](const char* bytes, std::size_t count, std::uint64_t, std::uint64_t total) {
        return hooks.OnBytes(bytes, count, total);
    };

    httplib::Response response;
    httplib::Error error = httplib::Error::Success;
    client->send(request, response, error);
    // A status such as 404 still counts as `Replied`, since only a failed transfer sets `error`.
    // The status means something only beside the outcome.
    reply.outcome = OutcomeOf(error);
    reply.status = response.status;
}

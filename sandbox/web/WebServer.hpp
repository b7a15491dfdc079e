#pragma once

#include "sandbox/web/AccountService.hpp"

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace solvarin::sandbox {

/// The page that a purchase paid with money leads to. It takes no payment.
constexpr std::string_view PaymentPath = "pay";

struct WebReply {
    std::string body;
    int status = 200;
    /// Empty for raw bytes.
    std::string contentType;
    /// The connection is dropped in place of an answer.
    bool broken = false;
};

/// HTTP on loopback, on threads of its own. Every GET and POST goes to one function.
class WebServer {
public:
    /// Port 0 lets the system choose. Throws if the port is taken.
    WebServer(int port, std::function<WebReply(const WebRequest&)> answer);
    ~WebServer();

    int Port() const { return _port; }

private:
    std::unique_ptr<httplib::Server> _server;
    int _port;
    std::jthread _thread;
};

} // namespace solvarin::sandbox

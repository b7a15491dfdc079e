#include "sandbox/web/WebServer.hpp"

#include <fmt/format.h>
#include <httplib.h>

namespace solvarin::sandbox {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t WorkerCount = 3;
constexpr std::size_t MaxBodySize = 4096;

void Respond(WebReply reply, httplib::Response& response) {
    if (reply.broken) {
        response.set_content_provider(1, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    response.status = reply.status;
    // Any text type would be compressed, which loopback has no use for.
    response.set_header("Content-Type", reply.contentType.empty() ? "application/octet-stream" : reply.contentType);
    response.body = std::move(reply.body);
}

} // namespace

WebServer::WebServer(int port, std::function<WebReply(const WebRequest&)> answer)
    : _server(std::make_unique<httplib::Server>()), _port(port) {
    const auto handle = [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
        Respond(answer({request.path.substr(1), {request.params.begin(), request.params.end()}}), response);
    };
    _server->Get("/.*", handle).Post("/.*", handle);
    _server->new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
    _server->set_payload_max_length(MaxBodySize);
    _server->set_tcp_nodelay(true);
    // An idle connection would hold a worker, and hold up stopping.
    _server->set_keep_alive_max_count(1);
    // The library's default would let two sandboxes share a port.
    _server->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    if (port == 0) {
        _port = _server->bind_to_any_port(Loopback);
    } else if (!_server->bind_to_port(Loopback, port)) {
        _port = -1;
    }
    if (_port < 0) {
        throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    }
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    // A server that is not running yet cannot be stopped.
    while (!_server->is_running()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

WebServer::~WebServer() {
    _server->stop();
}

} // namespace solvarin::sandbox

#include "engine/platform/Http.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/HttpExchange.hpp"
#include "engine/platform/SharedLibrary.hpp"
#include "engine/platform/WebAddress.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace solvarin {

using Clock = std::chrono::steady_clock;

/// Shared with the request's thread, which owns the request and the response until `done` is set.
struct HttpTransfer::State {
    HttpRequest request;
    HttpResponse response;
    std::atomic<float> progress = 0;
    std::atomic<bool> done = false;
    Clock::time_point deadline;

    /// Set once, when the request is cancelled or runs out of time.
    std::atomic<bool> interrupted = false;
    std::atomic<bool> timedOut = false;
    std::mutex socketLock;
    /// Copies of the sockets that the request has open, so that shutting them down breaks off any wait on them.
    std::vector<int> sockets;

    void Interrupt(bool forTime) {
        const std::lock_guard lock(socketLock);
        if (interrupted) {
            return;
        }
        timedOut = forTime;
        interrupted = true;
        for (const int socket : sockets) {
            shutdown(socket, SHUT_RDWR);
        }
    }

    void Keep(int socket) {
        const std::lock_guard lock(socketLock);
        if (const int copy = fcntl(socket, F_DUPFD_CLOEXEC, 0); copy >= 0) {
            sockets.push_back(copy);
        }
        // A socket shut down before it connects fails at its first exchange of bytes.
        if (interrupted) {
            shutdown(socket, SHUT_RDWR);
        }
    }

    void CloseSockets() {
        const std::lock_guard lock(socketLock);
        for (const int socket : sockets) {
            close(socket);
        }
        sockets.clear();
    }
};

namespace {

using State = HttpTransfer::State;
namespace fs = std::filesystem;

constexpr auto ConnectTimeout = std::chrono::seconds(10);
/// The longest that a request waits to send or receive anything.
constexpr auto StallTimeout = std::chrono::seconds(20);
constexpr int MaxRedirects = 5;
/// How often a request waiting for a name checks whether it has been given up.
constexpr auto LookupPoll = std::chrono::milliseconds(20);
/// How long the watch sleeps with nothing to time.
constexpr auto IdleWatch = std::chrono::minutes(1);
constexpr const char* FormType = "application/x-www-form-urlencoded";

constexpr const char* Unsupported = "Unsupported protocol";
constexpr const char* Malformed = "URL using bad/illegal format or missing URL";
constexpr const char* TimedOut = "Timeout was reached";

/// The web module, loaded by the first request from beside the program, and never unloaded.
RunHttpExchange WebModule() {
    static const RunHttpExchange run = [] {
        const fs::path file = fs::read_symlink("/proc/self/exe").parent_path() / HttpModuleFile;
        const SharedLibrary library(file.c_str());
        RunHttpExchange entry = nullptr;
        library.Find(entry, HttpModuleEntry);
        return entry;
    }();
    return run;
}

/// Thrown when a request fails, with the text that says why.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A name looked up on a thread of its own, which the request leaves behind if it is given up meanwhile: the system's
/// lookup cannot be interrupted.
struct Lookup {
    std::mutex lock;
    std::condition_variable found;
    bool done = false;
    std::vector<std::string> addresses;
};

std::vector<std::string> NumericAddresses(const std::string& host, int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* list = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0) {
        return {};
    }
    std::vector<std::string> addresses;
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0 &&
            std::ranges::find(addresses, text.data()) == addresses.end()) {
            addresses.emplace_back(text.data());
        }
    }
    freeaddrinfo(list);
    return addresses;
}

/// The numeric addresses of `host`, in the order to try them.
std::vector<std::string> Resolve(const std::string& host, State& state, Clock::time_point deadline) {
    if (std::vector<std::string> numeric = NumericAddresses(host, AI_NUMERICHOST); !numeric.empty()) {
        return numeric;
    }
    const auto lookup = std::make_shared<Lookup>();
    std::thread([lookup, host] {
        std::vector<std::string> addresses = NumericAddresses(host, 0);
        const std::lock_guard lock(lookup->lock);
        lookup->addresses = std::move(addresses);
        lookup->done = true;
        lookup->found.notify_all();
    }).detach();
    std::unique_lock lock(lookup->lock);
    while (!lookup->found.wait_for(lock, LookupPoll, [&] { return lookup->done; })) {
        if (state.interrupted || Clock::now() >= deadline) {
            throw Failure(TimedOut);
        }
    }
    return std::move(lookup->addresses);
}

bool IsRedirect(int status) {
    return status == 300 || status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// One exchange of a request, gathering the reply's body.
class Leg final : public HttpExchangeHooks {
public:
    explicit Leg(State& state) : _state(state), _lastHeard(Clock::now()) {}

    void OnSocket(int socket) override { _state.Keep(socket); }

    bool OnHeaders(int status, std::int64_t length, const std::string& location) override {
        _lastHeard = Clock::now();
        if (_state.interrupted) {
            return false;
        }
        if (IsRedirect(status) && !location.empty()) {
            location_ = location;
            return true;
        }
        // A reply that says its length is given its room at once. Grown a piece at a time, a bundle of megabytes
        // left the heap as large as the pieces it had doubled through, long after the reply itself had gone.
        const std::size_t most = _state.request.maxReplyBytes;
        if (length > 0 && static_cast<std::uint64_t>(length) > most) {
            tooLarge = true;
            return false;
        }
        _state.response.body.clear();
        if (length > 0) {
            _state.response.body.reserve(static_cast<std::size_t>(length));
        }
        return true;
    }

    bool OnBytes(const char* bytes, std::size_t count, std::uint64_t total) override {
        _lastHeard = Clock::now();
        if (_state.interrupted) {
            return false;
        }
        _received += count;
        if (_received > _state.request.maxReplyBytes) {
            tooLarge = true;
            return false;
        }
        if (!location_.empty()) {
            return true;
        }
        _state.response.body.append(bytes, count);
        if (total > 0) {
            _state.progress = std::min(static_cast<float>(_received) / static_cast<float>(total), 1.0f);
        }
        return true;
    }

    /// Whether the last wait gave up for want of anything heard.
    bool Stalled() const { return Clock::now() - _lastHeard >= StallTimeout - std::chrono::milliseconds(100); }

    /// Where the reply redirects to, if it does.
    const std::string& Location() const { return location_; }

    bool tooLarge = false;

private:
    State& _state;
    Clock::time_point _lastHeard;
    std::size_t _received = 0;
    std::string location_;
};

std::string TextOf(HttpExchangeOutcome outcome, const Leg& leg) {
    switch (outcome) {
        case HttpExchangeOutcome::CannotConnect:
            return "Couldn't connect to server";
        case HttpExchangeOutcome::ConnectTimedOut:
            return TimedOut;
        case HttpExchangeOutcome::SendFailed:
            return leg.Stalled() ? TimedOut : "Failed sending data to the peer";
        case HttpExchangeOutcome::ReceiveFailed:
            return leg.Stalled() ? TimedOut : "Failure when receiving data from the peer";
        case HttpExchangeOutcome::TlsFailed:
            return "SSL connect error";
        case HttpExchangeOutcome::CertificateRejected:
            return "The server's certificate was not accepted";
        default:
            return "The web request failed";
    }
}

/// A request as its thread runs it, through proxies and redirects.
class Run {
public:
    Run(State& state, const WebProxies& proxies) : _state(state), _proxies(proxies), _start(Clock::now()) {
        const HttpRequest& request = state.request;
        _body = request.body;
        _contentType = request.contentType;
        if (_body && _contentType.empty()) {
            _contentType = FormType;
            _formTypeAdded = true;
        }
    }

    void operator()() {
        HttpResponse& response = _state.response;
        try {
            Follow();
        } catch (const Failure& failure) {
            response.connectionError = _state.timedOut ? TimedOut : failure.what();
            response.body.clear();
        } catch (const std::exception& error) {
            response.connectionError = fmt::format("The web request failed: {}", error.what());
            response.body.clear();
        }
    }

private:
    void Follow() {
        bool unsupported = false;
        std::optional<WebAddress> address = WebAddress::Parse(_state.request.url, &unsupported);
        if (!address) {
            throw Failure(unsupported ? Unsupported : Malformed);
        }
        // A request begun over https is never redirected to a plain connection.
        const bool secureOnly = address->secure;
        for (int redirects = 0;; ++redirects) {
            const std::string location = Exchange(*address);
            if (location.empty()) {
                return;
            }
            if (redirects == MaxRedirects) {
                throw Failure("Number of redirects hit maximum amount");
            }
            address = address->Follow(location, &unsupported);
            if (!address) {
                throw Failure(unsupported ? Unsupported : Malformed);
            }
            if (secureOnly && !address->secure) {
                throw Failure(Unsupported);
            }
            const int status = _state.response.status;
            if (_body && (status == 301 || status == 302 || status == 303)) {
                _body.reset();
                if (_formTypeAdded) {
                    _contentType.clear();
                }
            }
        }
    }

    /// Sends the request to `address` and takes its reply; returns where it redirects to, if it does.
    std::string Exchange(const WebAddress& address) {
        std::optional<WebProxy> proxy;
        try {
            proxy = _proxies.For(address);
        } catch (const std::runtime_error& error) {
            throw Failure(error.what());
        }
        const Clock::time_point connectBy = std::min(_start + ConnectTimeout, _state.deadline);
        const std::vector<std::string> numbers = Resolve(proxy ? proxy->host : address.host, _state, connectBy);
        if (numbers.empty()) {
            throw Failure(proxy ? "Couldn't resolve proxy name" : "Couldn't resolve host name");
        }
        HttpExchange exchange{
            .secure = address.secure,
            .host = address.host,
            .port = address.port,
            .proxyPort = proxy ? proxy->port : 0,
            .proxyUser = proxy ? proxy->user : "",
            .proxyPassword = proxy ? proxy->password : "",
            .user = address.user,
            .password = address.password,
            .method = _body ? "POST" : "GET",
            .target = address.target,
            .body = _body,
            .contentType = _contentType,
            .stallTimeout = StallTimeout,
        };
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            exchange.connectTo = numbers[i];
            exchange.connectTimeout = std::max(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                   std::min(connectBy, _state.deadline) - Clock::now()),
                                               std::chrono::milliseconds(1));
            Leg leg(_state);
            HttpExchangeReply reply;
            WebModule()(exchange, leg, reply);
            _state.CloseSockets();
            _state.response.status = reply.status > 0 ? reply.status : 0;
            if (_state.interrupted) {
                throw Failure(TimedOut);
            }
            if (leg.tooLarge) {
                throw Failure("Maximum file size exceeded");
            }
            const bool cannotConnect = reply.outcome == HttpExchangeOutcome::CannotConnect ||
                                       reply.outcome == HttpExchangeOutcome::ConnectTimedOut;
            if (cannotConnect && i + 1 < numbers.size() && Clock::now() < connectBy) {
                continue;
            }
            if (reply.outcome != HttpExchangeOutcome::Replied) {
                throw Failure(TextOf(reply.outcome, leg));
            }
            return leg.Location();
        }
        return "";
    }

    State& _state;
    const WebProxies& _proxies;
    Clock::time_point _start;
    std::optional<std::string> _body;
    std::string _contentType;
    bool _formTypeAdded = false;
};

/// Runs each request on a thread of its own, so that the speed of a download does not depend on the frame rate, and
/// watches the time that each is given.
class HttpWorker {
public:
    HttpWorker() : _proxies(WebProxies::FromEnvironment()) {
        _watch = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
    }

    ~HttpWorker() {
        {
            const std::lock_guard lock(_lock);
            for (Request& request : _requests) {
                request.state->Interrupt(false);
            }
        }
        _watch.request_stop();
        _changed.notify_all();
        _watch.join();
        // Each request ends at once, since its sockets are shut and its lookup of a name is left behind.
        for (Request& request : _requests) {
            request.thread.join();
        }
    }

    void Start(std::shared_ptr<State> state) {
        const std::lock_guard lock(_lock);
        ++_running;
        Request& request = _requests.emplace_back();
        request.state = std::move(state);
        request.thread = std::thread([this, &request] { RunRequest(request); });
        ++_changes;
        _changed.notify_all();
    }

    bool IsBusy() const { return _running > 0; }

private:
    struct Request {
        std::shared_ptr<State> state;
        std::thread thread;
        bool over = false;
    };

    void RunRequest(Request& request) {
        // A peer that has closed its end would raise SIGPIPE as the TLS library writes to it: on this thread only, it
        // is blocked and the write fails instead.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

        State& state = *request.state;
        Run(state, _proxies)();
        state.progress = 1;
        state.done = true;
        const std::lock_guard lock(_lock);
        request.over = true;
        --_running;
        ++_changes;
        _changed.notify_all();
    }

    /// Interrupts each request that has run out of time, and joins the threads of those that are over.
    void Watch(const std::stop_token& stop) {
        std::unique_lock lock(_lock);
        while (!stop.stop_requested()) {
            const Clock::time_point now = Clock::now();
            Clock::time_point next = now + IdleWatch;
            for (auto request = _requests.begin(); request != _requests.end();) {
                if (request->over) {
                    request->thread.join();
                    request = _requests.erase(request);
                    continue;
                }
                if (now >= request->state->deadline) {
                    request->state->Interrupt(true);
                } else {
                    next = std::min(next, request->state->deadline);
                }
                ++request;
            }
            const std::size_t seen = _changes;
            _changed.wait_until(lock, stop, next, [&] { return _changes != seen; });
        }
    }

    const WebProxies _proxies;
    std::mutex _lock;
    std::condition_variable_any _changed;
    /// A list, so that each thread's request stays where it is as others come and go.
    std::list<Request> _requests;
    /// Counts the requests begun and ended, for the watch to see that it has more to do.
    std::size_t _changes = 0;
    std::atomic<std::size_t> _running = 0;
    std::jthread _watch;
};

} // namespace

std::string HttpResponse::ErrorText() const {
    return Arrived() ? fmt::format("HTTP status {}", status) : connectionError;
}

HttpTransfer::HttpTransfer(HttpRequest request) : _state(std::make_shared<State>()) {
    _state->deadline = Clock::now() + request.timeout;
    _state->request = std::move(request);
    Service<HttpWorker>().Start(_state);
}

HttpTransfer::~HttpTransfer() {
    _state->Interrupt(false);
}

bool HttpTransfer::AnyRunning() {
    const auto* worker = Engine::Current().FindService<HttpWorker>();
    return worker && worker->IsBusy();
}

bool HttpTransfer::IsDone() const {
    return _state->done;
}

Wait HttpTransfer::Finished() const {
    return WaitUntil([state = _state] { return state->done.load(); });
}

float HttpTransfer::Progress() const {
    return _state->progress;
}

const HttpResponse& HttpTransfer::Response() const {
    if (!IsDone()) {
        throw std::logic_error("the web request is still running");
    }
    return _state->response;
}

std::string EscapeQueryValue(std::string_view value) {
    return PercentEncode(value);
}

} // namespace solvarin

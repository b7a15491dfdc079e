#include "engine/platform/Http.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/SharedLibrary.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace solvarin {

/// Shared with the worker, which owns all but the atomics until `done` is set.
struct HttpTransfer::State {
    HttpRequest request;
    HttpResponse response;
    std::atomic<float> progress = 0;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> done = false;
};

namespace {

using State = HttpTransfer::State;

constexpr long ConnectTimeoutSeconds = 10;
constexpr long StallTimeoutSeconds = 20;
constexpr long MaxRedirects = 5;
constexpr int BusyPollMs = 100;
constexpr int IdlePollMs = 60'000;

/// libcurl, loaded when the first request or the first escape needs it rather than before the first frame, which has
/// no use for it and would wait for it and the dozen libraries behind it.
struct Curl {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_escape) easyEscape = nullptr;
    decltype(&curl_free) free = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;

    /// Once for the process, and never unloaded: other libraries share what it sets up.
    static const Curl& Library() {
        static const Curl library = Load();
        return library;
    }

private:
    /// Among the libraries behind libcurl is a TLS library that only its LDAP and RTMP support would use, and they
    /// start it themselves when they do; left alone, it starts itself as it loads and holds most of a megabyte that
    /// nothing calls. It is told not to for this load only, so that no program started later inherits that.
    static SharedLibrary LoadWithoutIdleTls() {
        constexpr const char* NoImplicitStart = "GNUTLS_NO_IMPLICIT_INIT";
        const bool wasSet = std::getenv(NoImplicitStart) != nullptr;
        setenv(NoImplicitStart, "1", /*replace=*/0);
        const std::unique_ptr<const char, void (*)(const char*)> unsetAfter(wasSet ? nullptr : NoImplicitStart,
                                                                            [](const char* name) { unsetenv(name); });
        return SharedLibrary("libcurl.so.4");
    }

    static Curl Load() {
        const SharedLibrary library = LoadWithoutIdleTls();
        Curl curl;
        library.Find(curl.globalInit, "curl_global_init");
        library.Find(curl.easyInit, "curl_easy_init");
        library.Find(curl.easySetopt, "curl_easy_setopt");
        library.Find(curl.easyGetinfo, "curl_easy_getinfo");
        library.Find(curl.easyStrerror, "curl_easy_strerror");
        library.Find(curl.easyCleanup, "curl_easy_cleanup");
        library.Find(curl.easyEscape, "curl_easy_escape");
        library.Find(curl.free, "curl_free");
        library.Find(curl.slistAppend, "curl_slist_append");
        library.Find(curl.slistFreeAll, "curl_slist_free_all");
        library.Find(curl.multiInit, "curl_multi_init");
        library.Find(curl.multiAddHandle, "curl_multi_add_handle");
        library.Find(curl.multiRemoveHandle, "curl_multi_remove_handle");
        library.Find(curl.multiPerform, "curl_multi_perform");
        library.Find(curl.multiInfoRead, "curl_multi_info_read");
        library.Find(curl.multiPoll, "curl_multi_poll");
        library.Find(curl.multiWakeup, "curl_multi_wakeup");
        library.Find(curl.multiCleanup, "curl_multi_cleanup");
        if (curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("libcurl does not start");
        }
        return curl;
    }
};

int NoteProgress(void* target, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    if (total > 0) {
        static_cast<State*>(target)->progress =
            std::min(static_cast<float>(received) / static_cast<float>(total), 1.0f);
    }
    return 0;
}

/// A request as libcurl runs it.
class Exchange {
public:
    Exchange(CURLM* multi, std::shared_ptr<State> state, const std::string& unproxiedHosts)
        : _multi(multi), _state(std::move(state)), _easy(Curl::Library().easyInit()) {
        const HttpRequest& request = _state->request;
        _headers = Curl::Library().slistAppend(nullptr, "Expect:");
        if (!request.contentType.empty()) {
            _headers = Curl::Library().slistAppend(_headers, ("Content-Type: " + request.contentType).c_str());
        }
        if (request.body) {
            Curl::Library().easySetopt(_easy, CURLOPT_POSTFIELDS, request.body->data());
            Curl::Library().easySetopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                       static_cast<curl_off_t>(request.body->size()));
        }
        Curl::Library().easySetopt(_easy, CURLOPT_URL, request.url.c_str());
        Curl::Library().easySetopt(_easy, CURLOPT_HTTPHEADER, _headers);
        Curl::Library().easySetopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        Curl::Library().easySetopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR,
                                   request.url.starts_with("https") ? "https" : "http,https");
        Curl::Library().easySetopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        Curl::Library().easySetopt(_easy, CURLOPT_MAXREDIRS, MaxRedirects);
        Curl::Library().easySetopt(_easy, CURLOPT_NOPROXY, unproxiedHosts.c_str());
        Curl::Library().easySetopt(_easy, CURLOPT_NOSIGNAL, 1L);
        Curl::Library().easySetopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        Curl::Library().easySetopt(_easy, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        Curl::Library().easySetopt(_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        Curl::Library().easySetopt(_easy, CURLOPT_LOW_SPEED_TIME, StallTimeoutSeconds);
        Curl::Library().easySetopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplyBytes));
        Curl::Library().easySetopt(_easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        Curl::Library().easySetopt(_easy, CURLOPT_WRITEDATA, this);
        Curl::Library().easySetopt(_easy, CURLOPT_XFERINFOFUNCTION, NoteProgress);
        Curl::Library().easySetopt(_easy, CURLOPT_XFERINFODATA, _state.get());
        Curl::Library().easySetopt(_easy, CURLOPT_NOPROGRESS, 0L);
        Curl::Library().multiAddHandle(_multi, _easy);
    }

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    /// The result is published only here, once libcurl can no longer touch the state.
    ~Exchange() {
        Curl::Library().multiRemoveHandle(_multi, _easy);
        Curl::Library().easyCleanup(_easy);
        Curl::Library().slistFreeAll(_headers);
        _state->progress = 1;
        _state->done = true;
    }

    const CURL* Handle() const { return _easy; }
    bool IsOver() const { return _finished || _state->cancelled; }

    void Finish(CURLcode result) {
        HttpResponse& response = _state->response;
        long status = 0;
        Curl::Library().easyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            response.connectionError =
                Curl::Library().easyStrerror(result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result);
            response.body.clear();
        }
        _finished = true;
    }

private:
    /// A reply that says its length is given its room at once. Grown a piece at a time, a bundle of megabytes left
    /// the worker's heap as large as the pieces it had doubled through, long after the reply itself had gone.
    static std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
        Exchange& exchange = *static_cast<Exchange*>(target);
        const HttpRequest& request = exchange._state->request;
        std::string& body = exchange._state->response.body;
        if (body.size() + count > request.maxReplyBytes) {
            return 0;
        }
        if (body.empty()) {
            curl_off_t length = -1;
            Curl::Library().easyGetinfo(exchange._easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            if (length > 0 && static_cast<std::size_t>(length) <= request.maxReplyBytes) {
                body.reserve(static_cast<std::size_t>(length));
            }
        }
        body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    std::shared_ptr<State> _state;
    CURL* _easy;
    curl_slist* _headers = nullptr;
    bool _finished = false;
};

/// The thread that runs all requests, so that the speed of a download does not depend on the frame rate.
class HttpWorker {
public:
    HttpWorker() {
        _multi = Curl::Library().multiInit();
        if (!_multi) {
            throw std::runtime_error("libcurl does not start");
        }
        for (const char* variable : {"no_proxy", "NO_PROXY"}) {
            if (const char* hosts = std::getenv(variable)) {
                _unproxiedHosts += fmt::format(",{}", hosts);
            }
        }
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    ~HttpWorker() {
        _thread.request_stop();
        Curl::Library().multiWakeup(_multi);
        _thread.join();
        Curl::Library().multiCleanup(_multi);
    }

    void Start(std::shared_ptr<State> state) {
        const std::lock_guard lock(_arrivalLock);
        _arrivals.push_back(std::move(state));
        ++_running;
        Curl::Library().multiWakeup(_multi);
    }

    bool IsBusy() const { return _running > 0; }

private:
    std::vector<std::shared_ptr<State>> TakeArrivals() {
        const std::lock_guard lock(_arrivalLock);
        return std::exchange(_arrivals, {});
    }

    void Run(const std::stop_token& stop) {
        std::vector<std::unique_ptr<Exchange>> exchanges;
        while (!stop.stop_requested()) {
            for (std::shared_ptr<State>& state : TakeArrivals()) {
                exchanges.push_back(std::make_unique<Exchange>(_multi, std::move(state), _unproxiedHosts));
            }
            int count = 0;
            Curl::Library().multiPerform(_multi, &count);
            while (const CURLMsg* message = Curl::Library().multiInfoRead(_multi, &count)) {
                for (const auto& exchange : exchanges) {
                    if (message->msg == CURLMSG_DONE && exchange->Handle() == message->easy_handle) {
                        exchange->Finish(message->data.result);
                    }
                }
            }
            _running -= std::erase_if(exchanges, [](const auto& exchange) { return exchange->IsOver(); });
            Curl::Library().multiPoll(_multi, nullptr, 0, exchanges.empty() ? IdlePollMs : BusyPollMs, nullptr);
        }
    }

    CURLM* _multi = nullptr;
    /// No proxy can reach this machine's loopback.
    std::string _unproxiedHosts = "localhost,127.0.0.1,::1";
    std::mutex _arrivalLock;
    std::vector<std::shared_ptr<State>> _arrivals;
    std::atomic<std::size_t> _running = 0;
    std::jthread _thread;
};

} // namespace

std::string HttpResponse::ErrorText() const {
    return Arrived() ? fmt::format("HTTP status {}", status) : connectionError;
}

HttpTransfer::HttpTransfer(HttpRequest request) : _state(std::make_shared<State>()) {
    _state->request = std::move(request);
    Service<HttpWorker>().Start(_state);
}

HttpTransfer::~HttpTransfer() {
    _state->cancelled = true;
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
    const std::string text(value);
    const std::unique_ptr<char, void (*)(void*)> escaped(
        Curl::Library().easyEscape(nullptr, text.c_str(), static_cast<int>(text.size())), Curl::Library().free);
    return escaped ? escaped.get() : "";
}

} // namespace solvarin

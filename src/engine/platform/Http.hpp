#pragma once

#include "engine/routines/Routine.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace solvarin {

struct HttpRequest {
    /// http or https; certificates are verified.
    std::string url;
    /// With a body, even an empty one, it is a POST.
    std::optional<std::string> body;
    std::string contentType;
    /// For the whole exchange, by the system's clock. Connecting and a stalled transfer have shorter limits.
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    /// A longer reply is a failure.
    std::size_t maxReplyBytes = std::size_t{4} << 20;
};

struct HttpResponse {
    /// Why no whole reply came; empty if one did. It never quotes the address, which may hold a secret.
    std::string connectionError;
    int status = 0;
    std::string body;

    /// A reply came, whatever its status.
    bool Arrived() const { return connectionError.empty(); }
    bool Succeeded() const { return Arrived() && status >= 200 && status < 300; }
    /// The connection error, or else the status in words.
    std::string ErrorText() const;
};

/// One web request, running in the background from its construction. Destroying it cancels the request, so one
/// that is a local of a routine ends with the routine's owner:
///
///     HttpTransfer transfer({.url = url});
///     co_await transfer.Finished();
///     Use(transfer.Response());
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// Whether any request is under way: a test that steps time lets real time pass meanwhile.
    static bool AnyRunning();

    bool IsDone() const;
    Wait Finished() const;

    /// Of the reply, from 0 to 1.
    float Progress() const;

    /// Throws until it is done.
    const HttpResponse& Response() const;

    struct State;

private:
    std::shared_ptr<State> _state;
};

/// Percent-encodes a value for the query of an address.
std::string EscapeQueryValue(std::string_view value);

} // namespace solvarin

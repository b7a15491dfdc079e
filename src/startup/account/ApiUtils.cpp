/*
 * Builds the HTTP requests to the account service, sends them and shows texts as toasts. The calls
 * pick a method and an address and go through Send, which waits for the transfer and then runs one
 * of two callbacks. CallGetApi and CallGetApiWithStatus put the toast about an unreachable server
 * before the caller's failure callback; the other calls leave that to the caller.
 */
#include "startup/account/ApiUtils.hpp"

#include "core/Config.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/base/Log.hpp"
#include "engine/text/Markup.hpp"
#include "engine/text/Utf8.hpp"

namespace solvarin::ApiUtils {
namespace {

constexpr const char* JsonType = "application/json";

/// A reply may be a proxy's whole error page.
constexpr std::size_t LongestShownReply = 300;

// The parameters are taken by value because the routine is suspended during the transfer and goes
// on after its caller has returned.
Routine Send(HttpRequest request, Callback<int, std::string> onReply, Callback<> onFailure) {
    const HttpTransfer transfer(std::move(request));
    co_await transfer.Finished();

    const HttpResponse& response = transfer.Response();
    if (response.Arrived()) {
        onReply(response.status, response.body);
    } else {
        Log::Error("{}", response.connectionError);
        onFailure();
    }
}

Routine Send(HttpRequest request, Callback<std::string> onReply, Callback<> onFailure) {
    const auto bodyOnly = [onReply](int /*status*/, const std::string& body) { onReply(body); };
    return Send(std::move(request), Callback<int, std::string>::Unowned(bodyOnly), std::move(onFailure));
}

void FailedGet(Callback<> onFailure) {
    ShowUnreachable();
    onFailure();
}

} // namespace

// Paths such as `home/login` are appended directly, so the configured address has to bring its own
// closing slash.
std::string server_adress() {
    return Config::Build().AccountUrl();
}

std::string WithQuery(std::string_view path,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> query) {
    std::string url(path);
    char separator = '?';
    for (const auto& [key, value] : query) {
        // The exchange yields `?` once and `&` from then on: path `a` with x=1 and y=2 gives
        // `a?x=1&y=2`. Only values are escaped, so a key must already be fit for an address.
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), key, EscapeQueryValue(value));
    }
    return url;
}

Routine CallGetApi(std::string url, Callback<std::string> callBackFunction, Callback<> onFailure) {
    const auto failed = [onFailure] { FailedGet(onFailure); };
    return Send(HttpGet(server_adress() + url), std::move(callBackFunction), Callback<>::Unowned(failed));
}

Routine CallGetApiWithStatus(std::string url, Callback<int, std::string> callBackFunction, Callback<> onFailure) {
    const auto failed = [onFailure] { FailedGet(onFailure); };
    return Send(HttpGet(server_adress() + url), std::move(callBackFunction), Callback<>::Unowned(failed));
}

Routine CallPostApi(std::string url, Callback<std::string> callBackFunction, Callback<> onFailure,
                    std::string request) {
    return Send(HttpPost(server_adress() + url, std::move(request)), std::move(callBackFunction), std::move(onFailure));
}

Routine CallGetApiFake(std::string url, Callback<std::string> callBackFunction) {
    return Send(HttpGet(std::move(url)), std::move(callBackFunction), {});
}

Routine CallPostApi2(std::string url) {
    const auto log = [](const std::string& body) { Log::Error("response {}", body); };
    return Send(HttpPost(std::move(url)), Callback<std::string>::Unowned(log), {});
}

HttpRequest HttpGet(std::string url) {
    return {.url = std::move(url), .contentType = JsonType};
}

HttpRequest HttpPost(std::string url, std::string jsonData) {
    return {.url = std::move(url), .body = std::move(jsonData), .contentType = JsonType};
}

HttpRequest HttpPost(std::string url) {
    return {.url = std::move(url), .body = "POST", .contentType = "application/x-www-form-urlencoded"};
}

void ShowReply(std::string_view text) {
    // Without a notice canvas or a text nothing happens, so callers need not check for either.
    if (CanvasNotice* notice = CanvasNotice::Instance(); notice && !text.empty()) {
        // Truncation comes before escaping; the other way round, the cut could split an escape
        // sequence and the added characters would use up the limit.
        notice->ShowTextNotice(Markup::Escape(Utf8::Truncate(text, LongestShownReply)));
    }
}

void ShowUnreachable() {
    ShowReply("Không thể kết nối tới máy chủ");
}

} // namespace solvarin::ApiUtils

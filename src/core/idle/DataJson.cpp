/*
 * Downloads a URL in a coroutine that both loaders share. Fetch passes the body on only when the
 * response succeeded, and otherwise logs the error text without calling back.
 */
#include "core/idle/DataJson.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/Http.hpp"

namespace solvarin {
namespace {

// The url is taken by value so that it lives in the coroutine's own frame, whatever the caller
// does after the first suspension.
Routine Fetch(std::string url, Callback<std::string> onBody) {
    const HttpTransfer transfer({.url = std::move(url)});
    co_await transfer.Finished();
    if (const HttpResponse& response = transfer.Response(); response.Succeeded()) {
        onBody(response.body);
    } else {
        Log::Error("{}", response.ErrorText());
    }
}

} // namespace

Routine DataJson::Loadtext(std::string url, Callback<std::string> callback) {
    return Fetch(std::move(url), Callback<std::string>::Unowned([callback](const std::string& body) {
                     Log::Info("{}", body);
                     callback(body);
                 }));
}

Routine DataJson::LoadImage(std::string url) {
    return Fetch(std::move(url), nullptr);
}

void DataJson::OnStart() {
    StartRoutine(Loadtext(urlNpc, nullptr));
}

std::string DataJson::DefaultUrl() {
    return SOLVARIN_NPC_CHAT_URL;
}

} // namespace solvarin

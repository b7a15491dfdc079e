#pragma once

#include "engine/platform/Http.hpp"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

/// Requests to the account service. Each is a routine, and so ends with whoever started it. Any reply, whatever its
/// status, goes to the callback; `onFailure` runs when none came. Addresses may hold secrets and are never logged.
namespace solvarin::ApiUtils {

std::string server_adress();

/// `path` with a query whose values are percent-encoded.
std::string WithQuery(std::string_view path,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> query);

/// Tells the player when no reply comes.
Routine CallGetApi(std::string url, Callback<std::string> callBackFunction, Callback<> onFailure = {});

/// The same, for a caller that reads the reply's status too.
Routine CallGetApiWithStatus(std::string url, Callback<int, std::string> callBackFunction, Callback<> onFailure = {});

/// `request` is JSON text.
Routine CallPostApi(std::string url, Callback<std::string> callBackFunction, Callback<> onFailure = {},
                    std::string request = "null");

/// These two take a whole address; the second only logs the reply.
Routine CallGetApiFake(std::string url, Callback<std::string> callBackFunction);
Routine CallPostApi2(std::string url);

HttpRequest HttpGet(std::string url);
HttpRequest HttpPost(std::string url, std::string jsonData);
HttpRequest HttpPost(std::string url);

/// Shows a text of the service letter for letter as a toast.
void ShowReply(std::string_view text);
void ShowUnreachable();

} // namespace solvarin::ApiUtils

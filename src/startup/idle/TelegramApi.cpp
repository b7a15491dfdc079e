/*
 * Sends a text to the bot service's sendMessage method, with the chat and the text in the query.
 * Configure must have read the three attributes first, and the reply is not used here.
 */
#include "startup/idle/TelegramApi.hpp"

#include "engine/templates/Element.hpp"
#include "startup/account/ApiUtils.hpp"

#include <fmt/core.h>

namespace solvarin {

void TelegramApi::Configure(const Element& element) {
    _address = element.RequiredText("address");
    _token = element.RequiredText("token");
    _chatId = element.RequiredText("chatId");
}

void TelegramApi::sendToTelegram(std::string_view text) {
    const std::string method = fmt::format("{}/bot{}/sendMessage", _address, _token);
    StartRoutine(ApiUtils::CallPostApi2(ApiUtils::WithQuery(method, {{"chat_id", _chatId}, {"text", text}})));
}

} // namespace solvarin

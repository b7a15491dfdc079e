#pragma once

#include "core/Singleton.hpp"

namespace solvarin {

/// Posts a text to a group chat through a chat bot. Attributes: `address` (the bot service's), `token`, `chatId`.
class TelegramApi : public Singleton<TelegramApi> {
public:
    void sendToTelegram(std::string_view text);

protected:
    void Configure(const Element& element) override;

private:
    std::string _address;
    std::string _token;
    std::string _chatId;
};

} // namespace solvarin

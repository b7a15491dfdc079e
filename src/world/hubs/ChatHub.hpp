#pragma once

#include "world/hubs/HubDeclarations.hpp"

namespace solvarin {

/// The chat's events: the messages kept, oldest first. Their names and texts are plain text, not markup. Part of
/// `Game().Hub()`.
class ChatHub {
public:
    // clang-format off
    HUB_EVENT(AddSub_ShowChat, RemoveSub_ShowChat, NotifyChat, (const std::vector<ChatPB>&))
    // clang-format on
};

} // namespace solvarin

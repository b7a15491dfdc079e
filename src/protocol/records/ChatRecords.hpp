#pragma once

#include "protocol/Record.hpp"

namespace solvarin {

/// One chat message.
struct ChatPB {
    int64_t PB_FIELD(1, playerId);     ///< the sender
    std::string PB_FIELD(2, nameChat); ///< the sender's name
    int32_t PB_FIELD(3, Type);         ///< channel: 1 world, 2 nearby, 3 private, 4 guild, 6 party
    std::string PB_FIELD(4, Content);  ///< the text
    int64_t PB_FIELD(5, targetId);     ///< the receiver of a private message
    int32_t PB_FIELD(6, characterId);  ///< the sender's character class or avatar
};

/// A server notice.
struct MessagePB {
    int32_t PB_FIELD(1, errorCode);                  ///< kind of notice; the game reacts to some kinds
    int32_t PB_FIELD(2, messId);                     ///< the notice id (a row of the message catalogue)
    std::vector<std::string> PB_FIELD(3, subMesses); ///< values for the placeholders of its text
};

/// A list of system messages.
struct ListChatHeThongPB {
    std::vector<std::string> PB_FIELD(1, listChats); ///< the messages
    bool PB_FIELD(2, newChat);                       ///< a new message arrived
};

} // namespace solvarin

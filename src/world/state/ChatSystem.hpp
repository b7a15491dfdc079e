#pragma once

#include "protocol/records/ChatRecords.hpp"
#include "world/WorldPart.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

/// The channel of a chat message: world, nearby, private, guild, system or party.
enum class TypeMessage : std::int32_t { NONE, CHAT_ALL, CHAT_MAP, CHAT_RIENG, BANG_HOI, HE_THONG, TO_DOI };

/// The newest chat messages and system lines; reached as `Game().ChatSys()`. A server may send thousands of lines in a
/// frame: the lists that show them are laid out once a frame, with only the lines that are kept.
class ChatSystem : public WorldPart {
public:
    static constexpr std::size_t MaxLines = 100;

    explicit ChatSystem(GameManager& game);

    /// Oldest first. Names and contents are as other players typed them: escape them for a label.
    const std::vector<ChatPB>& Messages() const { return _listChat; }

    /// The system lines as one text, each under its time of day.
    std::string SystemLog() const;

    /// A message from the server: logs it, and shows nearby chat over its speaker's head.
    void HandleNewChat(const ChatPB& pb);

    /// Keeps the message; the hub hears of what came in a frame once, at its end, however many came.
    void AddNewChat(const ChatPB& pb);
    void AddNewChatSys(std::string_view text);

private:
    void NotifyNews();

    bool _hasNews = false;
    std::vector<ChatPB> _listChat;
    std::vector<std::string> _listChatSys;
};

} // namespace solvarin

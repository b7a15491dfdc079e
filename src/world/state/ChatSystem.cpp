/*
 * Keeps chat messages and system lines in two lists, each cut to the newest MaxLines. A chat
 * message raises a flag, and NotifyNews, called in the Animation phase, hands the hub the whole
 * list if the flag is up. System lines raise no flag; SystemLog joins them when asked.
 */
#include "world/state/ChatSystem.hpp"

#include "characters/PlayerManager.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Time.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"

#include <fmt/format.h>

#include <ctime>

namespace solvarin {
namespace {

template <class Line>
void AppendBounded(std::vector<Line>& log, Line line) {
    // Each call adds one line, so a test for equality holds the bound: at 100 lines the oldest
    // goes first and the size stays 100.
    if (log.size() == ChatSystem::MaxLines) {
        log.erase(log.begin());
    }
    log.push_back(std::move(line));
}

} // namespace

ChatSystem& GameManager::ChatSys() {
    return Part<ChatSystem>();
}

ChatSystem::ChatSystem(GameManager& game) : WorldPart(game) {
    // After the messages and the frame's own steps, before the layout.
    Engine::Current().On(Phase::Animation).Add(this, &ChatSystem::NotifyNews);
}

std::string ChatSystem::SystemLog() const {
    std::string text;
    for (const std::string& line : _listChatSys) {
        text += line;
    }
    return text;
}

void ChatSystem::HandleNewChat(const ChatPB& pb) {
    AddNewChat(pb);
    if (TypeMessage{pb.Type} == TypeMessage::CHAT_MAP) {
        _game.Players().HandleChatKhuVuc(pb.playerId, pb.Content);
    }
}

void ChatSystem::AddNewChat(const ChatPB& pb) {
    AppendBounded(_listChat, pb);
    _hasNews = true;
}

void ChatSystem::NotifyNews() {
    // The flag drops before the hub is called, so a message added during that call is published by
    // the next run.
    if (std::exchange(_hasNews, false)) {
        _game.Hub().NotifyChat(_listChat);
    }
}

void ChatSystem::AddNewChatSys(std::string_view text) {
    const std::time_t now = Time::WallMs() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    AppendBounded(_listChatSys, fmt::format("{}-{}-{}:\n{}\n", local.tm_hour, local.tm_min, local.tm_sec, text));
}

} // namespace solvarin

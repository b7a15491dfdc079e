/*
 * Plays a character straight on the game's rules, reaching the game through Sandbox::Run. The
 * constructor opens a session and enters the game with it, and the destructor ends it, so the
 * sandbox must outlive the bot.
 */
#include "sandbox/Bot.hpp"

#include "sandbox/game/Game.hpp"

namespace solvarin::sandbox {

Bot::Bot(Sandbox& sandbox, const std::string& name, int32_t type) : _sandbox(sandbox) {
    _sandbox.Run([&](Game& game) {
        const Character* known = game.FindCharacter(name);
        _id = known ? known->Id() : game.CreateCharacter(game.accounts.Create(), name, type).Id();
        _session = game.Open();
        _session->account = game.accounts.FindByCharacter(_id);
        game.Enter(*_session);
    });
}

Bot::~Bot() {
    _sandbox.Run([this](Game& game) { game.End(*_session); });
}

void Bot::Send(const ClientFrame& request) {
    _sandbox.Run([&](Game& game) { game.rules.Dispatch(*_session, request.request, request.payload); });
}

std::vector<std::string> Bot::TakePayloads(int32_t id) {
    DataBuffer frames;
    frames.AddBuffer(_sandbox.Run([this](Game&) { return std::exchange(_session->outbox, {}); }));
    // The outbox was emptied whole, so frames with other ids are kept in _received for a later
    // call that asks for them.
    while (auto frame = frames.GetData()) {
        _received[frame->id].push_back(std::move(frame->payload));
    }
    return std::exchange(_received[id], {});
}

} // namespace solvarin::sandbox

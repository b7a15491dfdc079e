/*
 * Plays a real client against its own sandbox and records what each client step costs. Restart,
 * which the constructor also calls, builds a client and its lockstep around a sandbox that lives
 * on. RunFrame then moves the sandbox's clock, settles, times the client's step and settles again.
 */
#include "bench/Session.hpp"

#include "engine/platform/Http.hpp"
#include "engine/render/Renderer.hpp"
#include "sandbox/game/Game.hpp"
#include "tools/drive/Routes.hpp"

#include <thread>

namespace solvarin::bench {

using namespace std::chrono_literals;

Session::Session(Display display) : _display(display) {
    Restart();
}

void Session::Restart() {
    const std::int64_t now = _server.Run([](sandbox::Game& game) { return game.Now(); });
    _client.emplace(Client::Settings{.options = {_server.AccountUrl(), _server.BundleUrl(), _folder.Path()},
                                     .window = {.headless = _display == Display::None},
                                     .engine = {.seed = 1, .wallClockMs = now}});
    _lockstep.emplace(_server);
    // With a window this stays null, and UnpackNewPictures then does nothing.
    _drawList = nullptr;
    if (_display == Display::None) {
        Service<Renderer>().drawOverlay.Add(this, &Session::NoteDrawList);
    }
}

void Session::EnterWorld() {
    PlayIntoWorld(*this, "Bench", 1);
    Wait(3s);
    // Drops the costs of getting here, so that the next call returns only later frames.
    TakeFrames();
}

void Session::RunFrame() {
    // The web answers in real time, and the client's time-outs must not race ahead of it.
    while (HttpTransfer::AnyRunning()) {
        std::this_thread::sleep_for(200us);
    }
    _server.Advance(FrameTime);
    // Kept outside the timed block, so that time spent here isn't counted as the client's cost.
    _lockstep->Settle();
    const Cost cost = Cost::Of([this] {
        _client->Step(FrameTime);
        UnpackNewPictures();
    });
    _frames.push_back(cost);
    _lockstep->Settle();
}

void Session::UnpackNewPictures() {
    if (_drawList) {
        _drawList->GetAtlas().PaintUploads([](const Atlas::Painted& painted) {
            if (painted.failure) {
                std::rethrow_exception(painted.failure);
            }
        });
    }
}

} // namespace solvarin::bench

#pragma once

#include "app/Client.hpp"
#include "bench/Cost.hpp"
#include "sandbox/Sandbox.hpp"
#include "tests/support/Lockstep.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/ScratchFolder.hpp"

#include <optional>

namespace solvarin {
class DrawList;
}

namespace solvarin::bench {

/// The real client, connected to a sandbox of its own and in lockstep with it, and the cost of each of its frames.
class Session final : public Driver, public Object {
public:
    /// A frame of this length has a fixed step in it, as the dearest frames at 60 a second do.
    static constexpr Milliseconds FrameTime{20};

    enum class Display {
        /// A frame is built and its new pictures are unpacked, but nothing is rasterised.
        None,
        Window,
    };

    /// Leaves the client in its boot scene.
    explicit Session(Display display = Display::None);

    /// Another run of the client, with the preferences and the cache of this one.
    void Restart();

    /// Plays until a new character stands in the first village and the screen has calmed down.
    void EnterWorld();

    void RunFrame() override;

    /// The costs of the frames since the last call: the client's alone, without the sandbox's or the driver's.
    std::vector<Cost> TakeFrames() { return std::exchange(_frames, {}); }

    sandbox::Sandbox& Server() { return _server; }
    Client& GetClient() { return *_client; }

private:
    void NoteDrawList(DrawList* list) { _drawList = list; }
    void UnpackNewPictures();

    Display _display;
    ScratchFolder _folder;
    sandbox::Sandbox _server{{.manualClock = true}};
    std::optional<Client> _client;
    std::optional<Lockstep> _lockstep;
    DrawList* _drawList = nullptr;
    std::vector<Cost> _frames;
};

} // namespace solvarin::bench

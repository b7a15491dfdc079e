#include "app/Client.hpp"

#include "app/Tables.hpp"
#include "core/Config.hpp"
#include "core/ScreenSizes.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Folders.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/sound/Mixer.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "handlers/GameSocketHandler.hpp"
#include "net/MessageCenter.hpp"
#include "startup/StartupScenes.hpp"

#include <utility>

namespace solvarin {

Client::Client(const Settings& settings) : _engine(settings.engine) {
    const Options& options = settings.options;
    const auto dataDir = options.dataDir.empty() ? std::nullopt : std::optional(options.dataDir);
    Log::OpenFile(_engine.Provide<Folders>(dataDir).LogFile());
    if (!options.accountUrl.empty()) {
        Config::Build().SetAccountUrl(options.accountUrl);
    }
    if (!options.bundleUrl.empty()) {
        Config::Build().UrlBundle = options.bundleUrl;
    }

    // The window takes longest to open, and the boot scene needs the built-in resources next.
    Assets::BeginOpening();
    // These come first so that they hear each phase of a frame before the game's own services.
    Service<Window>().Open(settings.window);
    Service<Input>();
    Service<Renderer>();
    ScreenSizes::Restore();

    RegisterComponents(Service<ComponentRegistry>());
    RegisterScenes();
    GameSocketHandler::RegisterHandlers(Service<MessageCenter>().Handlers());
    if (settings.boot) {
        Scenes::Load(BootScene);
        Scenes::ApplyPendingChange();
    }
    _lastFrame = std::chrono::steady_clock::now();
}

void Client::Step(std::chrono::microseconds elapsed) {
    Window& window = Service<Window>();
    if (!window.Poll(Service<Input>())) {
        _engine.Quit();
    }
    if (window.TakeResizeByHand()) {
        ScreenSizes::Remember();
    }
    _engine.Step(elapsed);
}

void Client::StepInRealTime() {
    Service<Window>().WaitForNextFrame(_engine.TargetFrameRate());
    const auto elapsed = std::chrono::floor<std::chrono::microseconds>(std::chrono::steady_clock::now() - _lastFrame);
    _lastFrame += elapsed;
    Step(elapsed);
}

void Client::Run() {
    // Opening the sound device can take longer than the whole first frame, whose picture needs none of it: the frame
    // is shown first, and what it plays starts once the device is open.
    if (!_engine.QuitRequested()) {
        StepInRealTime();
    }
    Service<Mixer>().OpenDevice();
    while (!_engine.QuitRequested()) {
        StepInRealTime();
    }
}

} // namespace solvarin

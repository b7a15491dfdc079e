#include "tests/journeys/faults/FaultJourney.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/Browser.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Scenes.hpp"
#include "sandbox/world/Stage.hpp"
#include "sandbox/world/Travel.hpp"
#include "sandbox/world/Vitals.hpp"
#include "startup/menu/StartMenuManager.hpp"
#include "tools/drive/Routes.hpp"
#include "world/GameManager.hpp"
#include "world/join/MapJoin.hpp"
#include "world/join/SceneLoader.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {

FaultJourney::FaultJourney() {
    settings.engine.seed = trial.Seed();
    frameTime = 3 * FrameTime;
    Log::SetConsoleLevel(LogLevel::Error);
}

FaultJourney::~FaultJourney() {
    Log::SetConsoleLevel(LogLevel::Warning);
}

void FaultJourney::RunFrame() {
    // Whichever client runs by now, neither a message nor a tap may start a real browser.
    Service<Browser>().SetLauncher([](const std::string&) { return true; });
    Journey::RunFrame();
}

bool FaultJourney::IsInWorld() {
    return Scenes::CurrentName() == SceneLoader::GameplayScene;
}

bool FaultJourney::IsOnMap() {
    return IsInWorld() && Game().Map().readyToPlay;
}

bool FaultJourney::CanTap(const Target& target) {
    return std::ranges::any_of(Screen::Matches(target), [](Node* node) { return Screen::TapPoint(*node).has_value(); });
}

void FaultJourney::LeaveToMenu() {
    if (Engine::Current().QuitRequested()) {
        StartClient();
    } else if (IsInWorld()) {
        Game().Logout();
    } else {
        StartMenuManager::Reload();
    }
    RunFrame();
    PlayToStartMenu(*this);
}

void FaultJourney::EnterMap(std::int32_t mapId) {
    // What forgot the account left its character, and that name, on the server. An account that has a character
    // enters with it, and the name goes unused.
    EnterWorld(fmt::format("{}{}", Name, ++_entries));
    TravelTo(mapId);
}

void FaultJourney::TravelTo(std::int32_t mapId) {
    BeginTravel(mapId);
    AwaitMap(*this);
}

void FaultJourney::BeginTravel(std::int32_t mapId) {
    OnServer([mapId](sandbox::Session& me) {
        sandbox::Restore(me.game, me.Me());
        sandbox::Room room = me.room.value();
        room.mapId = mapId;
        sandbox::JoinRoom(me, room);
    });
    WaitUntil([] { return !IsInWorld() || Game().Join().IsJoining(); }, "the join");
}

void FaultJourney::Fight(Milliseconds duration) {
    constexpr std::int32_t Reach = 120;
    OnServer([](sandbox::Session& me) {
        const sandbox::Spot spot = me.Me().spot;
        sandbox::RemoveMonsters(me.game, *me.room);
        for (const std::int32_t side : {-Reach, Reach}) {
            sandbox::SpawnMonster(me.game, *me.room, {.patrols = false}, {spot.x + side, spot.y});
        }
    });
    for (const Key key : {Key::Alpha1, Key::Alpha2, Key::Alpha3, Key::Alpha1}) {
        PressKey(key, duration / 4);
    }
}

void FaultJourney::ExpectToPlayAgain() {
    // Whatever forgot the account leaves its character behind on the server, and with it the name.
    EnterWorld(ReturningName);
    TravelTo(0);
    const float before = Game().Me().body->Position().x;
    PressKey(Key::RightArrow, 600ms);
    EXPECT_GT(Game().Me().body->Position().x, before + 1) << testing::PrintToString(Texts());
}

Census FaultJourney::TakeCensus(std::string_view moment) {
    // The atlas fills up and starts afresh in a rhythm of its own, which would hide a small leak.
    Service<Renderer>().ReleaseUnused();
    RunFrame();
    Server().ForgetRequests();
    ReviewLog();
    const Census census = Census::Take();
    fmt::print("{}: {}\n", moment, census.Describe());
    return census;
}

} // namespace solvarin

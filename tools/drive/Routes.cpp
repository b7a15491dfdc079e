#include "tools/drive/Routes.hpp"

#include "engine/scene/Scenes.hpp"
#include "tools/drive/Driver.hpp"
#include "world/GameManager.hpp"
#include "world/join/MapJoin.hpp"
#include "world/join/SceneLoader.hpp"
#include "world/state/CurrentMap.hpp"

#include <fmt/core.h>

#include <utility>

namespace solvarin {
namespace {

/// Booting, and joining a map with what it loads, which on a busy machine take longer than a step.
constexpr std::chrono::seconds LongestBoot{60};

bool IsInWorld() {
    return Scenes::CurrentName() == SceneLoader::GameplayScene;
}

} // namespace

void PlayToStartMenu(Driver& driver) {
    driver.WaitFor("btnJoinGame", LongestBoot);
}

void PlayCharacterCreation(Driver& driver, std::string_view name, int classId) {
    driver.Tap(fmt::format("class{}", classId));
    driver.Type("InputName", name);
    driver.Tap("BtnCreate");
    driver.Tap("yesBtn");
}

void PlayIntoWorld(Driver& driver, std::string_view name, int classId) {
    PlayToStartMenu(driver);
    driver.Tap("btnChangeAccount");
    driver.Tap("btnChoiNgay");
    driver.WaitUntil([&] { return IsInWorld() || driver.Shows("InputName"); }, "the game server's answer", LongestBoot);
    if (!IsInWorld()) {
        PlayCharacterCreation(driver, name, classId);
    }
    AwaitMap(driver);
    CloseGreetings(driver);
}

void CloseGreetings(Driver& driver) {
    // The second password's question comes first, and stands over the offers until it is answered.
    if (driver.Shows("SetPassLv2")) {
        return;
    }
    // The offers that greet a player are closed as a player would close them, the front-most first.
    const std::pair<std::string, std::string> greetings[] = {{"PopupSuKien", "btnCLose1"},
                                                             {"PopupQuaTanThu", "btnClose"}};
    for (const auto& [greeting, close] : greetings) {
        if (driver.Shows(greeting)) {
            driver.Tap(greeting + "/" + close);
            driver.WaitUntilGone(greeting);
        }
    }
}

void AwaitMap(Driver& driver) {
    driver.WaitUntil([] { return IsInWorld() && Game().Map().readyToPlay && !Game().Join().IsSendingJoinMap(); },
                     "the map", LongestBoot);
}

} // namespace solvarin

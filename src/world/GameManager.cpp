/*
 * Drives the world scene from its creation to logout. Creation finds the UI, sets up the frame
 * rate and window and starts the bus; each fixed step then expires effects, notifies the hub and
 * checks the connection, and each late frame applies movement and runs the effect and skill jobs.
 * Parts come into being when they are first asked for, so a call made here can also create its
 * target.
 */
#include "world/GameManager.hpp"

#include "combat/autoplay/AutoPlayControl.hpp"
#include "combat/effects/EffectsManager.hpp"
#include "combat/skills/SkillCooldowns.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Time.hpp"
#include "engine/platform/Window.hpp"
#include "net/SocketManager.hpp"
#include "startup/menu/StartMenuManager.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/WorldBus.hpp"
#include "world/WorldHub.hpp"
#include "world/join/SceneLoader.hpp"
#include "world/state/LocalCharacter.hpp"

#include <stdexcept>

namespace solvarin {
namespace {

constexpr int WorldFrameRate = 60;
// One minute, counted in fixed steps. If a step were 20 ms, this would give 3000.
constexpr std::int64_t StepsBetweenSweeps = 60'000 / Time::FixedStepMs;

} // namespace

// Turns a null instance into an exception, so that callers get a reference they need not check.
// Code that may run while the world is gone, such as CaptchaManager::OnDisable, asks Instance()
// instead.
GameManager& Game() {
    GameManager* game = GameManager::Instance();
    if (!game) {
        throw std::logic_error("the world is not loaded");
    }
    return *game;
}

GameManager::GameManager()
    : _cameraMain(this, "cameraMain"),
      _mapHolder(this, "mapHolder"),
      _playersHolder(this, "playersHolder"),
      _enemiesHolder(this, "enemiesHolder"),
      _petHolder(this, "petHolder"),
      _skillHolder(this, "skillHolder"),
      _holderItemDrop(this, "holderItemDrop") {}

GameManager::~GameManager() = default;

WorldHub& GameManager::Hub() {
    return Part<WorldHub>();
}

void GameManager::OnCreate() {
    Singleton::OnCreate();
    // An object that is not the singleton's instance stops here, before it touches the frame rate,
    // the window or the bus.
    if (!IsInstance()) {
        return;
    }
    _uiManager = GetNode().GetComponentInChildren<UiManager>();
    // The projectiles and impacts in flight, hundreds in a crowd, which come and go in any order.
    _skillHolder->SetChildrenUnordered();
    Engine::Current().SetTargetFrameRate(WorldFrameRate);
    Service<Window>().SetKeepAwake(true);
    Part<WorldBus>().PubSubRegister();
}

void GameManager::OnFixedStep() {
    // Counted first, so everything that runs in this step reads the new number, and the first step
    // is 1.
    ++_fixedFrame;
    Effects().CheckExpired();
    Hub().NotifyFixUpdate();
    Hub().CallUpdatePlayerHandleLogic();
    if (SocketDisconnect()) {
        // A player who is thrown out learns why, in the connection's own words.
        SceneLoader::Instance()->LeaveWorld(std::string(SocketManager::LostNotice), SceneLoader::Telling::Toast);
    }
    // The count is already at least 1 here, so the first sweep comes a full interval after the
    // start.
    if (_fixedFrame % StepsBetweenSweeps == 0) {
        Assets::UnloadUnused();
    }
}

void GameManager::OnLateFrame() {
    Hub().CallUpdatePlayerApplyMovement();
    Effects().CallJob();
    // Find does not create the part, so the skills manager is not made merely to run its jobs.
    if (auto* skills = Find<SkillsManager>()) {
        skills->CallJob();
    }
}

void GameManager::OnQuit() {
    // The base would drop the instance here, but the scene still needs it for its farewells.
    AutoScript::TurnOffAutoFarm(Me().GetMyId());
}

void GameManager::CallFixUpdate() {
    AutoPlay().CallUpdateAllCooldown();
    Cooldowns().UpdateCooldownSkill();
    Cooldowns().UpdateCooldownBiThuat();
    Targeting().AutoCheckTargetNear();
    Me().CallSub_UpdateMyPos();
}

void GameManager::Logout() {
    // The scene stays until the end of the frame, so the bus is silenced first; otherwise records
    // could still reach the world's parts while it waits to go.
    Part<WorldBus>().PubSubUnRegister();
    StartMenuManager::Reload();
}

bool GameManager::SocketDisconnect() const {
    return Service<SocketManager>().WasLost();
}

} // namespace solvarin

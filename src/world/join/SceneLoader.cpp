/*
 * Moves the player between the start menu and the world scene. The login record waits in a member
 * while the scene loads in the background; the loaded signal then takes it up, builds the world
 * from it and asks the server for a first map. The way back logs out first and leaves a routine
 * waiting until the gameplay scene is gone.
 */
#include "world/join/SceneLoader.hpp"

#include "combat/autoplay/AutoScript.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "core/catalogues/TypeBattle.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/Engine.hpp"
#include "engine/scene/Scenes.hpp"
#include "net/SendMsgUtils.hpp"
#include "world/GameManager.hpp"
#include "world/join/WorldEntry.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {

SceneLoader::SceneLoader() {
    Scenes::Loaded().Add(this, &SceneLoader::OnSceneGameplayLoaded);
}

SceneLoader* SceneLoader::Instance() {
    return &Service<SceneLoader>();
}

void SceneLoader::LoadSceneGameplay(const LoginInfoPB* pb) {
    // Copied, because the load outlasts this call. Null becomes an empty optional, which surfaces
    // only after the load, as the error of AddMyPlayer.
    _dataLoginTemp = pb ? std::optional(*pb) : std::nullopt;
    _loading.Stop();
    _loading = StartTask(this, Load());
}

Routine SceneLoader::Load() {
    constexpr std::int64_t PollMs = 200;
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(GameplayScene);
    // Keeps the new scene from taking over as soon as it is ready, so that the loading notice can
    // be closed first.
    load->allowActivation = false;
    // A load that another scene change has replaced never gets there; nobody else holds it then.
    while (load->progress < SceneLoad::Ready && load.use_count() > 1) {
        co_await WaitMs(PollMs);
    }
    if (CanvasNotice* notice = CanvasNotice::Instance()) {
        notice->CloseLoad();
    }
    load->allowActivation = true;
}

void SceneLoader::OnSceneGameplayLoaded(const std::string& scene) {
    if (scene != GameplayScene) {
        return;
    }
    // Emptied as it is taken, so one record serves one entry; a later load without a new record
    // ends in the error below.
    const std::optional<LoginInfoPB> login = std::exchange(_dataLoginTemp, std::nullopt);
    GameManager& game = Game();
    game.Loadout().SaveInfoSkill();
    game.Loadout().SaveInfoBiThuat();

    if (std::string error; !game.Entry().AddMyPlayer(login ? &*login : nullptr, error)) {
        CanvasNotice::Instance()->ShowNoticeYesNo(error, {this, [] { Engine::Current().Quit(); }});
        return;
    }
    game.Me().SetNameServerCurrent(_nameServerCurrent);
    Service<AutoScript>().LoadSetting(game.Me().GetMyId());
    SendMsgUtils::SendJoinRoom(WorldEntry::AnyMap, 0, TypeBattle::NORMAL);
}

void SceneLoader::LeaveWorld(std::string reason, Telling telling) {
    Game().Logout();
    StartTask(this, ShowInStartMenu(std::move(reason), telling));
}

// The reason is taken by value because the routine outlives the call that starts it, and a
// reference would dangle.
Routine SceneLoader::ShowInStartMenu(std::string reason, Telling telling) {
    // The notice canvas goes with the world; the menu brings a new one.
    co_await WaitUntil([] { return Scenes::CurrentName() != GameplayScene; });
    CanvasNotice* notice = CanvasNotice::Instance();
    if (!notice) {
        co_return;
    }
    if (telling == Telling::Toast) {
        notice->ShowTextNotice(reason);
    } else {
        notice->ShowTextThongBao(reason);
    }
}

} // namespace solvarin

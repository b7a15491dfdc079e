/*
 * Runs one map join as a chain of coroutine steps: the old map's units go first, then the map
 * object is swapped, and drops, players and enemies are filled in from the record. Unused assets
 * are swept after that, and the HUD, music, targeting and auto-play follow. The steps share the
 * game's managers and not return values, so their order matters: the local character must be
 * placed before cooldowns, camera and input use it. A failure that is not confined to one entry of
 * the record leaves through `InitMap` to the routine that awaits it.
 */
#include "world/join/HandleJoinMap.hpp"

#include "characters/PlayerManager.hpp"
#include "characters/disciples/UeThoManager.hpp"
#include "characters/input/PlayerInput.hpp"
#include "characters/pets/PetManager.hpp"
#include "combat/autoplay/AutoPlayControl.hpp"
#include "combat/effects/EffectsManager.hpp"
#include "combat/projectiles/SkillCasting.hpp"
#include "combat/skills/SkillCooldowns.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "core/bundles/BundleManager.hpp"
#include "core/bundles/DownloadBundle.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "core/sound/AudioManager.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/templates/Templates.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/drops/ItemDropManager.hpp"
#include "world/enemies/EnemyManager.hpp"
#include "world/join/MapHud.hpp"
#include "world/map/CameraFollow.hpp"
#include "world/map/MapManager.hpp"
#include "world/map/NpcVisual.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/state/PkState.hpp"
#include "world/state/ProgressState.hpp"
#include "world/units/MapExtras.hpp"
#include "world/units/WorldUnits.hpp"

namespace solvarin {
namespace {

// The pauses between the steps, in milliseconds.
constexpr int LongestFirstPause = 300;
constexpr int PauseAfterCleaning = 100;
constexpr int PauseAfterMap = 300;
constexpr int PauseAfterSweep = 100;

// Ends the two notices about a bundle with wrong content: one that cannot be read, and one that
// holds no map that can be built.
constexpr std::string_view MendedByTheDataServer = "Máy chủ dữ liệu cần sửa gói này. Hãy thử lại sau.";

/// What keeps a map's bundle away, in the player's words.
std::string NoticeOfMissingBundle(BundleFailure failure) {
    switch (failure) {
        case BundleFailure::Storage:
            return "Không thể lưu gói dữ liệu của bản đồ vào máy. Hãy kiểm tra thư mục dữ liệu: nó phải ghi được và "
                   "còn chỗ trống.";
        case BundleFailure::Content:
            return fmt::format("Gói dữ liệu của bản đồ bị hỏng, không đọc được. {}", MendedByTheDataServer);
        case BundleFailure::Unlisted:
            return "Máy chủ dữ liệu không có gói dữ liệu của bản đồ này. Hãy thử lại sau.";
        case BundleFailure::Download:
            break;
    }
    // Reached by `Download` and by any value outside the cases above, so the player gets a text
    // whatever the failure.
    return "Không thể tải gói dữ liệu của bản đồ. Hãy kiểm tra kết nối mạng rồi đăng nhập lại.";
}

void Say(std::string_view step) {
    CanvasNotice::Instance()->SetTextLoadScene(step);
}

/// One bad entry must not cost the player the map.
template <class Entries, class Action>
void ForEach(const Entries& entries, Action action) {
    // The guard sits inside the loop, so a failing entry ends only its own action and the next one
    // still runs.
    for (const auto& entry : entries) {
        Guarded("an entry of the map's record", [&] { action(entry); });
    }
}

// Switches off the whole node that carries the component, so whatever else hangs on that node goes
// with it.
template <class T>
void HideAll(const Node& map) {
    for (T* component : map.GetComponentsInChildren<T>()) {
        component->GetNode().SetActive(false);
    }
}

} // namespace

// The record is taken by value and kept, because the steps read it again after pauses, when the
// caller's own may be gone.
HandleJoinMap::HandleJoinMap(GameManager& game, MapHud& hud, InfoMapToPlayerJoinPB pb)
    : WorldPart(game), _hud(hud), DataPb(std::move(pb)) {}

Routine HandleJoinMap::InitMap() {
    AudioManager::Instance()->StopAllMusic();
    CanvasNotice::Instance()->CloseLoad();
    CanvasNotice::Instance()->OpenLoadScene();
    Say("Khởi tạo các thông số");
    co_await WaitMs(Random::Range(0, LongestFirstPause));

    ActionCleanObjAsync();
    ActionCleanObj();
    co_await ActionLoadAssetEnemies();

    co_await ActionInitMapObj();

    Say("Tải vật phẩm rơi");
    ForEach(DataPb.listDrops, [this](const BattleDropItemPB& drop) { _game.Units().HandleDropItem(drop); });
    ActionInitPlayersWhenJoinMap();
    Say("Tải các thông tin, hình ảnh kẻ địch");
    // The answer is kept across the sweep below, since the HUD needs it and is set up only
    // afterwards.
    const bool showBoss = _game.Units().ActionInitEnemiesWhenJoinMap(DataPb);

    // Sweeps once the new map and its units are loaded, so assets that both maps share are in use
    // by then and stay.
    co_await GarbageCollection();

    _hud.LoadInfoToUIWhenInitMap(DataPb, showBoss);
    AudioManager::Instance()->PlayBgMusic(DataPb.mapId);
    ReadyIntoMap();
}

/// Those that end routines of their own before the map's units go.
void HandleJoinMap::ActionCleanObjAsync() {
    _game.Effects().HandleJoinMap();
    _game.Casting().StopAllBulletEnemyRoutines();
}

// Has no pause of its own, so the old units go in one stretch, with no frame in between that shows
// half of them.
void HandleJoinMap::ActionCleanObj() {
    _game.Units().StopRoutineAutoHoiSinh();
    _game.Skills().DisposeAllProjectile();
    _game.Skills().DisposeAllExplore();
    Say("Đang dọn tài nguyên hình ảnh");
    _game.Units().RemoveAllPlayers();
    _game.UeThos().Dispose();
    _game.Enemies().RemoveAllEnemy();
    _game.Pets().RemoveAllPet();
    _game.Drops().CleanItems();
    _game.Extras().VoidCleanVeTinh();
    _game.Extras().RemoveAllRong();
}

/// The monsters' pictures come with the map's bundle: this only gives the cleaning its pause.
Routine HandleJoinMap::ActionLoadAssetEnemies() {
    co_await WaitMs(PauseAfterCleaning);
}

Routine HandleJoinMap::ActionInitMapObj() {
    Say("Chuẩn bị tải bản đồ");
    _game.Extras().RemoveAllNpcEvent();
    // The shared handle is emptied before the old map is disposed of, so code reached from
    // `Dispose` finds no map there instead of one half taken down. With no earlier map the block
    // is skipped.
    if (MapManager* old = std::exchange(_game.Map().mapManager, nullptr).Get()) {
        old->Dispose();
        old->GetNode().SetActive(false);
        old->GetNode().Destroy();
    }
    Say("Tính toán tài nguyên bản đồ");
    // The id goes in twice: map 12 gives `Assets/AssetBundles/Resource/Map12/Map_12.prefab`.
    const std::string path = fmt::format("Assets/AssetBundles/Resource/Map{0}/Map_{0}.prefab", DataPb.mapId);

    Say("Bắt đầu tải bản đồ");
    // Empty means no answer yet, which lets the wait tell a pending load from a failed one. The
    // callbacks write through a reference to this local; it lives in the coroutine's frame and so
    // outlasts the wait.
    std::optional<bool> loaded;
    BundleManager::Instance()->CheckAssetLoad(path, {this, [&loaded] { loaded = true; }},
                                              {this, [&loaded] { loaded = false; }});
    co_await WaitUntil([&loaded] { return loaded.has_value(); });
    if (!*loaded) {
        throw JoinFailure("its bundle did not arrive",
                          NoticeOfMissingBundle(DownloadBundle::Instance()->LastFailure()));
    }
    // Whatever goes wrong while building becomes a `JoinFailure`, so the player reads about the
    // bundle and not the general notice, while the technical cause goes to the log.
    try {
        BuildMap(path);
    } catch (const std::exception& error) {
        throw JoinFailure(fmt::format("its bundle holds no map that can be built: {}", error.what()),
                          fmt::format("Gói dữ liệu của bản đồ không chứa đúng bản đồ này. {}", MendedByTheDataServer));
    }
    ForEach(DataPb.npcInfoes, [this](const NPCInfoPB& npc) { _game.Extras().InitNpcEvent(npc); });
    Say("Tải xong bản đồ");
    co_await WaitMs(PauseAfterMap);
}

void HandleJoinMap::BuildMap(const std::string& path) {
    auto& map = Templates::Instantiate<MapManager>(path, &_game.MapHolder());
    // Set before `Init`, so that code run from there can already reach the map. If `Init` throws,
    // the handle still leads to this map, and the next join disposes of it.
    _game.Map().mapManager = map;
    // The last argument points into this object's record, or is null when the record has no such
    // data. It is valid only as long as this join object lives.
    map.Init(_game, DataPb.mapId, _game.CameraMain(), DataPb.dauThanData ? &*DataPb.dauThanData : nullptr);
    // The type is already that of the new map, because `MapJoin::Run` sets it before these steps
    // begin.
    if (_game.Map().typeMapCurrent == TypeBattle::SAN_BOSS) {
        HideAll<NpcVisual>(map.GetNode());
        HideAll<EdgeOutSide>(map.GetNode());
    }
}

// Goes over the players in separate passes: all are added, then shown, then given flags, and
// effects start last. Each pass can therefore count on the earlier one being finished for the
// whole list.
void HandleJoinMap::ActionInitPlayersWhenJoinMap() {
    Say("Tải các thông tin nhân vật");
    ForEach(DataPb.otherPlayers, [this](const OtherCharacterPB& pb) { _game.Units().AddPlayer(pb); });

    Say("Tải các hình ảnh nhân vật");
    RendererVisualAllPlayers();
    ForEach(DataPb.otherPlayers, [this](const OtherCharacterPB& pb) {
        _game.Pk().HandleSetFlagPlayer({.Key = pb.flagId, .Value = pb.Id});
        // An `idRong` of 0 means there is nothing to show for this player.
        if (pb.idRong != 0) {
            _game.Extras().ShowRongThan(pb.Id, static_cast<TypeRong>(pb.idRong));
        }
    });
    ForEach(DataPb.otherPlayers, [this](const OtherCharacterPB& pb) { _game.Units().StartEffects(pb); });

    Say("Nạp thời gian hồi chiêu");
    // Comes after the local character has been checked, as the times are written to it. This loop
    // has no guard: an unknown skill is merely logged, but an exception would end the join.
    for (const auto& [idSkill, remainingMs] : DataPb.mapSkillCooldowns) {
        ApplyCooldown(idSkill, remainingMs);
    }

    Say("Nạp thông tin bản thân");
    InitMyself();
}

void HandleJoinMap::RendererVisualAllPlayers() {
    ForEach(_game.Players(), [this](const auto& player) { _game.Units().ShowPlayer(player->GetPlayerID()); });

    MyPlayer& me = _game.Players().GetMyPlayer();
    // The guarded loop above swallows a failure to show a unit, so the local character is checked
    // here. The join cannot go on without its transform, which the camera is to follow.
    if (!me.GetTransform()) {
        throw std::runtime_error("the character could not be placed");
    }
    _game.Input().Init(me);
    me.RegisterCreateProjectile({&_game.Casting(), &SkillCasting::CreateSkill});
    _game.uiManager().Hud().updateAvatar(static_cast<std::int32_t>(me.GetMyType()));
}

// The id serves only to look the skill up; the times are stored by its `IndexSkill`. Both the
// character and the cooldown part are told, so that they agree: a secret art with index 2 and 1500
// ms left sets 1500 at index 2 in both, and leaves the ordinary skills alone.
void HandleJoinMap::ApplyCooldown(std::int32_t idSkill, std::int32_t remainingMs) {
    const SkillProperties* skill = _game.Skills().GetSkillProperties(idSkill);
    MyPlayer& me = _game.Players().GetMyPlayer();
    if (!skill) {
        Log::Warning("The map's record has a cooldown for the unknown skill {}", idSkill);
    } else if (skill->IsCastArt()) {
        me.SetCooldownLeftBiThuat(skill->IndexSkill, remainingMs);
        _game.Cooldowns().SetCooldownBiThuat(skill->IndexSkill, remainingMs);
    } else {
        me.SetCooldownLeft(skill->IndexSkill, remainingMs);
        _game.Cooldowns().SetCooldownSkill(skill->IndexSkill, remainingMs);
    }
}

void HandleJoinMap::InitMyself() {
    MyPlayer& me = _game.Players().GetMyPlayer();
    _game.CameraMain().SetPlayer(me.GetTransform());
    _game.Input().ResetInput();
    _game.Units().ChangeHpMyPlayerCurrent(me.CurHp());
    // Mana is taken from the record, whereas the HP above is read back from the character.
    _game.Cooldowns().ChangeManaMyPlayerCurrent(DataPb.currentMana);
    _game.Pk().CallSub_FlagMyPlayer();
}

Routine HandleJoinMap::GarbageCollection() {
    Say("Dọn dẹp tài nguyên");
    Assets::UnloadUnused();
    // Or the old map's pictures would fill the atlas, which then starts afresh in the middle of play.
    Service<Renderer>().ReleaseUnused();
    co_await WaitMs(PauseAfterSweep);
}

// The last step, run when the units and the HUD are in place: a near target is looked for among
// units that exist, and auto-play hears of the map after that.
void HandleJoinMap::ReadyIntoMap() {
    Say("Cập nhật các sự kiện");
    _game.Me().CallSubUpdateMyExp(true);
    // Without this data in the record no level is announced, and the earlier one stands.
    if (DataPb.dauThanData) {
        _game.Progress().CallSub_LvDauThan(DataPb.dauThanData->Lv);
    }
    TargetControl& targeting = _game.Targeting();
    _game.Input().RegisterCallbackAction(InputId::Tab, {&targeting, &TargetControl::OnClickSwitchTargetPlayerNear});
    targeting.SwitchTargetNear();
    _game.AutoPlay().HandleMapReady();
}

} // namespace solvarin

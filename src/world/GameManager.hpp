#pragma once

#include "core/Singleton.hpp"
#include "engine/scene/Bound.hpp"
#include "world/PartSet.hpp"

#include <cstdint>

namespace solvarin {

class AccountLink;
class AutoPlayControl;
class BulletHits;
class CameraFollow;
class CharacterLooks;
class ChatSystem;
class CurrentMap;
class DiscipleControl;
class DisplaySettings;
class EffectsManager;
class EnemyManager;
class GuildState;
class HpBar;
class InventoryState;
class ItemDropManager;
class LocalCharacter;
class MapExtras;
class MapJoin;
class MissionState;
class OnClickManager;
class PartyState;
class PetManager;
class PkState;
class PlayerInput;
class PlayerManager;
class ProgressState;
class ScreenEffects;
class SkillCasting;
class SkillCooldowns;
class SkillLoadout;
class SkillsManager;
class TargetControl;
class TradeState;
class UeThoManager;
class UiManager;
class WorldEntry;
class WorldHub;
class WorldUnits;

/// The root of the world scene: it runs the world's loop and owns its parts, each made on first use.
///
/// An accessor is defined beside its class, `PetManager& GameManager::Pets() { return Part<PetManager>(); }`, so that
/// this header needs none of them and a change to one part rebuilds only its users.
class GameManager final : public Singleton<GameManager> {
public:
    GameManager();
    ~GameManager() override;

    WorldHub& Hub();

    // The mirror of the server's state.
    CurrentMap& Map();
    LocalCharacter& Me();
    CharacterLooks& Looks();
    InventoryState& Inventory();
    PartyState& Party();
    TradeState& Trade();
    PkState& Pk();
    GuildState& Guild();
    ChatSystem& ChatSys();
    MissionState& Missions();
    ProgressState& Progress();
    AccountLink& Account();
    DisplaySettings& Settings();

    // Entering the world and its maps, and what stands on them.
    WorldEntry& Entry();
    MapJoin& Join();
    WorldUnits& Units();
    MapExtras& Extras();
    PlayerManager& Players();
    EnemyManager& Enemies();
    PetManager& Pets();
    ItemDropManager& Drops();
    UeThoManager& UeThos();
    DiscipleControl& Disciples();

    // Combat.
    SkillsManager& Skills();
    SkillCasting& Casting();
    BulletHits& Hits();
    SkillLoadout& Loadout();
    SkillCooldowns& Cooldowns();
    EffectsManager& Effects();
    ScreenEffects& ScreenEfx();
    OnClickManager& OnClick();
    TargetControl& Targeting();
    AutoPlayControl& AutoPlay();

    /// The part if it has been made, else null.
    template <class T>
    T* Find() const {
        return _parts.Find<T>();
    }

    // The scene.
    UiManager& uiManager() const { return *_uiManager; }
    CameraFollow& CameraMain();
    PlayerInput& Input();
    HpBar& TargetHpBar();
    Node& CameraNode() const { return *_cameraMain; }
    Node& MapHolder() const { return *_mapHolder; }
    Node& PlayersHolder() const { return *_playersHolder; }
    Node& EnemiesHolder() const { return *_enemiesHolder; }
    Node& PetHolder() const { return *_petHolder; }
    Node& SkillHolder() const { return *_skillHolder; }
    Node& HolderItemDrop() const { return *_holderItemDrop; }

    /// In world units.
    float CheckDistanceWithCamera(Vec2 position) const { return Distance(_cameraMain->Position(), position); }

    /// The number of fixed steps since the scene began.
    std::int64_t FixedFrame() const { return _fixedFrame; }

    /// The per-map task, which a join subscribes to the fixed step when its map is ready.
    void CallFixUpdate();

    /// The number of popups and pages on show. Above 0, the player can neither move nor attack.
    std::int32_t IsCantGetInput() const { return _openPopups; }
    void Call_Plus_OpenPopupUI() { ++_openPopups; }
    void Call_Sub_IsOpenPopupUI() { --_openPopups; }

    /// Closes the connection and returns to the start menu at the end of the frame.
    void Logout();
    void LoginOverride() { Logout(); }

private:
    void OnCreate() override;
    void OnFixedStep() override;
    void OnLateFrame() override;
    void OnQuit() override;

    /// Whether the connection has ended by itself, which leaves the world at the next fixed step.
    bool SocketDisconnect() const;

    template <class T>
    T& Part() {
        return _parts.Get<T>(*this);
    }

    LastingRef<UiManager> _uiManager;
    Bound<Node> _cameraMain;
    Bound<Node> _mapHolder;
    Bound<Node> _playersHolder;
    Bound<Node> _enemiesHolder;
    Bound<Node> _petHolder;
    Bound<Node> _skillHolder;
    Bound<Node> _holderItemDrop;
    std::int64_t _fixedFrame = 0;
    std::int32_t _openPopups = 0;
    PartSet _parts;
};

/// The running world, which outlasts every `OnDestroy` of its scene.
/// Throws outside the world scene; `GameManager::Instance()` is null there.
GameManager& Game();

} // namespace solvarin

#pragma once
#include "characters/model/PlayerProperties.hpp"
#include "characters/model/TypeDisplayName.hpp"
#include "engine/base/Event.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace solvarin {

class Node;
class OnClickTarget;
class PlayerHandler;
class PlayerManager;
class PlayerVisual;
struct MapEdges;
struct ToTarget;

/// One attack of a character.
struct Struct_OnPlayerAttacked {
    /// The skill's slot; a secret art's is `InputState::SecretArtBase` more.
    std::int32_t IndexSkill = 0;
    float CooldownSkill = 0; ///< Seconds.
    bool FlipVisual = false; ///< The attacker faces left.
    /// Run when the attack has been played, or could not be.
    solvarin::Callback<> Callback;
};

/// One character on the map: its record and, from `InitVisual` to `Dispose`, its pooled node with controller and
/// visual. Without that node, whatever would move or show something does nothing. Hold one as a `Ref<Player>`.
class Player : public Object {
public:
    Player(PlayerManager& parent, std::shared_ptr<PlayerProperties> pp, int numberIndex);

    /// Gives the character a new record.
    void Init(std::shared_ptr<PlayerProperties> pp) { _PlayerProperties = std::move(pp); }
    /// Puts the character on the map, in place of the node that it may already have.
    virtual void InitVisual(Node& holder, const MapEdges& edge);
    /// Takes it off the map.
    virtual void Dispose();

    PlayerProperties& GetProperties() const { return *_PlayerProperties; }
    std::int64_t GetPlayerID() const { return _PlayerProperties->PlayerID; }
    std::int32_t GetIdFlag() const { return _PlayerProperties->FlagID; }
    std::int64_t MaxHp() const { return _PlayerProperties->HeathPointMax; }
    std::int64_t CurHp() const { return _PlayerProperties->HeathPointCur; }
    bool IsDie() const { return _isDie; }

    // Null while the character is not on the map.
    PlayerHandler* GetHandler() const { return _PlayerHandler.Get(); }
    PlayerVisual* GetVisual() const { return _PlayerVisual.Get(); }
    /// From the handler, whose node is being destroyed while it is still this character's.
    void HandlerDestroyed();
    /// The character's own node, at its feet.
    Node* GetTransform() const;
    Node* GetVisualTransform() const;
    OnClickTarget* GetOnClickTarget() const;

    /// Where its projectiles start. Like a unit's position, it is at the height of the feet.
    Vec2 GetPosBullet() const;
    bool CheckMove() const;
    void UpdatePlayerHandleLogic();

    // What the server relays of another player.
    void HandleInput(std::int32_t state);
    void HandlePoints(const std::vector<ToTarget>& listToTargets);
    void HandleIdle(Vec2 pos, std::int32_t state);
    void HandleTeleport(Vec2 pos);

    void HandleDie();
    virtual void HandleReborn();
    void HandlePlayerHitAnim();
    virtual void ResetUsingSkill() {}

    // Jumps that are reported to the server: to just left of a point, and beside the current target, at once or in a
    // lunge.
    void JumpTeleport(Vec2 posTarget);
    void JumpTeleport_Instance();
    void JumpTeleport_Instance_Lackhe();
    /// Appears at the target after `duration` milliseconds.
    void JumpToTarget(Vec2 target, std::int32_t duration, Callback<> callbackStart = {}, Callback<> callbackEnd = {});
    void JumpToTargetCurrent(std::int32_t duration, Callback<> callbackStart = {}, Callback<> callbackEnd = {});

    /// For the whole seconds of `duration`.
    void FreezeControl(float duration);
    void TakeawayPlayerControl();
    void ReturnPlayerControl();

    /// Makes this character the target.
    void OnPlayerSelected();
    void OffSelected();

    // Looks. Texts are plain, not markup.
    void SetSkin(std::int64_t skinId);
    void SetSkinFly(std::int64_t skinId);
    /// The flag is shown only when it is active.
    void SetFlag(std::int32_t pbKey, bool activeFlag);
    void UpdateColorDisplayName();
    void ChangeColorDisplayName(TypeDisplayName type);
    void HandleShowNameGuild(std::string_view name);
    std::string_view GetNameGuild() const;
    void HandleShowDanhHieu(std::int32_t id);
    void HandleShowAura(std::int32_t id);
    void HandleShowBangTen(std::int32_t id);
    void ShowBangten(bool shown);
    void ShowAura(bool shown);
    /// Kept in the record; guild emblems are not drawn on characters.
    void UpdateFlagGuild(std::int32_t key) { _PlayerProperties->FlagIdGuild = key; }
    void UpdateSaoDenUi(std::int32_t key);
    void HandleChatKhuVuc(std::string_view text);
    void PlayerDoiTen(std::string_view name);
    void FlipVisual(bool left);

    void ChangeHpCurrent(std::int64_t value) { _PlayerProperties->HeathPointCur = value; }
    void ChangeHpMax(std::int64_t value) { _PlayerProperties->HeathPointMax = value; }
    void UpdateCooldownDanhThuong(std::int32_t ms) { _PlayerProperties->CooldownAtkBasic = ms; }
    void ChangeSpeed(float ratio);
    void SetTrangThaiKhongTheTanCong(bool set) { TrangTraiKhongTheTanCong = set; }

    void IEffect_Troi_UnActiveEffect();
    /// Starts a fusion, or ends it for `UNKNOW`.
    void IEffect_Fusion_ActiveEffect(TypeCharacter typeCharacter);

    Event<Struct_OnPlayerAttacked> PlayerAttacked;
    /// The character can't be attacked now; its own next attack ends that.
    bool TrangTraiKhongTheTanCong = false;

protected:
    virtual bool IsLocal() const { return false; }

    std::shared_ptr<PlayerProperties> _PlayerProperties;
    Ref<PlayerHandler> _PlayerHandler;
    /// The handler's node, kept beside it: the players' nodes are asked for again and again, and each handler read for
    /// it is a miss of its own.
    Node* _handlerNode = nullptr;
    Ref<PlayerVisual> _PlayerVisual;
    bool _isDie = false;

private:
    void InitPlayerHandler(Node& object);
    void InitPlayerVisual();
    void DisposePlayerVisual();
    void HandleAttackState(std::int32_t state);
    void HandleMovementState(std::int32_t state);
    /// Turns toward the current target and gives the place beside it, if there is one.
    std::optional<Vec2> FaceSpotBesideTarget();

    PlayerManager& _Parent;
    int _numberIndex;
};

} // namespace solvarin

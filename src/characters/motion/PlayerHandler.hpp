#pragma once
#include "characters/EffectInterfaces.hpp"
#include "characters/motion/CharacterMotor.hpp"
#include "engine/routines/Routine.hpp"

namespace solvarin {

class OnClickTarget;
class Player;
class PlayerVisual;
struct MapEdges;
struct ToTarget;

/// The controller of a character on the map, local or remote: it takes input and way points, reports the local
/// character's position, and is what status effects act on. Its pooled node also carries the `PlayerVisual`.
class PlayerHandler final : public CharacterMotor,
                            public IEffect_Fusion,
                            public IEffect_Troi,
                            public IEffect_TangHinh,
                            public IEffect_Aura {
public:
    /// The state in which the server says that a character flies.
    static constexpr std::int32_t FlyingState = 1;

    /// Starts afresh for `owner`; nothing of the previous character remains.
    void Init(Player& owner);
    void Dispose();
    void HandleJoinMap();
    void HandlePosSpawn(Vec2 pos, std::int32_t state);
    void SetCheckEdge(const MapEdges& edge);

    /// Only another player's character can be clicked.
    void SetIsMe(bool set);
    bool GetIsMe() const { return _isMe; }
    OnClickTarget* GetOnClickTarget() const { return _onClickTarget.Get(); }
    void OffSelected();

    /// Ends any automatic move. While input is blocked, only that of the system is taken.
    void HandleInput(const FrameInput& input, bool isSystemInput = false);
    void BlockInput(bool blocked) { _blockInput = blocked; }
    /// A character on auto-play hovers for as long as it likes.
    void SetAutoFarm(bool isOn) { _onAutoFarm = isOn; }
    /// Where another player has come to rest.
    void HandleIdle(Vec2 pos, std::int32_t state);

    /// Flies to within `rangeCast` of the target, tells the server so, and calls back on arrival.
    void HandleMyAutoMove(Vec2 posTarget, float rangeCast, bool isMeele, Callback<> callback);
    /// Another player's way point.
    void HandleAutoMove(const ToTarget& target);
    bool IsAutoMoving() const { return _autoMove.Auto; }

    /// Stands still for `duration` seconds and then appears at the target.
    void TeleportToTarget(Vec2 target, float duration, Callback<> callbackStart = {}, Callback<> callbackEnd = {});
    /// Tell the server where the character has jumped to, and where it has stopped.
    void SendTeleport() const;
    void SendIdle() const;

    /// Once after each frame.
    void ApplyMovement();
    void ReturnControl() override;

    // About the owner. Without one they answer false or 0.
    bool IsDie() const;
    std::int32_t GetIdFlag() const;
    std::int64_t GetID() const;
    bool IsPK() const { return GetIdFlag() != 0; }
    TypeCharacter GetTypeCharacter() const override;

    bool FaceFlip() const override;
    void IEffect_Shapeshifting_Active(std::int64_t idSkin) override;
    void IEffect_Shapeshifting_UnActive() override;
    bool IEffect_Shapeshifting_IsActive() const override;
    Vec2 IEffect_Shapeshifting_GetPosCreateBullet() const override;
    void IEffect_Fusion_ActiveEffect() override;
    void IEffect_Fusion_UnActiveEffect() override;
    void IEffect_Troi_ActiveEffect() override {}
    void IEffect_Troi_UnActiveEffect() override;
    void IEffect_TangHinh_ActiveEffect() override;
    void IEffect_TangHinh_ActiveEffect_Local() override;
    void IEffect_TangHinh_UnActiveEffect() override;
    void IEffect_TangHinh_UnActiveEffect_Local() override;

private:
    struct AutoMove {
        bool Auto = false;
        float RangeCast = 0;
        bool IsMeele = false;
        Vec2 Target;
        Callback<> Action;
    };

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnFlyToggled() override;

    void OnSelect();
    bool HasArrived() const;
    void Arrive();
    void SendPositionStatic();
    Routine Teleport(Vec2 target, float duration, Callback<> callbackStart, Callback<> callbackEnd);

    Ref<Player> _parent;
    LastingRef<PlayerVisual> _playerVisual;
    // Right before whether it moves of itself, on one line: applying the movement reads both in every frame, and they
    // lay two lines apart.
    bool _isMe = false;
    bool _onAutoFarm = false;
    AutoMove _autoMove;
    LastingRef<OnClickTarget> _onClickTarget;
    double _timeDelayAutoMove = 0;
    float _topEdge = 0;
    bool _blockInput = false;
    std::int64_t _lastSend = 0;
    Vec2 _lastPosSend;
};

} // namespace solvarin

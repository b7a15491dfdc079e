#pragma once

#include "characters/EffectInterfaces.hpp"
#include "characters/disciples/UeThoModel.hpp"
#include "characters/target/OnClickTarget.hpp"
#include "characters/visual/body/FlyingMount.hpp"
#include "characters/visual/overhead/BuffIcons.hpp"
#include "characters/visual/overhead/ChatBubble.hpp"
#include "characters/visual/overhead/NamePlate.hpp"
#include "engine/tweens/Tween.hpp"

#include <optional>

namespace solvarin {

class Body;
class UeTho;

/// Draws and moves one disciple, and keeps the timers that its decisions hang on. Template: "Ingame/UeTho/UeTho".
class UeThoVisual final : public Component,
                          public IEffect_Shapeshifting,
                          public IEffect_TangHinh,
                          public IEffect_IconBuff {
public:
    /// A flight ends this far above its goal, so that it never ends in the ground.
    static constexpr Vec2 Offset{0, 0.3f};

    /// The point, or the surface above it when it lies in a hill; none when it is off the map.
    static std::optional<Vec2> AboveGround(Vec2 point);

    /// Starts afresh from the unit's record. The PK flag stays.
    void Init(UeTho& parent);
    /// Returns the node to the pool, now or after it has stood about masterless for a while.
    void Release();
    void ReleaseAfter(float seconds);

    std::int64_t GetId() const;
    std::int64_t GetPlayerId() const;
    Enum_StateUeTho GetState() const { return _state; }
    bool GetStateCatHit() const { return _state != Enum_StateUeTho::Dispose && _state != Enum_StateUeTho::Die; }
    /// The beast's and the giant's shape.
    bool GetStateHoaKhi() const { return _stateHoaKhi; }
    bool GetStateHoaKhongLo() const { return _stateHoaKhongLo; }
    /// Seconds that the last attack's clip takes.
    float GetTimeAnim() const { return _timeAnim; }

    OnClickTarget& GetOnClickTarget() const { return *_onClickTarget; }
    void SetMyUeThoClick(bool mine) { _onClickTarget->SetMyUeTho(mine); }
    RigView& Figure() const { return *_visual; }
    NamePlate& Plate() const { return *_plate; }
    ChatBubble& Bubble() const { return *_bubble; }

    /// The present state is no change, and the dead stay dead until `Revive` or `Init`.
    void SwitchAnim(Enum_StateUeTho state);
    /// Plays a skill or a secret art, and then calls the unit's `CallIdle`, even if the figure has no such clip.
    void Attack(std::int32_t indexSkill, bool isSecretArt);
    /// Plays the hit without changing the state; not during an attack.
    void Flinch();
    void Revive();
    void CallStunVisual();

    /// Flies straight to the target, in place of any flight under way. `actionUpdate` runs twice a second meanwhile.
    void HandleMove(Vec2 target, Callback<> actionDone, Callback<> actionUpdate = {});
    // The same flight with the body left as it is; the second ends in a decision of the unit.
    void FlyFollowToTarget(Vec2 target, Callback<> actionDone, Callback<> actionUpdate = {});
    void MoveToParent(Vec2 point);
    void Face(Vec2 point) { SetFlip(GetNode().Position().x < point.x); }
    /// Flipped is facing right.
    void SetFlip(bool flip);
    bool FaceFlip() const override;

    /// In real time. Death and starting afresh cancel what is waiting.
    void WaitNextAction(float seconds, Callback<> action);
    /// The same, but what is not worth a wait runs at once.
    void CallWaitNextAction(float seconds, Callback<> action);

    /// Shows the skin, or for skin 0 the character type.
    void ChangeType(std::int32_t type, std::int64_t skinId);
    /// The same, but only a costume counts as a skin.
    void ChangeSkin(std::int32_t idChar, std::int32_t skinId);
    void ChangeSkinFly(std::int64_t id);
    void SetFlagId(std::int32_t flagId);
    void ActiveVisual(bool shown) { _bodyNode->SetActive(shown); }

    void IEffect_Shapeshifting_Active(std::int64_t idSkin) override;
    void IEffect_Shapeshifting_UnActive() override { ChangeType(curentState, curentSkinId); }
    bool IEffect_Shapeshifting_IsActive() const override { return _stateHoaKhi; }
    Vec2 IEffect_Shapeshifting_GetPosCreateBullet() const override;

    void IEffect_TangHinh_ActiveEffect() override { ActiveVisual(false); }
    void IEffect_TangHinh_UnActiveEffect() override { ActiveVisual(true); }
    void IEffect_TangHinh_ActiveEffect_Local() override { _visual->SetGhost(true); }
    void IEffect_TangHinh_UnActiveEffect_Local() override { _visual->SetGhost(false); }

    void IEffect_ActiveIcon(std::int64_t idIcon) override { _buffIcons->Show(idIcon); }
    void IEffect_UnactiveIcon(std::int64_t idIcon) override { _buffIcons->Hide(idIcon); }
    void IEffect_UnactiveAllIcon() override { _buffIcons->HideAll(); }

private:
    struct Waiting {
        std::int64_t dueAt = 0;
        Callback<> action;
    };

    void OnCreate() override;
    void OnFrame() override;

    void Dispose();
    void Interrupt();
    void Enter(Enum_StateUeTho state);
    void PlayAnim();
    std::string_view NextComboClip();
    /// The front layer's light; none in the beast's form.
    void RunFxAtk(std::string_view clip);
    void Rise();
    void SetFalling(bool falls);
    void RunDueActions();

    Bound<Node> _bodyNode{this, "Visual"};
    Bound<RigView> _visual{this, "spine"};
    Bound<RigView> _fxFront{this, "frontFx"};
    Bound<FlyingMount> _mount{this, "mountFly"};
    Bound<Node> _efxFly{this, "efxFly"};
    Bound<Node> _shadow{this, "shadow"};
    Bound<NamePlate> _plate{this, "plate"};
    Bound<ChatBubble> _bubble{this, "bubble"};
    Bound<BuffIcons> _buffIcons{this, "locationBuff"};
    LastingRef<OnClickTarget> _onClickTarget;
    LastingRef<Body> _rb;

    Ref<UeTho> _parent;
    Enum_StateUeTho _state = Enum_StateUeTho::Dispose;
    /// Not routines: an idle disciple waits again and again, and must not allocate for it.
    std::vector<Waiting> _waiting;
    Tween followTween;
    Tween _rise;
    /// Since the flight's last report.
    float _elapsedTime = 0;
    std::int64_t _attackEndsAt = 0;
    float _timeAnim = 0;
    /// The next step of the basic attack's combo.
    int countAnimAtk = 0;

    /// The character type and the skin that a transformation returns to.
    std::int32_t curentState = 0;
    std::int64_t curentSkinId = 0;
    bool _stateHoaKhi = false;
    bool _stateHoaKhongLo = false;
};

} // namespace solvarin

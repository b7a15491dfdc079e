#pragma once
#include "characters/EffectInterfaces.hpp"
#include "characters/visual/StateAnimPlayer.hpp"
#include "characters/visual/body/FlyingMount.hpp"
#include "characters/visual/body/MotionEffects.hpp"
#include "characters/visual/overhead/AuraView.hpp"
#include "characters/visual/overhead/BuffIcons.hpp"
#include "characters/visual/overhead/ChatBubble.hpp"
#include "characters/visual/overhead/NamePlate.hpp"
#include "engine/base/Event.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/scene/Bound.hpp"
#include "world/map/UnitRenderer.hpp"

namespace solvarin {

class AttackAnimator;
class IPlayerController;
class Player;
enum class FlyState;
struct Struct_OnPlayerAttacked;

/// Draws one character: it chooses the body's skin, size and clip, and holds the pieces around the body.
/// Template: "Ingame/Player/Player".
class PlayerVisual final : public UnitRenderer, public IEffect_IconBuff {
public:
    void Init(Player& owner, bool isMe, int order);
    void Dispose() override;
    void HandleJoinMap();
    void ChangeLayerMask(std::string_view layer, int orderLayer) override;

    NamePlate& Plate() const { return *_plate; }
    ChatBubble& Bubble() const { return *_bubble; }
    AuraView& Aura() const { return *_objAura; }
    FlyingMount& Mount() const { return *_mount; }
    AttackAnimator& Attacks() const { return *_attacks; }
    /// Told by the attack animator whenever an attack takes the body or gives it back.
    void NoteAttackOwnsBody(bool owns) { _attackOwnsBody = owns; }
    RigView& Figure() const { return *_spine; }
    /// Holds all that is seen of the character.
    Node& ReturnVisualTransform() const { return *_visualTransform; }
    /// Where status effects hang: the figure's node, which is scaled and mirrored with it.
    Node& GetTransformEfx() const;

    StateAnimPlayer Current() const { return _current; }
    void HandleDie();
    /// Flinches, if it is standing idle.
    void HandleHit();
    void HandleReborn();
    void ResetLockAtk();
    void UnlockAnimationLock();

    /// Shows the skin, or for skin 0 the class.
    void ChangeType(TypeCharacter type, std::int64_t skinId);
    /// Also writes the owner's record. An awakening shows a second later, behind its flash.
    void ChangeSkin(std::int64_t idSkin);
    void ReturnSizeOrigin();
    bool GetHoaKhi() const;
    /// Whether the skin is one of the great beasts.
    bool IsTransformed() const;
    Vec2 GetPosCreateBullet() const;
    /// The black star that the character carries; 0 for none.
    void ActiveSaoDen(std::int32_t id);

    void SetInvisible(bool set);
    void UnActiveTroi();
    void ActiveFusion();
    void UnActiveFusion();
    void ActiveTangHinhRemote();
    void UnActiveTangHinh();
    void ActiveTangHinhLocal();
    void UnActiveTangHinhLocal();

    void IEffect_ActiveIcon(std::int64_t idIcon) override;
    void IEffect_UnactiveIcon(std::int64_t idIcon) override;
    void IEffect_UnactiveAllIcon() override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void OnPlayerAttacked(const Struct_OnPlayerAttacked& attack);
    void InitSkin();
    void OnGroundedChanged(bool grounded, float impact);
    void OnJumped() { _jumpTriggered = true; }
    void OnAirJumped() { _jumpTriggered = true; }
    void OnFalling() { _jumpTriggered = false; }
    void OnFly(FlyState state);
    void OnNudged(Vec2 shift);

    StateAnimPlayer ChooseState();
    void PlayAnim(StateAnimPlayer state);
    void ClearDecorations();
    void ShowMount(bool shown);
    void PlaceAttachments();
    void CatchUpWithBody();
    void SetSize(float bodyScale);
    void ShowSkinEffect(std::int64_t skinId);
    void Fuse(TypeCharacter type, std::int64_t skinId);

    // What every frame reads comes first, on the two lines that begin with the facing that the base keeps; behind
    // the bindings, it lay twelve cache lines further on.
    StateAnimPlayer _current = StateAnimPlayer::Idle;
    FlyState _isFlying{};
    /// Until then the state stays as it is.
    double _lockedTill = 0;
    bool _jumpTriggered = false;
    bool _landed = false;
    /// False only while the mount's node is hidden: a change of mount may hide it, and never shows it.
    bool _riding = false;
    /// Whether the black star shows.
    bool _carriesStar = false;
    /// As the attack animator says (`AttackAnimator::OwnsBody`): kept here, since a frame asks, and the animator's
    /// memory is read for little else.
    bool _attackOwnsBody = false;
    /// Between `Init` and `Dispose`: kept here, so that a frame need not read its owner's slot to know.
    bool _owned = false;
    /// Where the figure's node stands in its parent: only the mount moves it.
    Vec2 _seat;
    /// Where the visual stands from the body, a little behind it after a nudge: kept here, so that a unit that is not
    /// behind does not read its node in every frame.
    Vec2 _lag;
    /// On the same node, so it goes only with the visual; one that is missing is an error at creation.
    IPlayerController* _iPlayerController = nullptr;
    Ref<Player> _parent;
    LastingRef<AttackAnimator> _attacks;

    Bound<Node> _visualTransform{this, "visualTransform"};
    Bound<SortingGroup> _bodyGroup{this, "bodyGroup"};
    Bound<RigView> _skinFx{this, "skinFx"};
    Bound<Node> _flyEfxObj{this, "flyEfxObj"};
    Bound<RigView> _flyAura{this, "flyAura"};
    Bound<SpriteRenderer> _spriteSaoDen{this, "spriteSaoDen"};
    Bound<NamePlate> _plate{this, "plate"};
    Bound<ChatBubble> _bubble{this, "bubble"};
    Bound<BuffIcons> _locationBuff{this, "locationBuff"};
    Bound<AuraView> _objAura{this, "objAura"};
    Bound<FlyingMount> _mount{this, "mountFly"};
    Bound<MotionEffects> _motionEffects{this, "motionEffects"};
    RoutineHandle _delayedDeath;
    RoutineHandle _delayedSkin;
};

} // namespace solvarin

#pragma once
#include "characters/visual/attacks/AttackPlaybacks.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/base/Event.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/scene/Bound.hpp"

namespace solvarin {

class AudioSource;
class IPlayerController;
class Player;
class PlayerVisual;

/// Plays a character's attacks: it holds the character still for their length and says when each projectile leaves.
/// It sits beside the `PlayerVisual`.
class AttackAnimator final : public Component {
public:
    void Init(Player& owner, bool isMe);
    void Dispose();

    /// `onFinish` runs when the attack is over, also if it can't be played.
    void Play(StateAnimPlayer state, float timeScale, Callback<> onFinish);
    /// Drops the running attack without a word.
    void Stop();
    /// Ends it early: the character has its control back and the attack's callback runs.
    void Interrupt();

    /// Whether an attack decides what the figure plays.
    bool OwnsBody() const { return _lockedAtkTill; }
    void ReleaseBody() { LockBody(false); }
    void RestartCombo() { atkBasic = 0; }

    /// The layers in front of and behind the figure.
    void ShowLayers(bool shown, float scale);
    /// The light of the layers takes the colour of the class.
    void TintLayers();
    void ClearLayers();
    /// Where the name plate rests between attacks.
    void SetPlateHeight(float height);

    /// The projectile moment, of the local character only.
    Event<TypeCharacter, std::int32_t> AddProjectitle;

private:
    void OnCreate() override;

    void PlayBasicAttack(float timeScale);
    std::string_view NextComboClip();
    Routine HoldStill(float seconds);
    void OnFrontCompleted();

    Routine RunPlayback(AnimCreateBullet playback);
    float StartClips(const AnimCreateBullet& playback);
    void BeginFlourish(const AnimCreateBullet& playback);
    void GatherInPalms(std::int32_t kind, float seconds) const;
    Vec2 PalmPoint() const;
    void Rise();
    void Settle();

    void PlayAttackSound(TypeCharacter type, std::int32_t indexSkill);
    void RaiseProjectile(TypeCharacter type, std::int32_t indexSkill);
    void Finish();
    /// The visual keeps a copy, which it reads in every frame.
    void LockBody(bool locked);

    Bound<RigView> _front{this, "frontFx"};
    Bound<RigView> _behind{this, "behindFx"};
    Bound<Node> _objTitlesParent{this, "objTitlesParent"};
    LastingRef<PlayerVisual> _visual;
    /// On the same node, so it goes only with the animator; one that is missing is an error at creation.
    IPlayerController* _controller = nullptr;
    LastingRef<AudioSource> _source;

    Ref<Player> _owner;
    bool _isMe = false;
    bool _lockedAtkTill = false;
    bool _autoClearTrackFx = false;
    Callback<> _cbAnimAtkFinish;
    /// The next step of the basic attack's combo.
    int atkBasic = 0;
    float _layerScale = 1;
    float _plateHeight = 0;
};

} // namespace solvarin

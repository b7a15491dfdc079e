#pragma once

#include "engine/animation/RigView.hpp"
#include "engine/scene/Bound.hpp"
#include "world/enemies/EnemyProperties.hpp"
#include "world/map/UnitRenderer.hpp"

namespace solvarin {

class EnemyHandle;

/// Each plays the clip of its name. The server's skill n is the state `atk` + n.
enum class StateAnimEnemy : std::int32_t {
    idle = 0,
    walk = 1,
    die = 2,
    jump = 3,
    hit = 4,
    atk = 1000,
    ZSkill1,
    ZSkill2,
    ZSkill3,
    ZSkill4,
    ZSkill5,
    ZSkill6,
    ZSkill7,
    ZSkill8,
    ZSkill9,
    ZSkill10,
    ZSkill11,
    ZSkill12,
    ZSkill14 = 1014,
    ZSkill16 = 1016,
    ZSkill17,
    ZSkill18,
    Skill2_1 = 1020,
    Skill5_1,
    Skill2_4,
    Skill2_3,
    Skill2_2,
    Skill5_3,
    Omega_1 = 1031,
    Omega_2,
    Khung_long_1 = 1034,
    Khung_long_2,
    WARNING_SKILL = 1100,
};

/// A monster's figure, name plate and attack effects. It tells the handle when an action has been played.
class EnemyVisual final : public UnitRenderer {
public:
    void Init(EnemyHandle& handle, const EnemyProperties& properties);
    void Dispose() override;

    /// A state whose clip the figure lacks plays nothing.
    void PlayAnim(StateAnimEnemy state, bool loop);

    void OffFxAtk();
    void ActiveVisual(bool show);

    /// In seconds; -1 when there is no such clip.
    float GetDurationAnim(std::string_view name) const;

    bool IsAnimAtkComplete() const { return _isAnimAtkComplete; }
    bool IsWarning() const { return _warning.IsRunning(); }
    Node& GetTransformVisual() const { return *_spineParent; }
    Node& GetOverhead() const { return *_overhead; }

    /// At rest, from the feet up, in the coordinates of the monster.
    Rect FigureBounds() const;

private:
    void ChangeType(TypeEnemy type, std::int32_t skinID);
    void ArrangeOverhead();
    static void PlayFx(RigView* effect, std::string_view clip, float scale = 1, float speed = 1);
    void OnClipStarted(std::string_view clip);
    void OnClipCompleted(std::string_view clip);

    void Freeze(float delay, float timeFreeze);
    Routine FreezeAnimation(float delay, float timeFreeze);
    Routine Warn();
    void Charge();
    void EndSequences();

    Bound<Node> _overhead{this, "overhead"};
    Bound<Node> _selectArrow{this, "selectArrow"};
    Bound<RigView> _spineFxFront{this, "spineFxFront", Presence::Optional};
    Bound<RigView> _spineFxBehind{this, "spineFxBehind", Presence::Optional};

    LastingRef<EnemyHandle> _handle;
    std::int32_t _skinId = 0;
    bool _isAnimAtkComplete = true;
    RoutineHandle ActionFreezeAnim;
    RoutineHandle _warning;
};

} // namespace solvarin

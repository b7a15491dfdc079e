/*
 * Plays a monster's clips and keeps its figure, name plate, shadow and effects in step with them.
 * PlayAnim turns a state into a clip through one table; the rig then reports clips as they start
 * and complete, and these reports drive the attack flag, the freezes, the return to idle and the
 * end of the handle's wait. Warnings and freezes run as routines that outlast a single call, so
 * death and disposal stop them first.
 */
#include "world/enemies/EnemyVisual.hpp"

#include "core/bundles/Animations.hpp"
#include "engine/animation/RigData.hpp"
#include "engine/base/Random.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/text/Markup.hpp"
#include "engine/text/WorldText.hpp"
#include "engine/tweens/Tweens.hpp"
#include "world/enemies/EnemyHandle.hpp"
#include "world/enemies/EnemySkins.hpp"

namespace solvarin {
namespace {

using enum StateAnimEnemy;

/// How a clip bears on the flag that an attack is being played.
enum class Role {
    // Neither its start nor its end changes the flag or the patrol.
    None,
    Reaction, ///< Its end lets the patrol go on.
    Attack,   ///< No flinch until it ends; then the patrol goes on.
    Prelude,  ///< No flinch until another attack has ended.
};

// Searched by state to play a clip, and by name to find the role of a clip that the rig reports.
struct Clip {
    StateAnimEnemy state;
    std::string_view name;
    Role role = Role::None;
    /// The size at which the front effect plays along; 0 where it does not.
    float fxScale = 0;
};

// Two states may share a clip, as ZSkill6 and ZSkill17 do. Lookup by name stops at the first, so
// entries that share a name need the same role.
constexpr Clip Clips[] = {
    {idle, "idle"},
    {walk, "walk"},
    {die, "die"},
    {jump, "jump", Role::Reaction},
    {hit, "hit", Role::Reaction},
    {atk, "atk", Role::Attack, 1},
    {ZSkill1, "ZSkill1", Role::Attack},
    {ZSkill2, "ZSkill2", Role::Attack},
    {ZSkill3, "ZSkill3", Role::Attack},
    {ZSkill4, "ZSkill4", Role::Attack},
    {ZSkill5, "ZSkill5", Role::Attack},
    {ZSkill6, "ZSkill6", Role::Attack},
    {ZSkill7, "ZSkill7", Role::Attack},
    {ZSkill8, "ZSkill8", Role::Attack, 1},
    {ZSkill9, "ZSkill9", Role::Attack, 0.6f},
    {ZSkill10, "ZSkill10", Role::Attack, 1},
    {ZSkill11, "ZSkill11", Role::Attack},
    {ZSkill12, "ZSkill12", Role::Attack, 0.6f},
    {ZSkill14, "ZSkill14"},
    {ZSkill16, "ZSkill16"},
    {ZSkill17, "ZSkill6", Role::Attack},
    {ZSkill18, "ZSkill18"},
    {Skill2_1, "Skill2_1", Role::Attack},
    {Skill5_1, "Skill5_1", Role::Attack, 1},
    {Skill2_4, "Skill2_4", Role::Attack},
    {Skill2_3, "Skill2_3", Role::Attack, 1},
    {Skill2_2, "Skill2_2", Role::Attack},
    {Skill5_3, "Skill5_3", Role::Attack},
    {Omega_1, "Omega_1", Role::Attack},
    {Omega_2, "Omega_2", Role::Prelude},
    {Khung_long_1, "Khung_long_1", Role::Attack},
    {Khung_long_2, "Khung_long_2", Role::Attack},
    {WARNING_SKILL, "WARNING_SKILL", Role::Prelude},
};

/// What fighters play in place of "atk".
constexpr std::string_view Combos[] = {"Combo1", "Combo2", "Combo3", "Combo5"};
constexpr float ComboSpeed = 0.75f;

constexpr float OmegaWarningSeconds = 3.5f;
constexpr std::int32_t SecondCharger = 1011;
constexpr std::int32_t FirstStriker = 1012;
constexpr std::int32_t FirstWithoutSkill2_1 = 1014;

/// The heights of the name plate and of the selection arrow, and how far the figure is lifted.
struct Layout {
    std::int32_t skin = 0;
    float plate = 3;
    float arrow = 3.8f;
    float lift = 0;
};

constexpr Layout GiantLayouts[] = {
    {EnemySkins::Giant, 5.5f, 6.5f, -0.4f},
    {EnemySkins::Colossus, 5.5f, 6.5f},
    {EnemySkins::Omega, 4, 5.3f},
};

/// The height of the figure that the usual layout is made for.
constexpr float UsualHeight = 2.2f;

constexpr float NameOutline = 0.04f;

// Covers blows that the table lacks, such as "Combo1" or "Skill1_1". Without it their role would
// be None, and their end would not bring the figure back to idle.
bool IsAnimAtkBasic(std::string_view name) {
    constexpr std::string_view Blows[] = {"atk", "Skill1_1", "Skill1_2", "Skill1_3", "Skill1_4", "Skill1_5"};
    return std::ranges::count(Blows, name) > 0 || std::ranges::count(Combos, name) > 0;
}

Role RoleOf(std::string_view name) {
    if (IsAnimAtkBasic(name)) {
        return Role::Attack;
    }
    const Clip* clip = std::ranges::find(Clips, name, &Clip::name);
    return clip != std::end(Clips) ? clip->role : Role::None;
}

// True for skins 500 to 699 and from 1004 on; Omega, at 1000, lies between and plays plain "atk".
bool UsesCombos(std::int32_t skin) {
    return (skin >= EnemySkins::FirstFighter && skin <= EnemySkins::LastComboFighter) ||
           skin >= EnemySkins::FirstChampion;
}

} // namespace

void EnemyVisual::Init(EnemyHandle& handle, const EnemyProperties& properties) {
    LoadVariable();
    _handle = handle;
    // The end of the "die" clip hides this node, so a reused visual has to show it again.
    _overhead->SetActive(true);
    ChangeType(properties.TypeEnemy, properties.SkinID);

    const std::string_view rank = RankName(properties.TypeEnemy);
    _unitName->SetText(Markup::Format(rank.empty() ? "{1}" : "<color=red>{0}\n{1}", rank, properties.EnemyName));
    ChangeLayerMask("Enemy", static_cast<int>(properties.IdInMap));
    if (!rank.empty()) {
        _spine->SetSortingLayer(SortingLayer::Boss);
    }
}

void EnemyVisual::ChangeType(TypeEnemy type, std::int32_t skinID) {
    // Set first, since ArrangeOverhead and PlayAnim below both choose by it.
    _skinId = skinID;
    _shadow->SetActive(type != TypeEnemy::FlyEnemy);
    _unitName->SetOutline(NameOutline, Templates::ThemeColor(RankName(type).empty() ? "edge" : "light"));
    UtilityCode::SetAssetDataSpineEnemyInstance_Bundle(*_spine, skinID);
    _spine->ClipStarted.Add(this, &EnemyVisual::OnClipStarted);
    _spine->ClipCompleted.Add(this, &EnemyVisual::OnClipCompleted);
    SetFlip(false);
    ArrangeOverhead();
    PlayAnim(idle, true);
}

void EnemyVisual::ArrangeOverhead() {
    const Layout* giant = std::ranges::find(GiantLayouts, _skinId, &Layout::skin);
    const bool isGiant = giant != std::end(GiantLayouts);
    const Layout layout = isGiant ? *giant : Layout{};
    _unitName->GetNode().SetLocalPosition({0, layout.plate});
    _selectArrow->SetLocalPosition({0, layout.arrow});
    _spine->GetNode().SetLocalPosition({0, layout.lift});

    const Rect figure = FigureBounds();
    _overhead->SetLocalPosition({0, isGiant ? 0 : figure.max.y - UsualHeight});
    _shadow->SetLocalScale({figure.Width(), 1});
}

Rect EnemyVisual::FigureBounds() const {
    // A giant's layout lifts or lowers the figure within its visual.
    const Vec2 feet = _spineParent->LocalPosition() + _spine->GetNode().LocalPosition();
    // Without rig data a box 1 wide and 1 high stands in, so the layout still has a size to work
    // with. The lower edge is taken as 0 whatever the rest bounds say.
    const Rect rest = _spine->HasData() ? _spine->Data()->restBounds : Rect{{-0.5f, 0}, {0.5f, 1}};
    return {feet + Vec2{rest.min.x, 0}, feet + rest.max};
}

void EnemyVisual::Dispose() {
    EndSequences();
    _spine->SetData(nullptr);
    _unitName->SetText({});
}

// Stopping a freeze halfway would leave the rig at time scale 0, and stopping an attack would
// leave the flag down, so both are put back here.
void EnemyVisual::EndSequences() {
    StopAllRoutines();
    _spine->SetTimeScale(1);
    _isAnimAtkComplete = true;
}

void EnemyVisual::ActiveVisual(bool show) {
    _spineParent->SetActive(show);
}

float EnemyVisual::GetDurationAnim(std::string_view name) const {
    return _spine->ClipLength(name);
}

// A state without an entry is ignored: skill 13 would be 1013, which the table lacks. The skin may
// change the clip's name or speed, but the effect's scale still comes from the entry of the state
// asked for.
void EnemyVisual::PlayAnim(StateAnimEnemy state, bool loop) {
    const Clip* clip = std::ranges::find(Clips, state, &Clip::state);
    if (clip == std::end(Clips)) {
        return;
    }
    std::string_view name = clip->name;
    float speed = 1;
    if (state == atk && UsesCombos(_skinId)) {
        name = Combos[Random::Range(0, static_cast<int>(std::size(Combos)))];
        speed = ComboSpeed;
    } else if (state == Skill2_1 && _skinId >= FirstWithoutSkill2_1) {
        name = "Skill2_3";
    } else if (state == WARNING_SKILL && _skinId == EnemySkins::Omega) {
        // Stretches or squeezes the clip to fill the warning: one of 7 seconds plays at speed 2.
        speed = GetDurationAnim(name) / OmegaWarningSeconds;
    } else if (state == die) {
        // Ends a running warning or freeze before the death clip starts; otherwise it could later
        // replace or halt that clip.
        EndSequences();
    }

    _spine->Play(name, {.loop = loop, .speed = speed});
    if (clip->fxScale > 0) {
        PlayFx(_spineFxFront.Get(), name, clip->fxScale, speed);
    }
    if (state == WARNING_SKILL) {
        // A second warning replaces the first, so that two never play their clips over each other.
        _warning.Stop();
        _warning = StartRoutine(Warn());
        if (EnemyHandle* handle = _handle.Get()) {
            handle->NoteWarning();
        }
    }
}

void EnemyVisual::PlayFx(RigView* effect, std::string_view clip, float scale, float speed) {
    if (effect) {
        effect->GetNode().SetLocalScale({scale, scale});
        effect->Play(clip, {.speed = speed});
    }
}

void EnemyVisual::OffFxAtk() {
    if (_spineFxFront) {
        _spineFxFront->Stop();
    }
}

// Reacts to the clip's name, not to the state, so a clip played in place of another is treated as
// what it is.
void EnemyVisual::OnClipStarted(std::string_view clip) {
    if (const Role role = RoleOf(clip); role == Role::Attack || role == Role::Prelude) {
        _isAnimAtkComplete = false;
    }
    if (clip == "ZSkill1") {
        Freeze(0.5f, 1.5f);
    } else if (clip == "Omega_2") {
        Freeze(0.75f, 1);
    } else if (clip == "idle") {
        OffFxAtk();
    }
}

void EnemyVisual::OnClipCompleted(std::string_view clip) {
    // The body has faded, though the monster stays a while yet: its name, its bar and its shadow go with the body.
    if (clip == "die") {
        _overhead->SetActive(false);
        _shadow->SetActive(false);
        return;
    }
    // A Prelude returns early and leaves the flag down for the attack that follows it. A Reaction
    // goes on to idle and ends the wait, but does not touch the flag.
    const Role role = RoleOf(clip);
    // The warning loops an attack's clip until its time is up.
    if ((role != Role::Attack && role != Role::Reaction) || IsWarning()) {
        return;
    }
    if (role == Role::Attack) {
        _isAnimAtkComplete = true;
    }
    PlayAnim(idle, true);
    _handle->EndWait();
}

// Resets the time scale because the freeze just stopped may have been in its halted phase.
void EnemyVisual::Freeze(float delay, float timeFreeze) {
    ActionFreezeAnim.Stop();
    _spine->SetTimeScale(1);
    ActionFreezeAnim = StartRoutine(FreezeAnimation(delay, timeFreeze));
}

// For "ZSkill1" the rig runs 0.5 seconds, stands still for 1.5, then goes on from the same pose.
Routine EnemyVisual::FreezeAnimation(float delay, float timeFreeze) {
    co_await WaitSeconds(delay);
    _spine->SetTimeScale(0);
    co_await WaitSeconds(timeFreeze);
    _spine->SetTimeScale(1);
}

// Skins 1004 and 1011 loop ZSkill7 for 2 seconds and then charge; those from 1012 on loop it for 3
// and then strike with ZSkill1. The rest, such as 1005 or Omega, have no steps here. While this
// runs, IsWarning keeps OnClipCompleted from breaking the loop; once it is over, the end of the
// final attack leads back to idle.
Routine EnemyVisual::Warn() {
    if (_skinId == EnemySkins::FirstChampion || _skinId == SecondCharger) {
        PlayAnim(ZSkill7, true);
        co_await WaitSeconds(2);
        Charge();
    } else if (_skinId >= FirstStriker) {
        PlayAnim(ZSkill7, true);
        co_await WaitSeconds(3);
        PlayAnim(ZSkill1, false);
    }
}

// Skill5_3 has no effect scale in the table, so PlayAnim leaves the front effect started here
// alone. The dash goes 1.5 towards positive x when flipped, otherwise towards negative x, and
// rises by 0.2.
void EnemyVisual::Charge() {
    PlayFx(_spineFxFront.Get(), "Skill5_3_front");
    PlayFx(_spineFxBehind.Get(), "Skill5_3_behind");
    PlayAnim(Skill5_3, false);
    const Vec2 dash{FaceFlip() ? 1.5f : -1.5f, 0.2f};
    Tweens::Move(this, GetNode(), GetNode().Position() + dash, 0.3f).SetEase(Ease::InOutQuad);
}

} // namespace solvarin

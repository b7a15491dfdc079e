/*
 * Drives what a character shows while an effect is on it: flashes for a change of shape,
 * invisibility, binding coils, a shadow clone, an aura and a shield that bursts. The status
 * effects that run routines begin in Init, which first stops what an earlier start left waiting,
 * so a renewal begins afresh. The aura and the shield begin in OnEnable instead. Effect_Invisible
 * draws nothing itself and calls a component of the unit, then calls it again on Dispose.
 */
#include "characters/effects/CharacterEffects.hpp"

#include "characters/EffectInterfaces.hpp"
#include "characters/effects/Effect_Kimgiap.hpp"
#include "combat/effects/Struct_HandleAddEffect.hpp"
#include "core/bundles/Animations.hpp"
#include "engine/scene/Node.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/templates/Element.hpp"

#include <fmt/format.h>

namespace solvarin {

namespace {

constexpr std::string_view RoseBlaze = "@Effect/Impact/Solvarin_Impact/Skill5_5/FXgong_SkeletonData";
constexpr std::string_view AzureBlaze = "@Effect/Impact/Solvarin_Impact/Skill5_2/FXgong_SkeletonData";
constexpr std::string_view GoldenBlaze = "@Effect/Impact/Solvarin_Impact/Handuc_Gong/Handuc-Gong_SkeletonData";
constexpr std::string_view CloneFigure = "Ingame/Player/Spines/Luuho/1/Luuho_SkeletonData";

constexpr float TightenSeconds = 0.7f;
constexpr float CloneSpeed = 2;
constexpr float CloneRestSeconds = 0.5f;

bool IsAwakening(std::int64_t skin) {
    return skin >= 10700 && skin <= 10799;
}

bool IsBeast(std::int64_t skin) {
    return skin == 10500 || skin == 10516 || skin == 10527;
}

void Show(RigView& figure, std::string_view clip, bool loop) {
    figure.GetNode().SetActive(true);
    figure.Play(clip, {.loop = loop, .fade = 0});
}

} // namespace

void Effect_BienHinh::Init(const Struct_HandleAddEffect& event, std::int64_t /*tick*/) {
    // Hides all three figures and stops a running flash, so a change from one kind of skin to
    // another leaves nothing of the first on show.
    Dispose();
    if (!IsRunning()) {
        return;
    }
    const std::int64_t skin = event.Value;
    if (IsAwakening(skin)) {
        UtilityCode::SetAssetDataSpineInstance_Bundle(*_visual1,
                                                      skin == 10704 || skin == 10714 ? RoseBlaze : GoldenBlaze);
        Show(*_visual1, "Gong", true);
        StartRoutine(Flash(*_visual2, "transform"));
    } else if (IsBeast(skin)) {
        StartRoutine(Flash(*_visual, "bienkhi"));
    }
}

Routine Effect_BienHinh::Flash(Ref<RigView> figure, std::string_view clip) {
    Show(*figure, clip, false);
    co_await WaitSeconds(figure->ClipLength(clip));
    // Ends the looping figure together with the flash: for an awakening skin, _visual1 would
    // otherwise go on looping after _visual2 has finished.
    Dispose();
}

void Effect_BienHinh::Dispose() {
    StopAllRoutines();
    for (RigView* figure : {&*_visual, &*_visual1, &*_visual2}) {
        figure->GetNode().SetActive(false);
    }
}

void Effect_Invisible::Init(const Struct_HandleAddEffect& event, std::int64_t /*tick*/) {
    const Node* unit = event.TransformTarget.Get();
    if (!unit || event.TypeTarget != TypeTarget::Player) {
        return;
    }
    _master = {unit->GetComponent<IEffect_TangHinh>(), unit};
    // Kept for Dispose, which gets no event and must undo the same variant, local or not, that was
    // applied here.
    isMe = event.IsMe;
    if (isMe) {
        _master->IEffect_TangHinh_ActiveEffect_Local();
    } else {
        _master->IEffect_TangHinh_ActiveEffect();
    }
}

void Effect_Invisible::Dispose() {
    if (_master && isMe) {
        _master->IEffect_TangHinh_UnActiveEffect_Local();
    } else if (_master) {
        _master->IEffect_TangHinh_UnActiveEffect();
    }
    _master = nullptr;
}

void Effect_Troi::Init(const Struct_HandleAddEffect& event, std::int64_t /*tick*/) {
    // A Tighten still waiting from an earlier start would switch to the loop in the middle of the
    // new tightening.
    StopAllRoutines();
    const bool isBound = event.EfxType == EffectType::BI_TROI_TUYET_KI_4;
    _visual->GetNode().SetActive(isBound);
    if (isBound && IsRunning()) {
        StartRoutine(Tighten());
    }
}

Routine Effect_Troi::Tighten() {
    _visual->Play("skill_troi_impact", {.fade = 0});
    co_await WaitSeconds(TightenSeconds);
    _visual->Play("skill_troi_impact_loop", {.loop = true});
}

void EffectPhanThanChiThuat::Init(const Struct_HandleAddEffect& event, std::int64_t /*tick*/) {
    StopAllRoutines();
    if (IsRunning()) {
        StartRoutine(Haunt(fmt::format("Skill{}_1", event.IdSkill)));
    }
}

// The clip name is taken by value because the routine outlives the temporary string that Init
// formats. The loop has no exit of its own; on a renewal, StopAllRoutines in Init ends it.
Routine EffectPhanThanChiThuat::Haunt(std::string attack) {
    UtilityCode::SetAssetDataSpineInstance(*_visual, CloneFigure);
    // Asked only after the skeleton is set, since the clips depend on it. For IdSkill 3 the name
    // is Skill3_1, and a figure without that clip strikes with atk.
    if (!_visual->HasClip(attack)) {
        attack = "atk";
    }
    while (true) {
        co_await Perform("PhanThan_IN2");
        co_await Perform(attack);
        _visual->Play("PhanThan_OUT");
        co_await WaitRealSeconds(CloneRestSeconds);
    }
}

Wait EffectPhanThanChiThuat::Perform(std::string_view clip) {
    _visual->Play(clip, {.speed = CloneSpeed});
    return WaitRealSeconds(_visual->ClipLength(clip) / CloneSpeed);
}

void EffectAura::OnEnable() {
    constexpr TypeCharacter RoseClass{4};
    if (const auto* wearer = GetNode().GetComponentInParent<IEffect_Aura>()) {
        UtilityCode::SetAssetDataSpineInstance_Bundle(*_aura,
                                                      wearer->GetTypeCharacter() == RoseClass ? RoseBlaze : AzureBlaze);
    }
}

void Effect_Skill4TuDiep::Configure(const Element& element) {
    _delayBetween = element.Float("delayBetween", _delayBetween);
}

void Effect_Skill4TuDiep::OnEnable() {
    // Undoes an earlier burst, so an object enabled again starts with the shield alone.
    _bomb->StopAll();
    _bomb->GetNode().SetActive(false);
    Show(*_shield, "animation", true);
    StartRoutine(Burst());
}

Routine Effect_Skill4TuDiep::Burst() {
    co_await WaitSeconds(_delayBetween);
    Show(*_bomb, "GSkill7", false);
}

void RegisterCharacterEffects(ComponentRegistry& registry) {
    registry.Add<Effect_BienHinh>("Effect_BienHinh");
    registry.Add<Effect_Invisible>("Effect_Invisible");
    registry.Add<Effect_Troi>("Effect_Troi");
    registry.Add<Effect_Kimgiap>("Effect_Kimgiap");
    registry.Add<EffectPhanThanChiThuat>("EffectPhanThanChiThuat");
    registry.Add<EffectAura>("EffectAura");
    registry.Add<Effect_Skill4TuDiep>("Effect_Skill4TuDiep");
}

} // namespace solvarin

#include "combat/impacts/ImpactSkill.hpp"

#include "combat/effects/ScreenEffects.hpp"
#include "combat/impacts/EffectObjects.hpp"
#include "combat/impacts/ImpactLooks.hpp"
#include "combat/impacts/ImpactManager.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/base/Time.hpp"
#include "world/GameManager.hpp"

namespace solvarin {
namespace {

constexpr std::int64_t LongestLifeMs = 5000;

/// How far from the camera an impact still shakes it, in world units.
constexpr float ShakeReach = 10;

/// How long before its figure can end an impact begins to look every frame whether it has: far more than the
/// clocks' rounding to the millisecond.
constexpr float AskingAhead = 0.05f;

} // namespace

ImpactSkill::ImpactSkill() : _visualParent(this, "visualParent"), _visual(this, "visual") {}

void ImpactSkill::Init(ImpactManager& parent, const Struct_InitExplode& data) {
    Dispose();
    _parent = parent;
    _dataExplode = data;
    _validateTime = Time::NowMs() + LongestLifeMs;
    GetNode().SetPosition(data.EndPos);
    Wake(ComponentStep::LateFrame);
    StartRoutine(Run());
}

void ImpactSkill::Dispose() {
    StopAllRoutines();
    _dataExplode = {};
    _visual->SetData(nullptr);
}

void ImpactSkill::OnLateFrame() {
    if (const Node* unit = _dataExplode.TransformTarget.Get()) {
        GetNode().SetPosition(unit->Position());
    } else {
        // Between two points, or once its unit has left: nothing to follow until it is started again.
        Rest(ComponentStep::LateFrame);
    }
}

Routine ImpactSkill::Run() {
    const ImpactLook& look = *_dataExplode.look;
    if (look.delay > 0) {
        co_await WaitSeconds(look.delay);
    }
    if (look.beam) {
        FireBeam(look);
    }
    if (!look.effect.IsEmpty()) {
        SetVisual(look);
    }
    if (Game().CheckDistanceWithCamera(GetNode().Position()) <= ShakeReach) {
        for (int shake = 0; shake < look.shake.times; ++shake) {
            Game().ScreenEfx().Efx_ShakeCamera(look.shake.strength, look.shake.seconds, 0);
            co_await WaitSeconds(look.shake.seconds);
        }
    }
    // The figure cannot end sooner than its clip's time left at its speed, so it is asked every frame only near then.
    while (_visual->IsPlaying()) {
        if (const std::optional<float> left = _visual->SecondsToEnd(); left && *left > AskingAhead) {
            co_await WaitSeconds(*left - AskingAhead);
        } else {
            co_await NextFrame();
        }
    }
    _parent->WhenExplodeComplete(*this);
}

void ImpactSkill::SetVisual(const ImpactLook& look) {
    const float blow = _dataExplode.EndPos.x > _dataExplode.StartPos.x ? 1.0f : -1.0f;
    float facing = 1;
    if (look.facing != ImpactLook::Facing::Right) {
        facing = look.facing == ImpactLook::Facing::AlongBlow ? blow : -blow;
    }
    _visualParent->SetLocalScale({facing, 1});
    _visual->GetNode().SetLocalPosition(look.offset);
    _visual->GetNode().SetLocalScale({look.mirrored ? -look.size : look.size, look.size});
    look.effect.PlayOn(*_visual);
}

void ImpactSkill::FireBeam(const ImpactLook& look) const {
    const Vec2 start = _dataExplode.StartPos;
    const Vec2 end = _dataExplode.EndPos;
    const float ahead = end.x > start.x ? 1.0f : -1.0f;
    _parent->TakeBeam().Init(start + Vec2{ahead, look.beam->startHeight}, end + Vec2{ahead, look.beam->endHeight},
                             false, Thienxa::SpriteBeam);
}

} // namespace solvarin

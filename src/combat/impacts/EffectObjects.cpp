/*
 * Plays the passing sights of combat: a beam, the light in a caster's palms, a binding rope and
 * rising rocks. The first three are pooled: `Init` sets the object up afresh and starts the wait
 * that ends by handing it back. The rocks only hide their node once the particles stop, until
 * `RunFx` shows them again. A beam's `Tint` must follow its `Init`, which paints the untinted art
 * anew.
 */
#include "combat/impacts/EffectObjects.hpp"

#include "combat/EffectLook.hpp"
#include "core/PoolingObject.hpp"
#include "core/catalogues/SkillProperties.hpp"
#include "engine/animation/RigData.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Time.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Shapes.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace solvarin {
namespace {

constexpr EffectLook LaserLook = EffectLook{"GSkill8_Laser/laser", "laser_loop"}.Looping();
constexpr EffectLook PalmLook = EffectLook{"TuThienxa/10004jn", "play_skill_self"}.Looping(0.7f);

// A beam's lengths, in world units.
constexpr float BeamHeight = 0.75f;
// A target nearer than this gets a beam as long as one at this distance would.
constexpr float MinDistance = 9;
constexpr float Overshoot = 3.5f;
constexpr float GrowthPerStep = 1.5f;

// The thinning is part of it: 0.85 seconds at full width, then 0.15 of thinning.
constexpr float LingerSeconds = 1;
constexpr float ThinningSeconds = 0.15f;

constexpr std::string_view BeamArt = "@Effect/Impact/Beam";
constexpr std::string_view BeamEndArt = "@Effect/Impact/BeamEnd";
constexpr std::string_view ClassBeamArt = "@Effect/Impact/ClassBeam";
constexpr std::string_view ClassBeamEndArt = "@Effect/Impact/ClassBeamEnd";

/// The rings round a great ball are fainter than the ball.
constexpr float GongAlpha = 0.5f;
/// The caster shows through the light in the palms, and those that the beam crosses through the beam.
constexpr float PalmAlpha = 0.7f;
constexpr float BeamAlpha = 0.8f;

/// Where a beam leaves a caster who faces right.
Vec2 MuzzleOf(bool isLaser, bool hoakhi) {
    if (hoakhi) {
        return {isLaser ? 2.25f : 1.2f, 0.8f};
    }
    return {isLaser ? 0.85f : 0.5f, 0};
}

} // namespace

Thienxa::Thienxa()
    : _visual(this, "visual"),
      _spriteRenderer(this, "beam"),
      _tail(this, "tail"),
      _head(this, "head"),
      _laser(this, "laser") {}

void Thienxa::Init(Vec2 a, Vec2 b, bool hoakhi, std::int32_t idSkill) {
    // A beam taken up again must not be returned to the pool by the `Linger` of its last use.
    StopAllRoutines();
    Paint(false, Colors::White);
    const bool isLaser = idSkill == Laser;
    GetNode().SetPosition(a + Vec2{0, BeamHeight});
    // The muzzle is given for a caster who faces right, so its x is negated when the target lies
    // to the left.
    _visual->SetLocalPosition(MuzzleOf(isLaser, hoakhi) * Vec2{a.x <= b.x ? 1.0f : -1.0f, 1});
    _visual->SetLocalRotation((b - a).Angle());
    // `Linger` leaves the beam thinned, so a reused one must get its width back.
    _visual->SetLocalScale({1, 1});
    _spriteRenderer->GetNode().SetActive(!isLaser);
    _laser->GetNode().SetActive(isLaser);
    if (isLaser) {
        LaserLook.PlayOn(*_laser);
    }
    StartRoutine(isLaser ? Linger() : Grow(std::max(Distance(a, b), MinDistance)));
}

void Thienxa::Tint(Color glow) {
    Paint(true, glow.WithAlpha(BeamAlpha));
}

void Thienxa::Paint(bool tinted, Color color) {
    // Art and colour change together, so a reused beam keeps no tint from its last caster.
    _spriteRenderer->SetSprite(Assets::Load<Sprite>(tinted ? ClassBeamArt : BeamArt));
    _spriteRenderer->SetColor(color);
    for (RigView* end : {_tail.Get(), _head.Get()}) {
        end->SetData(Assets::Load<RigData>(tinted ? ClassBeamEndArt : BeamEndArt));
        end->SetColor(color);
    }
}

Routine Thienxa::Grow(float distance) {
    // A target that the server puts absurdly far away must not keep the beam for ever.
    constexpr float LongestBeam = 100;
    float length = GrowthPerStep;
    SetLength(length);
    // The check comes before each step, so the beam ends just past the limit: a target 4 away
    // counts as 9, the limit is 12.5, and the length runs from 1.5 through 12 to 13.5.
    while (length <= std::min(distance + Overshoot, LongestBeam)) {
        co_await NextFixedStep();
        length += GrowthPerStep;
        SetLength(length);
    }
    co_await Linger();
}

Routine Thienxa::Linger() {
    co_await WaitSeconds(LingerSeconds - ThinningSeconds);
    // The height follows the time left, not a count of frames: with 0.075 seconds to go it is
    // half.
    for (float left = ThinningSeconds; left > 0; left -= Time::Delta()) {
        _visual->SetLocalScale({1, left / ThinningSeconds});
        co_await NextFrame();
    }
    PoolingObject::Instance()->ReturnObject(*this);
}

void Thienxa::SetLength(float length) {
    // Only the length changes; the head moves to the new far end, and the tail stays.
    _spriteRenderer->SetSize({length, _spriteRenderer->Size().y});
    _head->GetNode().SetLocalPosition({length, 0});
}

TuChuong::TuChuong() : _visual(this, "visual"), _gong(this, "gong") {}

void TuChuong::Init(Vec2 start, std::int32_t idSkill, float duration) {
    StopAllRoutines();
    PalmLook.PlayOn(*_visual);
    // Set either way, since a reused object may last have shown the rings.
    _gong->GetNode().SetActive(idSkill == WithRings);
    GetNode().SetPosition(start + Vec2{0, 0.25f});
    CallAfter(duration, {this, &TuChuong::Release});
}

void TuChuong::Tint(Color glow) {
    _visual->SetColor(glow.WithAlpha(PalmAlpha));
    _gong->SetColor(glow.WithAlpha(GongAlpha));
}

void TuChuong::Release() {
    PoolingObject::Instance()->ReturnObject(*this);
}

DayTroi::DayTroi() : _line(this, "line") {}

void DayTroi::Init(const std::array<Vec2, 2>& points, std::int64_t idPlayer, const SkillProperties& skill) {
    StopAllRoutines();
    GetNode().SetPosition({});
    _idPlayer = idPlayer;
    for (LineRenderer* line : _line) {
        line->SetPoints(points);
    }
    // `DurationTime` is in milliseconds: 2500 keeps the rope for 2.5 seconds. The cast comes
    // before the division, which so keeps the fraction.
    CallAfter(static_cast<float>(skill.DurationTime) / 1000, {this, &DayTroi::Dispose});
}

void DayTroi::Dispose() {
    // An idle rope in the pool must name no caster.
    _idPlayer = 0;
    PoolingObject::Instance()->ReturnObject(*this);
}

FxDatDaBayLen::FxDatDaBayLen() : _particleSystem(this, "rocks") {}

void FxDatDaBayLen::RunFx(Vec2 start) {
    GetNode().SetPosition(start + Vec2{0, 0.5f});
    // `OnFrame` switched the node off after the last run, so it must be on again for this one.
    GetNode().SetActive(true);
    _particleSystem->Play();
}

bool FxDatDaBayLen::IsActive() const {
    return GetNode().IsActiveSelf();
}

void FxDatDaBayLen::OnFrame() {
    if (!_particleSystem->IsPlaying()) {
        GetNode().SetActive(false);
    }
}

} // namespace solvarin

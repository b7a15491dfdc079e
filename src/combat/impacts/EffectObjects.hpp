#pragma once

#include "engine/animation/RigView.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Shapes.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Bound.hpp"

#include <array>

// The effect objects of combat besides projectiles and impacts. The pooled ones are taken by the key of their name
// (`PoolingObject::Instance()->Get<TuChuong>("TuChuong").Init(...)`) and go back by themselves.
namespace solvarin {

struct SkillProperties;

/// A beam from one unit through another.
class Thienxa final : public Component {
public:
    static constexpr std::int32_t SpriteBeam = 1;
    static constexpr std::int32_t Laser = 2;

    Thienxa();

    /// From the caster's feet at `a` toward `b`; `hoakhi` when the caster is a great beast. `idSkill` is the kind.
    /// It is blue until it is tinted.
    void Init(Vec2 a, Vec2 b, bool hoakhi, std::int32_t idSkill);
    /// The beam and its ends take the colour of the caster's class.
    void Tint(Color glow);

private:
    /// Its own art, or the grey one that takes a tint.
    void Paint(bool tinted, Color color);
    Routine Grow(float distance);
    Routine Linger();
    void SetLength(float length);

    Bound<Node> _visual;
    Bound<SpriteRenderer> _spriteRenderer;
    Bound<RigView> _tail;
    Bound<RigView> _head;
    Bound<RigView> _laser;
};

/// The light that gathers in a caster's palms.
class TuChuong final : public Component {
public:
    static constexpr std::int32_t Plain = 1;
    static constexpr std::int32_t WithRings = 2;

    TuChuong();

    /// At the caster's feet, for `duration` seconds. `idSkill` is the kind.
    void Init(Vec2 start, std::int32_t idSkill, float duration);
    /// The light and its rings take the colour of the caster's class; they are drawn in greys for it.
    void Tint(Color glow);

private:
    void Release();

    Bound<RigView> _visual;
    Bound<RigView> _gong;
};

/// The rope between a binder and the bound. Hold it as a `Ref`, which turns false when it has ended.
class DayTroi final : public Component {
public:
    DayTroi();

    /// Shows it for the skill's duration.
    void Init(const std::array<Vec2, 2>& points, std::int64_t idPlayer, const SkillProperties& skill);
    void Dispose();

    /// The caster; 0 while it is idle.
    std::int64_t GetIdPlayer() const { return _idPlayer; }

private:
    BoundList<LineRenderer> _line;
    std::int64_t _idPlayer = 0;
};

/// Rocks that rise around one who gathers power. Template: "Ingame/Effect/RockEffect".
class FxDatDaBayLen final : public Component {
public:
    FxDatDaBayLen();

    /// It hides when its particles have gone.
    void RunFx(Vec2 start);
    bool IsActive() const;

private:
    void OnFrame() override;

    Bound<ParticleSystem> _particleSystem;
};

} // namespace solvarin

#include "engine/render/ParticleSystem.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Time.hpp"
#include "engine/templates/Element.hpp"

#include <algorithm>
#include <utility>

namespace solvarin {
namespace {

constexpr int WarmUpSteps = 40;
constexpr int MostParticles = 5000;
constexpr float ShortestLifetime = 0.001f;

/// The particle of systems that name no sprite.
struct SoftDot {
    static Bitmap Paint() {
        constexpr int Side = 64;
        constexpr float Radius = Side / 2.0f;
        Bitmap bitmap{.width = Side, .height = Side, .pivotX = Radius, .pivotY = Radius};
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                const float depth = Clamp01(2 - 2 * std::hypot(x + 0.5f - Radius, y + 0.5f - Radius) / Radius);
                const auto level = static_cast<uint8_t>(255 * depth * depth * (3 - 2 * depth));
                bitmap.pixels.insert(bitmap.pixels.end(), 4, level);
            }
        }
        return bitmap;
    }

    Sprite sprite{Paint()};
};

float Within(Vec2 range) {
    return Lerp(range.x, range.y, Random::Value());
}

} // namespace

void ParticleSystem::Play() {
    if (_emitting && settings.loop) {
        return;
    }
    _particles.reserve(static_cast<size_t>(std::clamp(settings.limit, 0, MostParticles)));
    _emitting = true;
    _playing = true;
    _burstDue = true;
    _warmUpDue = settings.prewarm;
    _roundTime = 0;
    _owed = 0;
}

Rect ParticleSystem::MeasureBounds() const {
    return settings.local ? Transform().Bounds(_bounds) : _bounds;
}

void ParticleSystem::Draw(DrawList& list) {
    const Sprite& sprite = settings.sprite ? *settings.sprite : Service<SoftDot>().sprite;
    const Affine space = settings.local ? Transform() : Affine{};
    Paint paint = GetPaint();
    for (const Particle& particle : _particles) {
        paint.color = GetColor() * Lerp(settings.startColor, settings.endColor, particle.age);
        if (particle.age < settings.fadeIn) {
            paint.color.a *= particle.age / settings.fadeIn;
        }
        const float scale = particle.size * Lerp(1, settings.endScale, particle.age) / sprite.Bounds().Width();
        const float rotation = particle.rotation + (settings.aligned ? particle.velocity.Angle() : 0);
        list.DrawSprite(sprite, space * Affine::From(particle.position, rotation, {scale, scale}), paint);
    }
}

void ParticleSystem::Configure(const Element& element) {
    Drawable::Configure(element);
    settings.sprite = SpriteAttribute(element);
    settings.rate = element.Float("rate");
    settings.burst = element.Int("burst");
    settings.duration = element.Float("duration", settings.duration);
    settings.loop = element.Bool("loop");
    settings.autoPlay = element.Bool("autoPlay");
    settings.prewarm = element.Bool("prewarm");
    settings.local = element.Bool("local");
    settings.limit = element.Int("limit", settings.limit);
    settings.area = element.Vector("area");
    settings.lifetime = element.Vector("lifetime", settings.lifetime);
    settings.speed = element.Vector("speed", settings.speed);
    settings.angle = element.Vector("angle", settings.angle);
    settings.size = element.Vector("size", settings.size);
    settings.tilt = element.Vector("tilt");
    settings.spin = element.Vector("spin");
    settings.aligned = element.Bool("aligned");
    settings.acceleration = element.Vector("acceleration");
    settings.drag = element.Float("drag");
    settings.endScale = element.Float("endScale", settings.endScale);
    settings.fadeIn = element.Float("fadeIn");
    settings.startColor = element.Colour("startColor");
    settings.endColor = element.Colour("endColor", settings.startColor.WithAlpha(0));
}

void ParticleSystem::OnEnable() {
    if (settings.autoPlay) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    _particles.clear();
    _emitting = false;
    _playing = false;
}

void ParticleSystem::OnLateFrame() {
    if (!_playing) {
        return;
    }
    if (std::exchange(_warmUpDue, false)) {
        for (int step = 0; step < WarmUpSteps; ++step) {
            Advance(settings.lifetime.y / WarmUpSteps);
        }
    }
    Advance(Time::Delta());
    if (!_emitting && _particles.empty()) {
        _playing = false;
        stopped();
    }
}

void ParticleSystem::Advance(float seconds) {
    const float kept = Clamp01(1 - settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += particle.agePerSecond * seconds;
        particle.velocity = (particle.velocity + settings.acceleration * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });
    if (_emitting) {
        RunEmitter(seconds);
    }

    for (const Particle& particle : _particles) {
        const float reach = 2 * particle.size * std::max(settings.endScale, 1.0f);
        const Rect around = Rect::FromCenter(particle.position, {reach, reach});
        _bounds = &particle == _particles.data() ? around : _bounds.Union(around);
    }
    BoundsChanged();
}

void ParticleSystem::RunEmitter(float seconds) {
    if (std::exchange(_burstDue, false)) {
        Emit(settings.burst);
    }
    _owed += settings.rate * seconds;
    Emit(Truncate(_owed));
    _owed -= std::floor(_owed);

    _roundTime += seconds;
    if (_roundTime >= settings.duration || (settings.rate <= 0 && !settings.loop)) {
        _roundTime = 0;
        _emitting = settings.loop;
        _burstDue = settings.loop;
    }
}

void ParticleSystem::Emit(int count) {
    const Affine space = settings.local ? Affine{} : Transform();
    const float scale = std::sqrt(std::abs(space.Determinant()));
    for (; count > 0 && std::ssize(_particles) < std::min(settings.limit, MostParticles); --count) {
        const Vec2 spot{Random::Value() - 0.5f, Random::Value() - 0.5f};
        const Vec2 heading = Vec2{1, 0}.Rotated(Within(settings.angle));
        _particles.push_back({.position = space.Point(spot * settings.area),
                              .velocity = space.Direction(heading * Within(settings.speed)),
                              .size = Within(settings.size) * scale,
                              .rotation = Within(settings.tilt),
                              .spin = Within(settings.spin),
                              .age = 0,
                              .agePerSecond = 1 / std::max(Within(settings.lifetime), ShortestLifetime)});
    }
}

} // namespace solvarin

/*
 * Emits, moves and draws short-lived sprites. `Play` only arms the emitter; each late frame then
 * calls `Advance`, which ages and moves the particles, drops the dead, lets `RunEmitter` add new
 * ones, and renews the bounds and the blank flag. Particles live in the node's coordinates when
 * `settings.local` is set and in the world's otherwise, and `Emit`, `MeasureBounds` and `Draw`
 * must agree on that. A system plays on after its emitter ends, until the last particle is gone.
 */
#include "engine/render/ParticleSystem.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/SlotStore.hpp"
#include "engine/base/Time.hpp"
#include "engine/templates/Element.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace solvarin {
namespace {

constexpr int WarmUpSteps = 40;
constexpr int MostParticles = 5000;
// Keeps `Emit` from dividing by zero: a lifetime of 0 ages at 1000 per second and is gone at the
// next step of a millisecond or more.
constexpr float ShortestLifetime = 0.001f;

/// The particle of systems that name no sprite.
struct SoftDot {
    static Bitmap Paint() {
        constexpr int Side = 64;
        constexpr float Radius = Side / 2.0f;
        Bitmap bitmap{.width = Side, .height = Side, .pivotX = Radius, .pivotY = Radius};
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                // Full within half the radius, then falling to nothing at the edge: 16 pixels from
                // the centre gives 1, 24 gives 0.5 and 32 gives 0. The next line smooths that ramp
                // at both ends.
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

/// As `Affine::From(position, degrees, {scale, scale})`, with the sine and cosine of `degrees` known already.
Affine Turned(Vec2 position, float degrees, float sine, float cosine, float scale) {
    if (degrees == 0) {
        return {{scale, 0}, {0, scale}, position};
    }
    return {{cosine * scale, sine * scale}, {-sine * scale, cosine * scale}, position};
}

} // namespace

ParticleSystem::ParticleSystem() {
    // Components lie in stores that begin each on a line, so the offsets say which line a field lies on.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    constexpr std::size_t AtSettings = offsetof(ParticleSystem, settings);
    static_assert((AtSettings + offsetof(Settings, acceleration) + sizeof(Vec2) - 1) / CacheLine ==
                      (AtSettings + offsetof(Settings, endScale)) / CacheLine,
                  "what moves the particles in a frame lies on the line of what drawing and the loop read");
#pragma clang diagnostic pop
    // Drawing reads the settings up to the first that only emitting reads.
    SetDrawnUpTo(&settings.rate);
    // Most of a crowd's systems wait to be played: with no particles they cost the frames nothing.
    SetBlank(true);
}

// Leaves the emitter as it is, so a system that is still emitting fills up again at its next step.
void ParticleSystem::Clear() {
    _particles.clear();
    SetBlank(true);
}

void ParticleSystem::Play() {
    // A looping system already under way is left alone. Any other begins a new round, and
    // particles still alive stay.
    if (_emitting && settings.loop) {
        return;
    }
    // The clamp matters for a negative limit, which would turn into a huge unsigned size.
    _particles.reserve(static_cast<size_t>(std::clamp(settings.limit, 0, MostParticles)));
    _emitting = true;
    _playing = true;
    Wake(ComponentStep::LateFrame);
    _burstDue = true;
    _warmUpDue = settings.prewarm;
    _roundTime = 0;
    _owed = 0;
}

Rect ParticleSystem::MeasureBounds() const {
    // Uses the space noted when `_bounds` was last worked out, not `settings.local`, which may
    // have been changed since. This `_bounds` belongs to the system; the one in `Drawable` is
    // private and holds the world rectangle.
    return _boundsInNode ? Transform().Bounds(_bounds) : _bounds;
}

void ParticleSystem::Draw(DrawList& list) {
    const Sprite& sprite = settings.sprite ? *settings.sprite : Service<SoftDot>().sprite;
    const Affine space = settings.local ? Transform() : Affine{};
    // What the particles share is read once, not again after each quad.
    const Color tint = GetColor();
    const Color startColor = settings.startColor;
    const Color endColor = settings.endColor;
    const float fadeIn = settings.fadeIn;
    const float endScale = settings.endScale;
    const bool aligned = settings.aligned;
    const float width = sprite.Bounds().Width();
    Paint paint = GetPaint();
    for (const Particle& particle : _particles) {
        paint.color = tint * Lerp(startColor, endColor, particle.age);
        // With a `fadeIn` of 0.2, a particle of age 0.05 has a quarter of its alpha. A `fadeIn` of
        // 0 never gets here, so nothing is divided by zero.
        if (particle.age < fadeIn) {
            paint.color.a *= particle.age / fadeIn;
        }
        // `size` is the width of the particle at birth, whatever the sprite's own width: size 2
        // with an `endScale` of 0.5 is 1.5 wide at age 0.5.
        const float scale = particle.size * Lerp(1, endScale, particle.age) / width;
        const Affine placed =
            aligned || particle.spin != 0
                ? Affine::From(particle.position, particle.rotation + (aligned ? particle.velocity.Angle() : 0),
                               {scale, scale})
                : Turned(particle.position, particle.rotation, particle.sine, particle.cosine, scale);
        list.DrawSprite(sprite, space * placed, paint);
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
    // Set here as well, so that the bounds are read in the right space before the first `Advance`.
    _boundsInNode = settings.local;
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
    // Must follow `startColor`: without an end colour the particles fade out in their starting
    // one.
    settings.endColor = element.Colour("endColor", settings.startColor.WithAlpha(0));
}

void ParticleSystem::OnEnable() {
    if (settings.autoPlay) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    // Everything ends at once and `stopped` is not raised.
    Clear();
    _emitting = false;
    _playing = false;
}

void ParticleSystem::OnLateFrame() {
    if (!_playing) {
        // Most of a crowd's systems wait to be played: they are passed over until `Play`.
        Rest(ComponentStep::LateFrame);
        return;
    }
    if (std::exchange(_warmUpDue, false)) {
        for (int step = 0; step < WarmUpSteps; ++step) {
            // The steps add up to the longest lifetime, so the first frame shows a system as full
            // as after running that long: with a lifetime of up to 2 seconds, 40 steps of 0.05.
            Advance(settings.lifetime.y / WarmUpSteps);
        }
    }
    Advance(Time::Delta());
    if (!_emitting && _particles.empty()) {
        // Cleared before `stopped` is raised, so that a listener may call `Play` and the new round
        // is not undone.
        _playing = false;
        stopped();
    }
}

void ParticleSystem::PrefetchDrawing() const {
    // A crowd's systems are drawn long after they were advanced: their particles are fetched together, a few systems
    // ahead, rather than one miss after another as drawing reads them.
    PrefetchParticles();
}

void ParticleSystem::PrefetchParticles() const {
    constexpr size_t Line = 64;
    const auto* first = reinterpret_cast<const std::byte*>(_particles.data());
    const auto* end = reinterpret_cast<const std::byte*>(_particles.data() + _particles.size());
    for (const std::byte* line = first; line < end; line += Line) {
        Prefetch(line);
    }
}

void ParticleSystem::Advance(float seconds) {
    PrefetchParticles();
    // The share of velocity that drag leaves: drag 2 over 0.1 seconds keeps 0.8. The clamp stops a
    // long frame from turning the particles back.
    const float kept = Clamp01(1 - settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += particle.agePerSecond * seconds;
        particle.velocity = (particle.velocity + settings.acceleration * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Age is a fraction of the lifetime, so 1 is its end. The dead go before the emitter runs,
    // which frees their places under the limit.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });
    if (_emitting) {
        RunEmitter(seconds);
    }

    // A particle that shrinks is largest at birth, so growth never counts as less than 1.
    const float growth = std::max(settings.endScale, 1.0f);
    for (const Particle& particle : _particles) {
        const float reach = 2 * particle.size * growth;
        const Rect around = Rect::FromCenter(particle.position, {reach, reach});
        // The first particle replaces the old bounds and the rest widen them. With no particles
        // the old rectangle stays, but the system is then blank.
        _bounds = &particle == _particles.data() ? around : _bounds.Union(around);
    }
    _boundsInNode = settings.local;
    BoundsChanged();
    SetBlank(_particles.empty());
}

void ParticleSystem::RunEmitter(float seconds) {
    if (std::exchange(_burstDue, false)) {
        Emit(settings.burst);
    }
    _owed += settings.rate * seconds;
    // Fractions carry over between frames: at rate 10 and 0.016 seconds, `_owed` grows by 0.16 and
    // the seventh frame emits one, leaving 0.12. Particles that the limit refuses are dropped, not
    // owed.
    Emit(Truncate(_owed));
    _owed -= std::floor(_owed);

    _roundTime += seconds;
    // Without a rate or a loop there is only the burst, so the round ends after its first step
    // whatever the duration. A loop starts the next round with another burst.
    if (_roundTime >= settings.duration || (settings.rate <= 0 && !settings.loop)) {
        _roundTime = 0;
        _emitting = settings.loop;
        _burstDue = settings.loop;
    }
}

void ParticleSystem::Emit(int count) {
    const Affine space = settings.local ? Affine{} : Transform();
    // Particles in the world take the node's scale at birth: doubled on both axes, the determinant
    // is 4 and the scale 2. `abs` allows for a mirrored node. Local ones keep 1, since `Draw`
    // applies the transform.
    const float scale = std::sqrt(std::abs(space.Determinant()));
    for (; count > 0 && std::ssize(_particles) < std::min(settings.limit, MostParticles); --count) {
        // From -0.5 to 0.5 on each axis, which centres the area on the node's origin.
        const Vec2 spot{Random::Value() - 0.5f, Random::Value() - 0.5f};
        const Vec2 heading = Vec2{1, 0}.Rotated(Within(settings.angle));
        Particle& particle = _particles.emplace_back();
        particle.position = space.Point(spot * settings.area);
        particle.velocity = space.Direction(heading * Within(settings.speed));
        particle.size = Within(settings.size) * scale;
        particle.rotation = Within(settings.tilt);
        particle.spin = Within(settings.spin);
        particle.age = 0;
        particle.agePerSecond = 1 / std::max(Within(settings.lifetime), ShortestLifetime);
        // Without spin the rotation never changes after this, so its sine and cosine are worked
        // out once for `Draw`. Anything that changes `rotation` or `spin` later must keep them in
        // step.
        if (particle.spin == 0) {
            particle.sine = std::sin(particle.rotation * DegreesToRadians);
            particle.cosine = std::cos(particle.rotation * DegreesToRadians);
        }
    }
}

} // namespace solvarin

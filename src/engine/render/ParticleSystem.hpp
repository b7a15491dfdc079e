#pragma once

#include "engine/base/Event.hpp"
#include "engine/render/Drawable.hpp"

#include <vector>

namespace solvarin {

/// Small sprites that are thrown out from the node, drift and fade. Its colour tints them all.
class ParticleSystem : public Drawable {
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float age; ///< From 0 to 1.
        float agePerSecond;
        /// Of `rotation`, worked out at birth for a particle that does not spin, whose turn stays as it was;
        /// one that spins, or whose system points it along its motion, works them out as it is drawn.
        float sine;
        float cosine;
    };

    // First, beside the drawable's own fields, what every frame reads: the bounds that the visible set asks for
    // apart, with what decides their space, and the particles.
    Rect _bounds;
    bool _boundsInNode = false; ///< `_bounds` are in the node's coordinates (`local` as the particles were advanced).
    bool _burstDue = false;
    bool _emitting = false;
    bool _playing = false;
    bool _warmUpDue = false;
    std::vector<Particle> _particles;
    float _roundTime = 0;
    float _owed = 0; ///< The fraction of a particle that the rate has built up.

public:
    ParticleSystem();

    /// Each field is also an attribute. A `Vec2` named as a range is the least and the most of a random value.
    struct Settings {
        // First, side by side, what drawing reads, and what a frame asks of a playing loop.
        Asset<Sprite> sprite; ///< A soft dot when there is none.
        Color startColor;
        Color endColor = Colors::White.WithAlpha(0); ///< As an attribute, `startColor` faded out by default.
        float endScale = 1;                          ///< The size at death, as a multiple.
        float fadeIn = 0;                            ///< The part of its life in which a particle appears.
        bool local = false;                          ///< The particles follow the node instead of staying in the world.
        bool aligned = false;                        ///< Points the sprite's x axis along the motion.
        bool loop = false;

        float rate = 0;     ///< Particles a second.
        float duration = 1; ///< Of one round.
        // What moves the particles in every frame, on the loop's line: at the end of the settings, it took two more.
        float drag = 0; ///< The part of its speed that a particle loses in a second.
        Vec2 acceleration;

        // Then what a new particle is made from, on the next line.
        int limit = 200;
        Vec2 area;             ///< The size of the box around the node in which they appear.
        Vec2 lifetime{1, 1};   ///< Range, in seconds.
        Vec2 speed{1, 1};      ///< Range.
        Vec2 angle{0, 360};    ///< Range of directions, in degrees anticlockwise from the x axis.
        Vec2 size{0.2f, 0.2f}; ///< Range of widths.
        Vec2 tilt;             ///< Range of rotations at birth, in degrees.
        Vec2 spin;             ///< Range, in degrees a second.
        int burst = 0;         ///< Particles at the beginning of every round.

        bool autoPlay = false; ///< Plays whenever it is enabled.
        bool prewarm = false;  ///< Starts as though it had been playing for long.
    };

    Settings settings;

    /// Raised when emission has ended and the last particle is gone.
    Event<> stopped;

    /// Begins to emit; a loop that is already emitting just goes on.
    void Play();

    /// Ends the emission; the particles live out their time.
    void Stop() { _emitting = false; }
    void Clear();

    bool IsEmitting() const { return _emitting; }
    bool IsPlaying() const { return _playing; }
    size_t ParticleCount() const { return _particles.size(); }

    void Draw(DrawList& list) override;

protected:
    void Configure(const Element& element) override;
    /// Around the particles as they were last advanced.
    Rect MeasureBounds() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateFrame() override;
    void Advance(float seconds);
    /// Starts to fetch every line of the particles, which a crowd has left out of the caches since they were last read.
    void PrefetchParticles() const;
    void PrefetchDrawing() const override;
    void RunEmitter(float seconds);
    void Emit(int count);
};

} // namespace solvarin

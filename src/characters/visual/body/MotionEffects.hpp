#pragma once
#include "engine/base/Color.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/scene/Layer.hpp"

#include <string_view>

namespace solvarin {

class AudioSource;
class IPlayerController;
enum class FlyState;

/// The dust, sparks and sounds of a character's motion. It listens to the controller above it.
/// Template: "Ingame/Player/MotionEffects".
class MotionEffects final : public Component {
public:
    /// From this speed on, a landing is a hard one.
    static constexpr float MinImpactForce = 20;

    /// A figure's clip has passed a named event.
    void OnClipEvent(std::string_view name);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void OnGroundedChanged(bool grounded, float impact);
    void OnJumped();
    void OnAirJumped();
    void OnDashingChanged(bool dashing, Vec2 direction);
    void TakeGroundColor();

    // What every frame reads comes first, on the line after the engine's own fields. The systems of a unit on its way
    // are kept here apart from their bindings, whose names and links spread them over two more lines; they lie under
    // this node and go only with it.
    /// On the unit above, which outlives this: a handle to it could only check this component's own life, a read of
    /// its slot in every frame.
    IPlayerController* _controller = nullptr;
    ParticleSystem* _moves = nullptr;
    ParticleSystem* _flies = nullptr;
    float _moveScale = 0;
    LayerMask _maskColorGround;
    bool _isSecondStep = false;
    /// The two systems are played and stopped only from here, so these say that they are stopped until they are
    /// played again or enabled.
    bool _movesStopped = false;
    bool _fliesStopped = false;

    Bound<ParticleSystem> _moveParticles{this, "moveParticles"};
    Bound<ParticleSystem> _flyParticles{this, "flyParticles"};
    Color _groundColor;
    LastingRef<AudioSource> _source;

    Bound<ParticleSystem> _jumpParticles{this, "jumpParticles"};
    Bound<ParticleSystem> _launchParticles{this, "launchParticles"};
    Bound<ParticleSystem> _doubleJumpParticles{this, "doubleJumpParticles"};
    Bound<ParticleSystem> _landParticles{this, "landParticles"};
    Bound<ParticleSystem> _dashParticles{this, "dashParticles"};
    Bound<ParticleSystem> _dashRingParticles{this, "dashRingParticles"};
};

} // namespace solvarin

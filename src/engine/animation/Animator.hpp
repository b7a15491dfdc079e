#pragma once

#include "engine/animation/RigData.hpp"
#include "engine/base/Event.hpp"
#include "engine/scene/Component.hpp"

namespace solvarin {

/// The named states that the `<state>` children of a template element describe (docs/ANIMATION.md).
struct AnimatorController {
    struct State {
        std::string name;
        /// A channel's part is an index into `nodes`, and a pose's variant one into `sprites`.
        RigClip clip;
        /// Follows when this one ends; without it the last pose is held.
        std::string next;
    };

    static Asset<AnimatorController> Read(const Element& element);

    /// The states of the first element of that template that has any; null when there are none.
    static Asset<AnimatorController> FromTemplate(std::string_view path);

    /// The first is the one that an animator begins in.
    std::vector<State> states;
    /// Paths from the animator's node; "" is that node.
    std::vector<std::string> nodes;
    /// The first is null, and leaves the node's picture alone.
    std::vector<Asset<Sprite>> sprites{nullptr};
};

/// Moves, turns, scales and fades nodes, or changes their pictures, by named states. It works in the world and on a
/// canvas, and begins in its first state each time that it is enabled.
class Animator : public Component {
public:
    void SetController(Asset<AnimatorController> controller);
    const Asset<AnimatorController>& Controller() const { return _controller; }

    /// Starts the state from its beginning. Returns false, and changes nothing, when there is no such state.
    bool Play(std::string_view state);

    /// Empty without a controller.
    std::string_view CurrentState() const { return _state ? std::string_view(_state->name) : std::string_view(); }

    /// A key's named event was passed.
    Event<std::string_view> Signalled;
    /// A state reached its end; the next one has already begun.
    Event<std::string_view> StateCompleted;

protected:
    void Configure(const Element& element) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A node, and how far the animator has taken it from where others put it.
    struct Target {
        LastingRef<Node> node;
        Vec2 restScale;
        PartPose applied;
    };

    void OnFrame() override;
    void Enter(const AnimatorController::State* state);
    void Apply();
    void Apply(Target& target, const PartPose& pose) const;

    Asset<AnimatorController> _controller;
    const AnimatorController::State* _state = nullptr;
    std::vector<Target> _targets;
    std::vector<PartPose> _poses;
    float _time = 0;
    std::size_t _nextSignal = 0;
    bool _finished = false;
    /// Changes with the state, so that a frame notices when a listener has stepped in.
    std::uint32_t _serial = 0;
};

} // namespace solvarin

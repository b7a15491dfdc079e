#pragma once

#include "engine/scene/Node.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace solvarin {

/// Owns every node, runs the components' timed steps and carries out destruction. Game code uses `Scenes`.
class SceneGraph {
public:
    SceneGraph();

    Node& Root() const { return *_root; }

    /// Starts the components that wait for it, then runs the step on all that want it, in the order of enabling.
    void Run(ComponentStep step);

    void Enlist(Component& component);
    void Delist(Component& component);

    /// Takes a component off a step for good.
    void Excuse(Component& component, ComponentStep step);

    /// Passes over a listed component in the step, without reading it, until `Wake`: for one that has nothing to do
    /// until it hears of a change. It keeps its place in the order; leaving the list (stopping to run) wakes it.
    void Rest(Component& component, ComponentStep step);
    void Wake(Component& component, ComponentStep step);
    /// Whether the component is listed in the step and passed over there, for tests of what rests.
    bool IsResting(const Component& component, ComponentStep step) const;

    void Doom(Node& node);
    void DestroyDoomed();

    /// Destroys all nodes but those kept across scenes.
    void ClearScene();

    /// Runs `OnQuit` everywhere and destroys all nodes.
    void Quit();

    /// How many times a component's timed step has been run since the scene began, for counting the work of a frame.
    std::size_t StepsRun() const { return _stepsRun; }

    /// A stack that activity changes share, so that they need not allocate.
    std::vector<Component*>& Scratch() { return _scratch; }

private:
    void StartPending();
    void Delist(Component& component, std::size_t step, std::int32_t mark);
    void Compact(std::size_t step);
    void ForEachDoomed(std::size_t count, void (*action)(Node&));
    static void Retire(Node& node);

    /// A component in a step's list, with whether it is passed over in its lowest bit, so that an entry takes eight
    /// bytes: the lists of a crowd are read whole in every frame, long after the frame before pushed them out of the
    /// caches. A hole is passed over too, and has no component.
    class Listed {
    public:
        Listed() = default;
        explicit Listed(Component* component) : _bits(reinterpret_cast<std::uintptr_t>(component)) {}

        Component* Get() const { return reinterpret_cast<Component*>(_bits & ~PassedOver); }
        bool IsAwake() const { return (_bits & PassedOver) == 0; }
        bool IsResting() const { return !IsAwake() && Get(); }
        void SetResting(bool resting) { _bits = resting ? _bits | PassedOver : _bits & ~PassedOver; }

    private:
        static constexpr std::uintptr_t PassedOver = 1;
        std::uintptr_t _bits = PassedOver;
    };

    std::unique_ptr<Node> _root;
    /// Entries turn null when their component leaves, and are closed up after a step has run once a quarter of the
    /// list is holes, so that a frame in which a few components leave does not renumber all that follow them.
    std::array<std::vector<Listed>, 3> _stepLists;
    std::array<std::size_t, 3> _holes{};
    std::size_t _stepsRun = 0;
    std::vector<LastingRef<Component>> _pendingStart;
    std::vector<LastingRef<Node>> _doomed;
    std::vector<Component*> _scratch;
};

} // namespace solvarin

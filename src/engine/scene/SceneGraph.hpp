#pragma once

#include "engine/scene/Node.hpp"

#include <array>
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

    void Doom(Node& node);
    void DestroyDoomed();

    /// Destroys all nodes but those kept across scenes.
    void ClearScene();

    /// Runs `OnQuit` everywhere and destroys all nodes.
    void Quit();

    /// A stack that activity changes share, so that they need not allocate.
    std::vector<Component*>& Scratch() { return _scratch; }

private:
    void StartPending();
    void Delist(Component& component, std::size_t step, std::int32_t mark);
    void Compact(std::size_t step);
    void ForEachDoomed(std::size_t count, void (*action)(Node&));
    static void Retire(Node& node);

    std::unique_ptr<Node> _root;
    /// Entries turn null when their component leaves, and are closed up after the step has run.
    std::array<std::vector<Component*>, 3> _stepLists;
    std::vector<LastingRef<Component>> _pendingStart;
    std::vector<LastingRef<Node>> _doomed;
    std::vector<Component*> _scratch;
};

} // namespace solvarin

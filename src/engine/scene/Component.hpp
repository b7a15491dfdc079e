#pragma once

#include "engine/base/Object.hpp"
#include "engine/routines/Routine.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace solvarin {

class Binding;
class Element;
class Node;

enum class ComponentStep { Fixed, Frame, LateFrame };

/// A piece of behaviour on a node, which owns it. An exception from any step is logged and goes no further.
///
/// Its life: `OnAttach`, `Configure` (from a template only), its `Bound` fields are filled, `OnCreate`; then
/// `OnEnable` and `OnDisable` in turns, with `OnStart` once before its first timed step; at last `OnDestroy`.
class Component : public Object {
public:
    Component();
    ~Component() override;

    /// Components live in stores by size, not in the general heap (see Component.cpp). The sized delete receives the
    /// size of the most derived type, since the destructor is virtual.
    static void* operator new(std::size_t size);
    static void operator delete(void* place, std::size_t size);

    /// The room in the store for components of `size` bytes: slots given back, which are taken first, and slots never
    /// taken left in its newest block. Both are zero for a size that comes from the heap.
    struct StoreRoom {
        std::size_t freed = 0;
        std::size_t fresh = 0;
    };
    static StoreRoom RoomFor(std::size_t size);

    /// Valid from `OnAttach` on; not in the constructor.
    Node& GetNode() const { return *_node; }

    /// The component's own switch; it runs only while this is on and its node is active in the hierarchy.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True from `OnEnable` to `OnDisable`.
    bool IsRunning() const { return _running; }

    /// Runs `routine` at once up to its first wait. It ends when the node is deactivated, recycled or destroyed.
    RoutineHandle StartRoutine(Routine routine);

    /// Also stops the tasks that this component owns.
    void StopAllRoutines();

protected:
    /// Just put on its node, whose children may not exist yet: the place to add components that this one needs.
    virtual void OnAttach() {}

    /// Reads attributes of the template element that made the node. One that no component reads is an error.
    virtual void Configure(const Element&) {}

    /// The whole template stands and is bound. Runs on inactive nodes too, parents first, before any `OnEnable`.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The application is ending; the scene still stands.
    virtual void OnQuit() {}

    /// A direct child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

    /// The node itself was moved under another parent.
    virtual void OnParentChanged() {}

    /// For a component whose node hears of changes below it (`Node::HearChangesBelow`): a node at any depth under it
    /// was added, removed, reordered, activated or deactivated, or a component was added to it or to one of them.
    virtual void OnChangedBelow() {}

    /// Passes the component over in a timed step it overrides, until `Wake`, keeping its place in the order: for one
    /// that finds nothing to do until it hears of a change. Stopping to run wakes it.
    void Rest(ComponentStep step);
    void Wake(ComponentStep step);

private:
    friend class Binding;
    friend class Node;
    friend class SceneGraph;
    friend class TemplateBuilder;

    // The timed steps, to be overridden. Reaching one of these defaults takes the component off that step's list.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    /// For the engine's own lists of what runs: as the component starts running, before `OnEnable`, and as it stops,
    /// after `OnDisable`.
    virtual void OnRunningChanged() {}
    /// For what the engine keeps about the nodes above: the node or one above it was moved under another parent.
    virtual void OnAncestryChanged() {}
    /// For what the engine keeps about the node: it was put on another layer.
    virtual void OnLayerChanged() {}
    /// For what the engine keeps with a count of moves (`Node::TransformChangedAt`): the counts have gone round and
    /// begin again, so that a kept one may come again for another transform.
    virtual void OnTransformStampsReset() {}

    void ResolveBindings();
    void Create();
    void SyncRunning();
    void Notify(void (Component::*step)());

    static constexpr std::int32_t Unlisted = -1;
    static constexpr std::int32_t Unwanted = -2;

    Node* _node = nullptr;
    Binding* _firstBinding = nullptr;
    std::array<std::int32_t, 3> _stepIndex{Unlisted, Unlisted, Unlisted};
    std::uint32_t _deactivations = 0;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _running = false;
    bool _destroyed = false;
};

} // namespace solvarin

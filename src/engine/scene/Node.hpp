#pragma once

#include "engine/base/Math.hpp"
#include "engine/base/Object.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Layer.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

class Node;
class SortingGroup;

namespace detail {

void* TakeChildList(std::size_t bytes);
void GiveChildList(void* place, std::size_t bytes);

/// Keeps the short lists of children in a store of their own, where those of one template instance lie together as
/// its nodes do: a move reads every list under the node it moves.
template <class T>
struct ChildListAllocator {
    using value_type = T;

    ChildListAllocator() = default;
    template <class U>
    ChildListAllocator(const ChildListAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakeChildList(count * sizeof(T))); }
    void deallocate(T* place, std::size_t count) { GiveChildList(place, count * sizeof(T)); }

    template <class U>
    bool operator==(const ChildListAllocator<U>&) const {
        return true;
    }
};

} // namespace detail

/// Whether a search looks at nodes that are not active in the hierarchy.
enum class Search { ActiveOnly, IncludeInactive };

/// A named place in the scene that owns its components and children.
/// Nothing is deleted before the end of the frame, so a plain pointer is good for the call that obtained it.
class Node final : public Object {
public:
    ~Node() override;

    /// A new active node; without a parent it is at the top of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);

    /// A new instance of the template element that made this node: as written, not as it is now.
    Node& Clone(Node* parent) const;

    /// Dooms the node and all under it; they go at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const;

    /// Moves the node to the top of the scene and keeps it when the scene changes.
    void KeepAcrossScenes();

    /// For pools: every `Ref` to this node or to one of its components turns false, and their routines end.
    void Recycle();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return *_tag; }
    void SetTag(std::string_view tag);
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);

    /// The names from the top of the scene down to this node, for messages.
    std::string Path() const;

    /// The template element that made this node, if one did.
    const Element* SourceElement() const { return _element; }

    /// Takes effect at once: the steps of the components concerned run inside the call.
    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    /// Null at the top of the scene.
    Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }

    /// Appends the node to `parent`'s children. It keeps its local transform, or else its world position.
    void SetParent(Node* parent, bool keepWorldPosition = false);
    bool IsInside(const Node& ancestor) const;

    /// From now on, the components here hear of every change to the nodes below this one, at any depth, and of
    /// components added to them or to it (`Component::OnChangedBelow`): for one that keeps what lies under it.
    void HearChangesBelow() { _hearsBelow = true; }

    /// For a holder of many children whose order nothing reads, such as a pool's: a child that leaves it gives its
    /// place to the last one, where the others after it would all move up. From then on the children are in any order.
    void SetChildrenUnordered() { _childrenUnordered = true; }

    /// Do not add or move children while walking this.
    std::span<const std::unique_ptr<Node>> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    Node& Child(int index) const { return *_children.at(index); }

    int SiblingIndex() const;
    /// How many siblings have been looked through to find a node's place since the program began, for counting the
    /// work of a move.
    static std::size_t SiblingsSearched();
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount() - 1); }

    /// The node at a path of child names such as "Body/Head", active or not.
    Node* Find(std::string_view path) const;

    /// The first node of that name, depth first, beginning with this one.
    Node* FindByName(std::string_view name, Search search = Search::IncludeInactive);

    Vec2 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec2 position);
    /// In degrees, anticlockwise.
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);

    /// In the world.
    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 position);

    /// How many world transforms have been worked out since the program began, for counting the work of moves.
    static std::size_t TransformsWorkedOut();
    /// How many nodes have been checked on the way up from a read since the program began, whether their transforms
    /// were worked out again or found up to date: a read whose node was checked since the last count checks none.
    static std::size_t TransformsChecked();

    /// Asks the processor to fetch what a read of the world transform touches, for a walk that fetches the nodes a
    /// few ahead of their turn. The node's own address is not that line.
    void FetchTransform() const { Prefetch(&_parent); }
    /// The same, for a walk that moves them.
    void FetchTransformForWriting() const { PrefetchForWriting(&_parent); }

    const Affine& WorldTransform() const {
        if (_checkedAt != movesBelowOthers) {
            RefreshWorld();
        }
        return _world;
    }

    /// The count of moves at which the world transform last changed, brought up to date: what keeps something worked
    /// out from the transform compares this with the count it kept, in place of the transform itself. Only after
    /// `KeepTransformStamp` is each later change sure to have a later count: a node that nothing under it was read
    /// from may move twice in one count. The counts begin again once they have gone round, and the components hear of
    /// it (`Component::OnTransformStampsReset`).
    std::uint32_t TransformChangedAt() const {
        WorldTransform();
        return _changedAt;
    }
    /// For one that keeps what it worked out from the transform as it is now: the next move of the node counts one,
    /// as though a child had been read, so that the transform's next change has a later count than its last. The
    /// nodes above were checked in the same count by the read, and count their own moves already.
    void KeepTransformStamp() const { _childCheckedAt = movesBelowOthers; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }

    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    /// The first component that is a `T`, which may be an interface; or null.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FindComponent(&CastTo<T>));
    }

    /// Looks at this node, then depth first under it.
    template <class T>
    T* GetComponentInChildren(Search search = Search::IncludeInactive) const {
        return static_cast<T*>(FindComponentBelow(&CastTo<T>, search));
    }

    /// Looks at this node, then upwards.
    template <class T>
    T* GetComponentInParent() const {
        return static_cast<T*>(FindComponentAbove(&CastTo<T>));
    }

    /// Every `T` on this node and under it, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::IncludeInactive) const {
        std::vector<T*> found;
        for (Component* component : ComponentsBelow(search)) {
            if (T* match = dynamic_cast<T*>(component)) {
                found.push_back(match);
            }
        }
        return found;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// Nodes have a store of their own, in which those made one after another lie side by side, each at the start of
    /// a cache line: the nodes of one template instance stay together wherever their components go.
    static void* operator new(std::size_t size);
    static void operator delete(void* place);

private:
    friend class Renderer;
    friend class SceneGraph;
    friend class TemplateBuilder;

    using Cast = void* (*)(Component*);

    template <class T>
    static void* CastTo(Component* component) {
        return dynamic_cast<T*>(component);
    }

    explicit Node(std::string name);

    static Node& CreateUnfinished(std::string name, Node* parent);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void* FindComponent(Cast cast) const;
    void* FindComponentBelow(Cast cast, Search search) const;
    void* FindComponentAbove(Cast cast) const;
    std::vector<Component*> ComponentsBelow(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& found) const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void NotifyComponents(void (Component::*step)());
    /// Tells the components here that a child was added, removed, reordered, activated or deactivated, and those of
    /// this node and the ones above that hear of changes below them.
    void ChildrenChanged();
    void TellChangedBelow();
    /// After a change of the local transform or of the parent. What lies under the node is not visited: each of them
    /// finds out when it is read, by the stamps on its way up.
    void LocalChanged();
    void RefreshWorld() const;

    /// Counts the moves of nodes under which something was checked since the last count: a node whose transform was
    /// checked since the last of them is up to date unless it moved itself, which unchecks it. A move of a node under
    /// which nothing was checked since then, such as the second move of a unit in a frame or the move of one unit
    /// after another, leaves every check standing, since nothing under it can have been found up to date. Never zero.
    static std::uint32_t movesBelowOthers;
    /// When the count of moves has gone round, so that no node's stamps can be trusted.
    static void UncheckAll(Node& node);
    void TellAncestryChanged();

    // A node fills three of the processor's cache lines (see `operator new`). Everything that a move and a read of the
    // world transform touch lies on the second, so that the first read of a node that moved fetches that one line, and
    // its parent one more: the way up, the stamps, the local transform and the world transform. The first holds what
    // the steps and the drawing read of a node less often (the flags, the way down, the sorting group), after the
    // object's own header; the third what only searches and messages read.
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
    Layer _layer;
    // These flags take a bit each, so that the node keeps to its three lines.
    /// Whether components here want to hear of changes below (`HearChangesBelow`).
    bool _hearsBelow : 1 = false;
    bool _keptAcrossScenes : 1 = false;
    /// Whether a child leaving may take the last one's place (`SetChildrenUnordered`).
    bool _childrenUnordered : 1 = false;
    /// While a template is being built, the components' steps wait until all of it stands.
    bool _unfinished : 1 = false;
    /// Keeps a new instance inactive until all of its components have been created.
    bool _awaitsActivation : 1 = false;
    /// The node's place among its siblings when it was put there, still its place unless one before it has left or
    /// come since: under a parent of hundreds, finding it again is the dearest part of a move. Past the largest number
    /// it holds, the place is looked for.
    mutable std::uint16_t _siblingIndex = 0;
    /// The one that is enabled here, kept by the renderer: it looks for groups on the way up from every drawable.
    const SortingGroup* _sortingGroup = nullptr;
    std::vector<std::unique_ptr<Node>, detail::ChildListAllocator<std::unique_ptr<Node>>> _children;
    const Element* _element = nullptr;

    // The second line: what a move and a read of the transform touch.
    Node* _parent = nullptr;
    mutable Affine _world;
    Vec2 _position;
    Vec2 _scale{1, 1};
    float _rotation = 0;
    /// The count of moves (`movesBelowOthers`) when the world transform was last found up to date; zero when the node
    /// moved or changed parents since.
    mutable std::uint32_t _checkedAt = 0;
    /// The count of moves when the world transform last changed. A child checked since then is up to date.
    mutable std::uint32_t _changedAt = 0;
    /// The count of moves when a child last checked its world transform. Unless it is the present count, nothing under
    /// this node was found up to date since the last count, and a move of the node need not count one.
    mutable std::uint32_t _childCheckedAt = 0;

    /// Tags are few and shared, so each is kept once.
    const std::string* _tag;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
};

} // namespace solvarin

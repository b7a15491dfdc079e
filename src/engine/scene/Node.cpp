#include "engine/scene/Node.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/base/SlotStore.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/templates/TemplateBuilder.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <new>
#include <stdexcept>
#include <unordered_set>

namespace solvarin {
namespace {

/// Where nodes live. Left to the general heap, the nodes of a unit lay scattered among its components, strings and
/// lists, and the first move of each unit after it was drawn missed the caches once for every node it marked. Here
/// they are taken in the order in which they are made, so that a template instance lies in a run of slots, and a freed
/// slot goes to the next node made.
///
/// A slot is three cache lines. A stride of a power of two would put the first line of every node in the same few sets
/// of the caches, where they would evict one another.
using NodeStore = SlotStore<sizeof(Node), CacheLine>;
static_assert(NodeStore::Stride % 128 != 0, "the slots' first lines would share the caches' sets");

/// The lists of up to eight children, one cache line each.
using ChildListStore = SlotStore<CacheLine, CacheLine>;

ChildListStore& ChildLists() {
    static auto* store = new ChildListStore;
    return *store;
}

NodeStore& Store() {
    // Never destroyed: a node may outlive the others' statics.
    static auto* store = new NodeStore;
    return *store;
}

std::size_t siblingsSearched = 0;
std::size_t transformsWorkedOut = 0;
std::size_t transformsChecked = 0;

/// A node's place among its siblings as it keeps it: beyond what it can hold, the place is looked for.
std::uint16_t PlaceHint(std::size_t index) {
    return static_cast<std::uint16_t>(std::min<std::size_t>(index, std::numeric_limits<std::uint16_t>::max()));
}

const std::string& Interned(std::string_view text) {
    static auto* texts = new std::unordered_set<std::string>;
    return *texts->emplace(text).first;
}

} // namespace

std::uint32_t Node::movesBelowOthers = 1;

void* detail::TakeChildList(std::size_t bytes) {
    return bytes <= ChildListStore::Stride ? ChildLists().Take() : ::operator new(bytes);
}

void detail::GiveChildList(void* place, std::size_t bytes) {
    if (bytes <= ChildListStore::Stride) {
        ChildLists().Give(place);
    } else {
        ::operator delete(place);
    }
}

void* Node::operator new(std::size_t size) {
    // The slots begin on a line, so the offsets say which line a field lies on.
    static_assert(NodeStore::Stride == 3 * CacheLine, "a node takes three cache lines");
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Node, _parent) == CacheLine, "the way up begins the second line");
    static_assert(offsetof(Node, _childCheckedAt) + sizeof(_childCheckedAt) == 2 * CacheLine,
                  "the stamps end the second line");
    static_assert(
        offsetof(Node, _world) > offsetof(Node, _parent) && offsetof(Node, _position) > offsetof(Node, _parent) &&
            offsetof(Node, _scale) > offsetof(Node, _parent) && offsetof(Node, _rotation) > offsetof(Node, _parent),
        "the world and local transforms lie on the second line");
#pragma clang diagnostic pop
    if (size > NodeStore::Stride) {
        throw std::bad_alloc();
    }
    return Store().Take();
}

void Node::operator delete(void* place) {
    if (place) {
        Store().Give(place);
    }
}

Node::Node(std::string name) : _tag(&Interned("")), _name(std::move(name)) {}

Node::~Node() {
    // Dependents go before what they depend on: children first, and components in the reverse order of adding.
    while (!_children.empty()) {
        const std::unique_ptr<Node> child = std::move(_children.back());
        _children.pop_back();
    }
    while (!_components.empty()) {
        const std::unique_ptr<Component> component = std::move(_components.back());
        _components.pop_back();
    }
}

Node& Node::CreateUnfinished(std::string name, Node* parent) {
    Node& holder = parent ? *parent : Service<SceneGraph>().Root();
    Node& node = *holder._children.emplace_back(new Node(std::move(name)));
    node._parent = &holder;
    node._siblingIndex = PlaceHint(holder._children.size() - 1);
    node._unfinished = true;
    return node;
}

Node& Node::Create(std::string name, Node* parent) {
    Node& node = CreateUnfinished(std::move(name), parent);
    if (!node._parent->_unfinished) {
        node._unfinished = false;
        node._activeInHierarchy = node._parent->_activeInHierarchy;
        node._parent->ChildrenChanged();
    }
    return node;
}

Node& Node::Clone(Node* parent) const {
    if (!_element) {
        throw std::logic_error(Path() + " was not made from a template and cannot be cloned");
    }
    return TemplateBuilder::Build(*_element, parent);
}

void Node::Destroy() {
    if (!std::exchange(_doomed, true)) {
        Service<SceneGraph>().Doom(*this);
    }
}

void Node::DestroyChildren() {
    for (const auto& child : _children) {
        child->Destroy();
    }
}

bool Node::IsDoomed() const {
    return _doomed || (_parent && _parent->IsDoomed());
}

void Node::KeepAcrossScenes() {
    SetParent(nullptr, true);
    _keptAcrossScenes = true;
}

void Node::Recycle() {
    EndLease();
    for (const auto& component : _components) {
        component->EndLease();
    }
}

void Node::SetTag(std::string_view tag) {
    _tag = &Interned(tag);
}

void Node::SetLayer(Layer layer) {
    if (layer == _layer) {
        return;
    }
    _layer = layer;
    for (const auto& component : _components) {
        component->OnLayerChanged();
    }
}

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + '/' + _name : _name;
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        RefreshActivity();
        _parent->ChildrenChanged();
    }
}

void Node::RefreshActivity() {
    // All flags change before any step runs, and each step reads them afresh, so a step may change them again.
    std::vector<Component*>& affected = Service<SceneGraph>().Scratch();
    const std::size_t first = affected.size();
    PropagateActivity(affected);
    for (std::size_t i = first; i < affected.size(); ++i) {
        affected[i]->SyncRunning();
    }
    affected.resize(first);
}

void Node::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_unfinished && !_awaitsActivation && _parent->_activeInHierarchy;
    if (std::exchange(_activeInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : _components) {
        component->_deactivations += active ? 0 : 1;
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->PropagateActivity(affected);
    }
}

void Node::NotifyComponents(void (Component::*step)()) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._created && !component._destroyed) {
            component.Notify(step);
        }
    }
}

void Node::ChildrenChanged() {
    NotifyComponents(&Component::OnChildrenChanged);
    TellChangedBelow();
}

void Node::TellChangedBelow() {
    for (Node* node = this; node; node = node->_parent) {
        if (node->_hearsBelow) {
            node->NotifyComponents(&Component::OnChangedBelow);
        }
    }
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    if (_parent->_childrenUnordered && place + 1 != siblings.end()) {
        *place = std::move(siblings.back());
        (*place)->_siblingIndex = PlaceHint(static_cast<std::size_t>(place - siblings.begin()));
        siblings.pop_back();
    } else {
        siblings.erase(place);
    }
    return self;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
    Node& holder = parent ? *parent : Service<SceneGraph>().Root();
    if (&holder == _parent) {
        return;
    }
    if (holder.IsInside(*this)) {
        throw std::logic_error(Path() + " cannot be put inside itself");
    }
    const Vec2 worldPosition = Position();
    holder._children.push_back(Detach());
    _siblingIndex = PlaceHint(holder._children.size() - 1);
    Node& previous = *std::exchange(_parent, &holder);
    LocalChanged();
    TellAncestryChanged();
    if (keepWorldPosition) {
        SetPosition(worldPosition);
    }
    NotifyComponents(&Component::OnParentChanged);
    RefreshActivity();
    previous.ChildrenChanged();
    holder.ChildrenChanged();
}

void Node::TellAncestryChanged() {
    for (const auto& component : _components) {
        component->OnAncestryChanged();
    }
    for (const auto& child : _children) {
        child->TellAncestryChanged();
    }
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    if (_siblingIndex < siblings.size() && siblings[_siblingIndex].get() == this) {
        return static_cast<int>(_siblingIndex);
    }
    int index = 0;
    while (siblings[index].get() != this) {
        ++index;
    }
    siblingsSearched += static_cast<std::size_t>(index) + 1;
    _siblingIndex = PlaceHint(static_cast<std::size_t>(index));
    return index;
}

std::size_t Node::SiblingsSearched() {
    return siblingsSearched;
}

std::size_t Node::TransformsWorkedOut() {
    return transformsWorkedOut;
}

std::size_t Node::TransformsChecked() {
    return transformsChecked;
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    index = std::clamp(index, 0, _parent->ChildCount() - 1);
    const int from = SiblingIndex();
    if (from == index) {
        return;
    }
    // The others keep their order, whether or not the parent keeps one.
    const auto first = siblings.begin();
    if (from < index) {
        std::rotate(first + from, first + from + 1, first + index + 1);
    } else {
        std::rotate(first + index, first + from, first + from + 1);
    }
    _siblingIndex = PlaceHint(static_cast<std::size_t>(index));
    _parent->ChildrenChanged();
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Node* Node::FindByName(std::string_view name, Search search) {
    if (search == Search::ActiveOnly && !_activeInHierarchy) {
        return nullptr;
    }
    if (_name == name) {
        return this;
    }
    for (const auto& child : _children) {
        if (Node* found = child->FindByName(name, search)) {
            return found;
        }
    }
    return nullptr;
}

void Node::SetLocalPosition(Vec2 position) {
    if (std::exchange(_position, position) != position) {
        LocalChanged();
    }
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) {
        LocalChanged();
    }
}

void Node::SetLocalScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) {
        LocalChanged();
    }
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(Parent() ? _parent->WorldTransform().Inverse().Point(position) : position);
}

void Node::LocalChanged() {
    _checkedAt = 0;
    // What lies under the node was checked before the last count, and will find this node changed after its check.
    if (_childCheckedAt != movesBelowOthers) {
        return;
    }
    if (++movesBelowOthers == 0) {
        movesBelowOthers = 1;
        UncheckAll(Service<SceneGraph>().Root());
    }
}

void Node::UncheckAll(Node& node) {
    node._checkedAt = 0;
    node._changedAt = 0;
    node._childCheckedAt = 0;
    for (const auto& component : node._components) {
        component->OnTransformStampsReset();
    }
    for (const auto& child : node._children) {
        UncheckAll(*child);
    }
}

void Node::RefreshWorld() const {
    ++transformsChecked;
    // A change above this node since it was last checked either counted a move or came after the count had moved on
    // from that check, so the one that changed was stamped with a later count than this node's check.
    if (!_parent) {
        if (_checkedAt == 0) {
            _world = Affine::From(_position, _rotation, _scale);
            _changedAt = movesBelowOthers;
            ++transformsWorkedOut;
        }
    } else {
        const Affine& above = _parent->WorldTransform();
        if (_parent->_childCheckedAt != movesBelowOthers) {
            _parent->_childCheckedAt = movesBelowOthers;
        }
        if (_checkedAt == 0 || _parent->_changedAt > _checkedAt) {
            _world = above * Affine::From(_position, _rotation, _scale);
            _changedAt = movesBelowOthers;
            ++transformsWorkedOut;
        }
    }
    _checkedAt = movesBelowOthers;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    added.OnAttach();
    if (!_unfinished) {
        added.ResolveBindings();
        added.Create();
        added.SyncRunning();
        TellChangedBelow();
    }
    return added;
}

void* Node::FindComponent(Cast cast) const {
    for (const auto& component : _components) {
        if (void* match = cast(component.get())) {
            return match;
        }
    }
    return nullptr;
}

void* Node::FindComponentBelow(Cast cast, Search search) const {
    if (search == Search::ActiveOnly && !_activeInHierarchy) {
        return nullptr;
    }
    void* match = FindComponent(cast);
    for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
        match = (*child)->FindComponentBelow(cast, search);
    }
    return match;
}

void* Node::FindComponentAbove(Cast cast) const {
    void* match = FindComponent(cast);
    return match || !_parent ? match : _parent->FindComponentAbove(cast);
}

std::vector<Component*> Node::ComponentsBelow(Search search) const {
    std::vector<Component*> found;
    CollectComponents(search, found);
    return found;
}

void Node::CollectComponents(Search search, std::vector<Component*>& found) const {
    if (search == Search::ActiveOnly && !_activeInHierarchy) {
        return;
    }
    for (const auto& component : _components) {
        found.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->CollectComponents(search, found);
    }
}

} // namespace solvarin

#pragma once

#include "engine/scene/Node.hpp"

#include <string_view>
#include <type_traits>
#include <vector>

namespace solvarin {

/// Whether a template may leave a bound node out.
enum class Presence { Required, Optional };

/// A field of a component that is filled from the nodes under it before `OnCreate`.
class Binding {
public:
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

protected:
    Binding(Component* owner, std::string_view name, Presence presence);
    virtual ~Binding() = default;

    /// The nearest node of the name. Nodes named in the owner's own file go before those of included templates.
    Node* FindNearest(const Component& owner) const;
    std::vector<Node*> FindAll(const Component& owner) const;

    /// Throws, naming the template's file and line, unless the node is merely absent and may be.
    void Complain(const Component& owner, const Node* unfit) const;

    template <class T>
    static T* Take(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            return node.GetComponent<T>();
        }
    }

private:
    friend class Component;

    virtual void Resolve(const Component& owner) = 0;

    std::string_view _name;
    Presence _presence;
    Binding* _next;
};

/// The `T` on the node of a given name: `Bound<Label> txtName{this, "txtName"};`. `T` is a component or `Node`.
/// The name is a literal, and may go on as a path: "header/txtName".
template <class T>
class Bound final : public Binding {
public:
    Bound(Component* owner, std::string_view name, Presence presence = Presence::Required)
        : Binding(owner, name, presence) {}

    T* Get() const { return _target.Get(); }
    T* operator->() const { return _target.operator->(); }
    T& operator*() const { return *_target; }
    explicit operator bool() const { return bool(_target); }
    /// As `Handle::Prefetch`.
    void Prefetch() const { _target.Prefetch(); }

private:
    void Resolve(const Component& owner) override {
        Node* node = FindNearest(owner);
        _target = LastingRef<T>(node ? Take<T>(*node) : nullptr, node);
        if (!_target) {
            Complain(owner, node);
        }
    }

    LastingRef<T> _target;
};

/// The `T`s on all nodes of a given name, in the template's order. Those nodes must last as long as the owner.
template <class T>
class BoundList final : public Binding {
public:
    BoundList(Component* owner, std::string_view name, Presence presence = Presence::Required)
        : Binding(owner, name, presence) {}

    /// Throws when there is no such entry.
    T& operator[](std::size_t index) const { return *_targets.at(index); }
    int Count() const { return static_cast<int>(_targets.size()); }
    auto begin() const { return _targets.begin(); }
    auto end() const { return _targets.end(); }

private:
    void Resolve(const Component& owner) override {
        for (Node* node : FindAll(owner)) {
            _targets.push_back(Take<T>(*node));
            if (!_targets.back()) {
                Complain(owner, node);
            }
        }
        if (_targets.empty()) {
            Complain(owner, nullptr);
        }
    }

    std::vector<T*> _targets;
};

} // namespace solvarin

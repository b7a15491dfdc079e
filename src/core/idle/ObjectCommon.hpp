#pragma once

#include "engine/scene/Node.hpp"

#include <string>
#include <string_view>
#include <typeinfo>

/// Node utilities that accept null and answer with null.
namespace solvarin::ObjectCommon {

void SetObjectActive(Node* object, bool active);

/// The node at a path of child names.
Node* GetChild(const Node* object, std::string_view childname);

/// A node is its own transform, so this is `GetChild`.
Node* GetChildTransform(const Node* object, std::string_view childname);

Node* GetParent(const Node* object);

/// A new empty node on its parent's layer.
Node& AddChild(Node* parent);

/// The name of a type without the game's namespace, and without a leading "UI".
std::string GetTypeName(const std::type_info& type);

template <class T>
std::string GetTypeName() {
    return GetTypeName(typeid(T));
}

/// A new node with a `T`, named after it.
template <class T>
T& AddChild(Node* parent) {
    Node& child = AddChild(parent);
    child.SetName(GetTypeName<T>());
    return child.AddComponent<T>();
}

/// The `T` of a child, which is given one if it has none.
template <class T>
T* AddChildComponent(const Node* object, std::string_view childname) {
    Node* child = GetChild(object, childname);
    return child ? &child->GetOrAddComponent<T>() : nullptr;
}

} // namespace solvarin::ObjectCommon

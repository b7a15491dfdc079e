/*
 * Small helpers over the scene tree that tolerate null, and a readable form of a type's name. The
 * header's templates build on them: the typed AddChild makes its node here, then names it through
 * GetTypeName.
 */
#include "core/idle/ObjectCommon.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace solvarin::ObjectCommon {

void SetObjectActive(Node* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

Node* GetChild(const Node* object, std::string_view childname) {
    return object && !childname.empty() ? object->Find(childname) : nullptr;
}

Node* GetChildTransform(const Node* object, std::string_view childname) {
    return GetChild(object, childname);
}

Node* GetParent(const Node* object) {
    return object ? object->Parent() : nullptr;
}

Node& AddChild(Node* parent) {
    Node& child = Node::Create({}, parent);
    if (parent) {
        child.SetLayer(parent->GetLayer());
    }
    return child;
}

std::string GetTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so std::free must release it. On failure it
    // returns null.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string_view name = readable ? readable.get() : type.name();
    // The order matters: "solvarin::UIShop" loses the namespace first and only then starts with
    // "UI", giving "Shop".
    for (const std::string_view prefix : {"solvarin::", "UI"}) {
        if (name.starts_with(prefix)) {
            name.remove_prefix(prefix.size());
        }
    }
    return std::string(name);
}

} // namespace solvarin::ObjectCommon

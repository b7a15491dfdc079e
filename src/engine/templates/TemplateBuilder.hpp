#pragma once

#include <string_view>

namespace solvarin {

class Element;
class Node;

/// Turns expanded elements into nodes and components. Game code uses `Templates`.
class TemplateBuilder {
public:
    /// When this throws, no step but `OnAttach` and `Configure` has run and nothing is left in the scene.
    static Node& Build(const Element& element, Node* parent);

private:
    static void Populate(Node& node, const Element& element);
    static void AddComponents(Node& node, const Element& element);
    static void AddComponent(Node& node, const Element& element, std::string_view name);
    static void MarkFinished(Node& node);
};

} // namespace solvarin

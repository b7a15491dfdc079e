#pragma once

#include "engine/scene/Node.hpp"
#include "engine/templates/Element.hpp"

#include <string>
#include <string_view>

/// Node trees written as XML; docs/TEMPLATES.md describes the language. Bad content throws a `TemplateError`.
namespace solvarin::Templates {

/// The template of values and styles that all others can use.
inline constexpr std::string_view ThemePath = "Theme/Theme";

/// Supplies a template's text directly, ahead of the assets; for tests.
void Define(std::string_view path, std::string_view xml);

/// The template with its includes, parameters and styles worked in; null when there is none at that path.
const Element* Find(std::string_view path);

/// Builds the nodes. When it returns, `OnCreate` and, where the nodes are active, `OnEnable` have run.
Node& Instantiate(const Element& element, Node* parent = nullptr);
Node& Instantiate(std::string_view path, Node* parent = nullptr);

/// The text of one of the theme's values.
const std::string& ThemeValue(std::string_view name);
Color ThemeColor(std::string_view name);

[[noreturn]] void FailMissingComponent(Node& instance);

/// Builds the nodes and returns their first `T`, which must exist.
template <class T, class Source>
T& Instantiate(const Source& source, Node* parent = nullptr) {
    Node& instance = Instantiate(source, parent);
    T* component = instance.GetComponentInChildren<T>();
    if (!component) {
        FailMissingComponent(instance);
    }
    return *component;
}

} // namespace solvarin::Templates

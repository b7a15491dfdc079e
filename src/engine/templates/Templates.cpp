/*
 * Thin functions over the TemplateLibrary service and TemplateBuilder. Instantiating by path looks
 * up the expanded element and then builds it; the lookups that must succeed turn a null result
 * into a TemplateError that begins with the path.
 */
#include "engine/templates/Templates.hpp"

#include "engine/Engine.hpp"
#include "engine/templates/TemplateBuilder.hpp"
#include "engine/templates/TemplateLibrary.hpp"

#include <fmt/core.h>

namespace solvarin::Templates {

void Define(std::string_view path, std::string_view xml) {
    Service<TemplateLibrary>().Define(path, xml);
}

const Element* Find(std::string_view path) {
    return Service<TemplateLibrary>().FindExpanded(path);
}

// The nodes keep the address of their element, so it must outlive them; those returned by Find are
// held by the library.
Node& Instantiate(const Element& element, Node* parent) {
    return TemplateBuilder::Build(element, parent);
}

Node& Instantiate(std::string_view path, Node* parent) {
    const Element* element = Find(path);
    if (!element) {
        throw TemplateError(fmt::format("{}: there is no such template", path));
    }
    return Instantiate(*element, parent);
}

const std::string& ThemeValue(std::string_view name) {
    const std::string* value = Service<TemplateLibrary>().FindValue(name);
    if (!value) {
        throw TemplateError(fmt::format("{}: there is no value \"{}\"", ThemePath, name));
    }
    return *value;
}

Color ThemeColor(std::string_view name) {
    const std::optional<Color> color = Color::Parse(ThemeValue(name));
    if (!color) {
        throw TemplateError(fmt::format("{}: \"{}\" is not a colour", ThemePath, name));
    }
    return *color;
}

void FailMissingComponent(Node& instance) {
    // Comes first because Fail throws, and the unwanted instance would otherwise stay behind.
    instance.Destroy();
    instance.SourceElement()->Fail("lacks the component that it was instantiated for");
}

} // namespace solvarin::Templates

/*
 * Expands a template recursively into a tree without includes, slots, conditions or repeats.
 * ExpandElement substitutes attributes, applies overrides, expands the children and fills in
 * styles, in that order; an element that stands for another template then goes through
 * ExpandInclude, which calls ExpandElement again on that template's root with a new scope.
 * Whatever is set earlier wins over styles. The depth and element counters belong to the expander,
 * so they bound one whole expansion, nested includes included.
 */
#include "engine/templates/TemplateExpander.hpp"

#include "engine/Engine.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/templates/TemplateLibrary.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace solvarin {
namespace {

// Templates also come out of downloaded bundles, so none may grow without bound.
constexpr int DeepestNesting = 96;
// Nine extends in a row are followed and a tenth fails, which also ends a style that extends
// itself.
constexpr int DeepestStyle = 8;
constexpr int MostElements = 50'000;
constexpr std::size_t LongestValue = 64 << 10;

void Erase(Element& element, std::string_view name) {
    std::erase_if(element.attributes, [name](const Element::Attribute& attribute) { return attribute.name == name; });
}

void Override(Element& element, Element::Attribute replacement) {
    const auto own = std::ranges::find(element.attributes, replacement.name, &Element::Attribute::name);
    if (own == element.attributes.end()) {
        element.attributes.push_back(std::move(replacement));
        return;
    }
    // Components add up instead of replacing each other: a root with "Panel" that is included with
    // "Glow" ends up with "Panel Glow".
    if (replacement.name == "component") {
        replacement.value = own->value + ' ' + replacement.value;
    }
    *own = std::move(replacement);
}

/// Moves the elements meant for a slot out of `content`.
void FillSlot(std::string_view slot, std::vector<Element>& content, std::vector<Element>& siblings) {
    std::vector<Element> rest;
    for (Element& element : content) {
        // An Add without a slot name does not go into the unnamed slot. It stays in the content,
        // and ExpandInclude then puts it directly below the included root, where it adds to that
        // node.
        const bool fits = element.Text("slot") == slot && (element.tag != "Add" || !slot.empty());
        if (fits) {
            // The slot may itself lie inside another include, whose own slots are matched next. A
            // name left here would be compared with those too.
            Erase(element, "slot");
        }
        (fits ? siblings : rest).push_back(std::move(element));
    }
    // What was placed is gone from the content, so a second slot of the same name stays empty.
    content = std::move(rest);
}

/// An expanded template lives as long as the engine, and its lists grew by doubling as its styles, overrides and
/// slots filled them in.
void ShrinkToFit(Element& element) {
    element.attributes.shrink_to_fit();
    element.children.shrink_to_fit();
    for (Element& child : element.children) {
        ShrinkToFit(child);
    }
}

} // namespace

Element TemplateExpander::Expand(const Element& root) {
    Element expanded = ExpandElement(root, {}, {});
    ShrinkToFit(expanded);
    return expanded;
}

Element TemplateExpander::ExpandElement(const Element& source, const Scope& scope, const Attributes& overrides) {
    // The depth falls again when an element is done, but the count only rises, so every copy made
    // by a repeat or an include uses up part of the limit.
    if (++_depth > DeepestNesting || ++_elementCount > MostElements) {
        source.Fail("the template is too large, or includes itself");
    }
    Element element{source.tag, {}, {}, source.location};
    for (const Element::Attribute& attribute : source.attributes) {
        // With an empty default, as in "${hint:}", the value comes out empty and the attribute is
        // dropped, so a style can still supply it. An attribute written as empty is kept.
        std::string value = Substitute(attribute, scope);
        // An optional parameter that was not given leaves the attribute out.
        const bool isUnset = value.empty() && !attribute.value.empty();
        if (!isUnset && attribute.name != "if" && attribute.name != "repeat") {
            element.attributes.push_back({attribute.name, std::move(value), attribute.location});
        }
    }
    // Overrides go in before the styles, which fill in only what is missing, so the including
    // element has the last word.
    for (const Element::Attribute& replacement : overrides) {
        Override(element, replacement);
    }
    // Children are expanded in the scope of the file they are written in, before an include
    // receives them as content. They see the parameters of that file, not those of the included
    // template.
    for (const Element& child : source.children) {
        ExpandChild(child, scope, element.children);
    }

    // A registered component takes precedence over a widget template of the same name.
    const bool isPlain = element.tag == "Node" || element.tag == "Add" || element.IsData() ||
                         Service<ComponentRegistry>().Find(element.tag);
    ApplyStyles(element, !isPlain);
    if (element.tag == "Include") {
        // A copy, since the next line erases the attribute that the text belongs to.
        const std::string path(element.RequiredText("src"));
        Erase(element, "src");
        element = ExpandInclude(std::move(element), path);
    } else if (!isPlain) {
        const std::string path = "Widgets/" + element.tag;
        element = ExpandInclude(std::move(element), path);
    }
    --_depth;
    return element;
}

Element TemplateExpander::ExpandInclude(Element include, std::string_view path) {
    const TemplateLibrary::Source* source = _library.FindSource(path);
    if (!source) {
        include.Fail(fmt::format("<{}>: there is no such component, and no template \"{}\"", include.tag, path));
    }
    // The scope points into the by-value include, which outlives the expansion below; its children
    // shrink as slots take them.
    Scope inner{{}, &include.children};
    Attributes overrides;
    for (Element::Attribute& attribute : include.attributes) {
        (source->parameters.contains(attribute.name) ? inner.parameters : overrides).push_back(std::move(attribute));
    }
    Element element = ExpandElement(source->root, inner, overrides);
    // Content that no slot took goes to the end of the root's children, so a template without
    // slots can still be given children. Naming a slot that did not take the element is an error.
    for (Element& unplaced : include.children) {
        if (unplaced.Has("slot")) {
            unplaced.Fail(fmt::format("\"{}\" has no slot \"{}\"", path, unplaced.Text("slot")));
        }
        element.children.push_back(std::move(unplaced));
    }
    // Errors about the element then point to the place of use instead of the template's root.
    element.location = include.location;
    return element;
}

void TemplateExpander::ExpandChild(const Element& source, const Scope& scope, std::vector<Element>& siblings) {
    if (source.tag == "Slot") {
        if (scope.content) {
            FillSlot(source.Text("name"), *scope.content, siblings);
        }
        return;
    }
    // The condition is tested once, before any repeat, so it cannot see the i and n of its own
    // element. Only an empty text and "false" drop the element; "0" keeps it.
    if (const Element::Attribute* condition = source.Find("if")) {
        const std::string value = Substitute(*condition, scope);
        if (value.empty() || value == "false") {
            return;
        }
    }
    const Element::Attribute* repeat = source.Find("repeat");
    if (!repeat) {
        siblings.push_back(ExpandElement(source, scope, {}));
        return;
    }
    // A temporary element lets Int parse the substituted text and report errors at the original
    // location.
    const int count = Element{source.tag, {{"repeat", Substitute(*repeat, scope), repeat->location}}}.Int("repeat");
    for (int i = 0; i < count; ++i) {
        Scope numbered = scope;
        // Lookup takes the first match, so the front position lets an inner repeat hide the i and
        // n of an outer one. A repeat of 3 gives i as 0, 1, 2 and n as 1, 2, 3.
        numbered.parameters.insert(numbered.parameters.begin(),
                                   {{"i", std::to_string(i)}, {"n", std::to_string(i + 1)}});
        siblings.push_back(ExpandElement(source, numbered, {}));
    }
}

void TemplateExpander::ApplyStyles(Element& element, bool isInclude) {
    // A style only fills in what is not set yet, so the later of two styles is applied first.
    const Element written{element.tag, {{"style", std::string(element.Text("style"))}}};
    // The views point into the copy above, because applying a style appends to the element's
    // attributes and can move their strings.
    const std::vector<std::string_view> names = written.Words("style");
    std::string forIncludedRoot;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        // For a Button with the style "big", "Button.big" is tried before "big". An include tries
        // only the first form and passes unknown names on to the included root.
        const Element* style = _library.FindStyle(fmt::format("{}.{}", element.tag, *name));
        if (!style && !isInclude) {
            style = _library.FindStyle(*name);
        }
        if (style) {
            ApplyStyle(element, *style, 0);
        } else if (isInclude) {
            // Names are put in front because the loop runs backwards, which restores their written
            // order.
            forIncludedRoot = fmt::format("{} {}", *name, forIncludedRoot);
        } else {
            element.Find("style")->location.Fail(fmt::format("<{}> has no style \"{}\"", element.tag, *name));
        }
    }
    // The style named after the tag comes last and is therefore the weakest.
    if (const Element* base = _library.FindStyle(element.tag)) {
        ApplyStyle(element, *base, 0);
    }
    if (forIncludedRoot.empty()) {
        Erase(element, "style");
    } else {
        Override(element, {"style", forIncludedRoot, element.location});
    }
}

void TemplateExpander::ApplyStyle(Element& element, const Element& style, int depth) {
    for (const Element::Attribute& attribute : style.attributes) {
        // Counts by hand because Has would mark the attribute as read and hide it from the
        // builder's check for unknown attributes.
        const bool isSet = std::ranges::count(element.attributes, attribute.name, &Element::Attribute::name) > 0;
        if (!isSet && attribute.name != "name" && attribute.name != "extends") {
            // The empty scope leaves only defaults and theme values to substitute. The final true
            // marks the attribute as read, so a style may carry attributes that a component does
            // not use.
            element.attributes.push_back({attribute.name, Substitute(attribute, {}), attribute.location, true});
        }
    }
    if (style.Has("extends")) {
        const Element* base = _library.FindStyle(style.Text("extends"));
        if (!base || depth > DeepestStyle) {
            style.Fail("extends a style that does not exist, or itself");
        }
        ApplyStyle(element, *base, depth + 1);
    }
}

// Replaces each "${name}" by the parameter, else by the default after the colon, else by the theme
// value. With n as 2, "${n}/${total:9}" becomes "2/9". A default therefore hides a theme value of
// the same name, and inserted text is not searched for further "${".
std::string TemplateExpander::Substitute(const Element::Attribute& attribute, const Scope& scope) {
    const std::string_view text = attribute.value;
    std::string result;
    std::size_t done = 0;
    for (std::size_t open; (open = text.find("${", done)) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos || result.size() > LongestValue) {
            attribute.location.Fail(fmt::format("\"{}\" has an unclosed ${{, or is too long", attribute.name));
        }
        result += text.substr(done, open - done);
        done = close + 1;

        const std::string_view inside = text.substr(open + 2, close - open - 2);
        const std::size_t colon = inside.find(':');
        const std::string_view name = inside.substr(0, colon);
        const auto parameter = std::ranges::find(scope.parameters, name, &Element::Attribute::name);
        if (parameter != scope.parameters.end()) {
            result += parameter->value;
        } else if (colon != std::string_view::npos) {
            result += inside.substr(colon + 1);
        } else if (const std::string* value = _library.FindValue(name)) {
            result += *value;
        } else {
            attribute.location.Fail(fmt::format("\"{}\" is neither a parameter nor a value of the theme", name));
        }
    }
    result += text.substr(done);

    // "$ink" is short for "${ink}", and is the way to give a theme value as a default: "${color:$ink}".
    if (result.size() > 1 && result.front() == '$') {
        const std::string* value = _library.FindValue(std::string_view(result).substr(1));
        if (!value) {
            attribute.location.Fail(fmt::format("the theme has no value \"{}\"", result));
        }
        // Replaces the whole text and is not resolved again. A lone "$" stays as it is.
        return *value;
    }
    return result;
}

} // namespace solvarin

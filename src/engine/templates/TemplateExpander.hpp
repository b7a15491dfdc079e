#pragma once

#include "engine/templates/Element.hpp"

#include <vector>

namespace solvarin {

class TemplateLibrary;

/// Works a template's includes, slots, parameters, repeats, conditions and styles into a plain tree of elements.
class TemplateExpander {
public:
    explicit TemplateExpander(TemplateLibrary& library) : _library(library) {}

    Element Expand(const Element& root);

private:
    using Attributes = std::vector<Element::Attribute>;

    /// What the element that includes a file hands to it.
    struct Scope {
        Attributes parameters;
        /// Already expanded children that wait for their `<Slot>`.
        std::vector<Element>* content = nullptr;
    };

    Element ExpandElement(const Element& source, const Scope& scope, const Attributes& overrides);
    Element ExpandInclude(Element include, std::string_view path);
    void ExpandChild(const Element& source, const Scope& scope, std::vector<Element>& siblings);
    void ApplyStyles(Element& element, bool isInclude);
    void ApplyStyle(Element& element, const Element& style, int depth);
    std::string Substitute(const Element::Attribute& attribute, const Scope& scope);

    TemplateLibrary& _library;
    int _depth = 0;
    int _elementCount = 0;
};

} // namespace solvarin

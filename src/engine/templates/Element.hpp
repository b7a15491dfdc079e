#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Math.hpp"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace solvarin {

/// Bad content; the message begins with the file and line.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where something was written.
struct SourceLocation {
    [[noreturn]] void Fail(std::string_view problem) const;

    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// An XML element with typed access to its attributes. A value that does not parse throws a `TemplateError`.
/// The elements of a template live as long as the engine.
class Element {
public:
    struct Attribute {
        std::string name;
        std::string value;
        SourceLocation location;
        mutable bool wasRead = false;
    };

    /// Reads any XML document; `file` names it in errors.
    static Element Parse(std::string_view xml, std::string file);

    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    /// In a text, `\n` is a line break.
    std::string_view Text(std::string_view name, std::string_view fallback = {}) const;
    std::string_view RequiredText(std::string_view name) const;
    int Int(std::string_view name, int fallback = 0) const;
    float Float(std::string_view name, float fallback = 0) const;
    bool Bool(std::string_view name, bool fallback = false) const;

    /// "x y", or one number for both.
    Vec2 Vector(std::string_view name, Vec2 fallback = {}) const;
    Color Colour(std::string_view name, Color fallback = {}) const;

    /// Lists separated by white space; empty when the attribute is absent.
    std::vector<std::string_view> Words(std::string_view name) const;
    std::vector<float> Floats(std::string_view name) const;
    std::vector<int> Ints(std::string_view name) const;

    /// `element.Choice("align", {{"left", Align::Left}, {"right", Align::Right}}, Align::Left)`.
    template <class T>
    T Choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices, T fallback) const {
        const Attribute* attribute = Find(name);
        if (!attribute) {
            return fallback;
        }
        for (const auto& [word, value] : choices) {
            if (word == attribute->value) {
                return value;
            }
        }
        FailValue(*attribute, "one of its choices");
    }

    /// A tag that begins in lower case, such as `<option>`, is data for the parent's components and makes no node.
    bool IsData() const { return tag.front() >= 'a'; }

    [[noreturn]] void Fail(std::string_view problem) const { location.Fail(problem); }

    /// The file that gave the attribute, or the element's own when it is absent.
    const std::string* FileOf(std::string_view name) const;

    /// Finds the attribute and marks it as read.
    const Attribute* Find(std::string_view name) const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    SourceLocation location;

private:
    [[noreturn]] static void FailValue(const Attribute& attribute, std::string_view expected);

    template <class Number>
    std::vector<Number> Numbers(std::string_view name) const;

    template <class Number>
    Number Single(std::string_view name, Number fallback) const;
};

} // namespace solvarin

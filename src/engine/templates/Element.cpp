/*
 * Parses XML with pugixml, copies it into a tree of `Element`s that know their file and line, and
 * reads typed values from their attributes. The getters here look attributes up through `Find`,
 * which also marks them as read. The typed ones return the fallback for a missing attribute and
 * throw a `TemplateError` with the location for a malformed one. Numbers are built in layers:
 * `Words` splits the text, `Numbers` converts each word, and `Single` and `Vector` check how many
 * there are.
 */
#include "engine/templates/Element.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>

namespace solvarin {
namespace {

// Bounds the recursion of `Convert`. The root has depth 0, so 65 levels pass and the next one
// fails.
constexpr int DeepestNesting = 64;

// Replaces a backslash followed by an n, as typed in an attribute, with a real line break.
std::string WithLineBreaks(std::string text) {
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) {
        text.replace(at, 2, "\n");
    }
    return text;
}

/// Turns a parsed document into elements that know their lines.
class Converter {
public:
    Converter(std::string_view xml, std::string file)
        : _xml(xml), _file(std::make_shared<const std::string>(std::move(file))) {}

    /// Offsets must be asked for in rising order.
    SourceLocation LocationAt(std::ptrdiff_t offset) {
        // Counting goes on from the last offset, so the whole text is scanned once. The clamp
        // keeps a negative or earlier offset from moving backwards; it gets the line reached so
        // far.
        const std::size_t end = std::clamp<std::ptrdiff_t>(offset, _counted, _xml.size());
        _line += std::count(_xml.begin() + _counted, _xml.begin() + end, '\n');
        _counted = end;
        return {_file, _line};
    }

    Element Convert(pugi::xml_node source, int depth) {
        Element element;
        element.tag = source.name();
        // Taken before the children are converted: parents precede them in the text, which keeps
        // the offsets rising.
        element.location = LocationAt(source.offset_debug());
        if (depth > DeepestNesting) {
            element.Fail("nested too deeply");
        }
        for (const pugi::xml_attribute attribute : source.attributes()) {
            // Attributes get the line where their element starts, even when they are written
            // further down.
            element.attributes.push_back({attribute.name(), WithLineBreaks(attribute.value()), element.location});
        }
        for (const pugi::xml_node child : source.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Convert(child, depth + 1));
            }
        }
        return element;
    }

private:
    std::string_view _xml;
    // Shared by all locations, so that an element can outlive the converter and still name its
    // file.
    std::shared_ptr<const std::string> _file;
    std::size_t _counted = 0;
    int _line = 1;
};

} // namespace

void SourceLocation::Fail(std::string_view problem) const {
    throw TemplateError(fmt::format("{}:{}: {}", file ? *file : "?", line, problem));
}

Element Element::Parse(std::string_view xml, std::string file) {
    Converter converter(xml, std::move(file));
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        // The converter has counted nothing yet, so any offset can be looked up. A text without a
        // root element also ends here, as pugixml reports it as an error.
        converter.LocationAt(result.offset).Fail(result.description());
    }
    return converter.Convert(document.document_element(), 0);
}

const Element::Attribute* Element::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) {
            // Set even through a const element; asking for an attribute is enough, whatever
            // becomes of the value.
            attribute.wasRead = true;
            return &attribute;
        }
    }
    return nullptr;
}

const std::string* Element::FileOf(std::string_view name) const {
    const Attribute* attribute = Find(name);
    // An attribute has a location of its own, which need not name the same file as the element's.
    // The pointer is null if no file is known.
    return (attribute ? attribute->location : location).file.get();
}

std::string_view Element::Text(std::string_view name, std::string_view fallback) const {
    const Attribute* attribute = Find(name);
    return attribute ? attribute->value : fallback;
}

std::string_view Element::RequiredText(std::string_view name) const {
    if (!Has(name)) {
        Fail(fmt::format("<{}> needs \"{}\"", tag, name));
    }
    return Text(name);
}

std::vector<std::string_view> Element::Words(std::string_view name) const {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::string_view text = Text(name);
    std::vector<std::string_view> words;
    for (std::size_t at = 0; (at = text.find_first_not_of(Blanks, at)) != std::string_view::npos;) {
        // For the last word the search finds nothing, and the huge count that results is cut to
        // the end of the text. " 1  2 " gives "1" and "2".
        words.push_back(text.substr(at, text.find_first_of(Blanks, at) - at));
        at += words.back().size();
    }
    return words;
}

template <class Number>
std::vector<Number> Element::Numbers(std::string_view name) const {
    std::vector<Number> numbers;
    for (const std::string_view word : Words(name)) {
        Number& number = numbers.emplace_back();
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // The whole word must be used up: "12px" fails, and so does "1.5" as an int. `from_chars`
        // accepts "inf" and "nan", hence the last check.
        if (error != std::errc{} || end != word.end() || !std::isfinite(number)) {
            FailValue(*Find(name), "numbers");
        }
    }
    return numbers;
}

template <class Number>
Number Element::Single(std::string_view name, Number fallback) const {
    const Attribute* attribute = Find(name);
    if (!attribute) {
        return fallback;
    }
    const std::vector<Number> numbers = Numbers<Number>(name);
    // An attribute that is present but empty holds no numbers and fails here instead of giving the
    // fallback.
    if (numbers.size() != 1) {
        FailValue(*attribute, "one number");
    }
    return numbers.front();
}

std::vector<float> Element::Floats(std::string_view name) const {
    return Numbers<float>(name);
}

std::vector<int> Element::Ints(std::string_view name) const {
    return Numbers<int>(name);
}

int Element::Int(std::string_view name, int fallback) const {
    return Single(name, fallback);
}

float Element::Float(std::string_view name, float fallback) const {
    return Single(name, fallback);
}

bool Element::Bool(std::string_view name, bool fallback) const {
    return Choice(name, {{"true", true}, {"false", false}}, fallback);
}

Vec2 Element::Vector(std::string_view name, Vec2 fallback) const {
    const Attribute* attribute = Find(name);
    if (!attribute) {
        return fallback;
    }
    const std::vector<float> numbers = Floats(name);
    if (numbers.empty() || numbers.size() > 2) {
        FailValue(*attribute, "one or two numbers");
    }
    // With one number, front and back are the same: "3" gives (3, 3), "3 4" gives (3, 4).
    return {numbers.front(), numbers.back()};
}

Color Element::Colour(std::string_view name, Color fallback) const {
    const Attribute* attribute = Find(name);
    if (!attribute) {
        return fallback;
    }
    const std::optional<Color> color = Color::Parse(attribute->value);
    if (!color) {
        FailValue(*attribute, "a colour");
    }
    return *color;
}

void Element::FailValue(const Attribute& attribute, std::string_view expected) {
    // Reports the attribute's own location, in a form such as `Menu.xml:7: volume="loud" is not
    // numbers`.
    attribute.location.Fail(fmt::format("{}=\"{}\" is not {}", attribute.name, attribute.value, expected));
}

} // namespace solvarin

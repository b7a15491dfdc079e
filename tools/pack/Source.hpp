#pragma once

#include <fmt/core.h>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin::pack {

/// A line of a source file.
struct Location {
    std::filesystem::path file;
    int line = 1;

    std::string ToString() const { return fmt::format("{}:{}", file.string(), line); }
};

/// A fault in a source, worded as a compiler would.
class SourceError : public std::runtime_error {
public:
    SourceError(const Location& where, std::string_view what)
        : std::runtime_error(fmt::format("{}: error: {}", where.ToString(), what)) {}
};

/// The attributes of a manifest line: values for `${name}`, and the colour swaps under "colors".
using Parameters = std::map<std::string, std::string, std::less<>>;

std::vector<std::string> Words(std::string_view text);

/// A text file with its parameters and colours filled in.
class Source {
public:
    /// `wantedAt` is blamed when the file cannot be read.
    Source(std::filesystem::path file, const Parameters& parameters, const Location& wantedAt);

    const std::filesystem::path& File() const { return _file; }
    const std::string& Text() const { return _text; }
    Location AtOffset(std::size_t offset) const;

    /// Throws unless the text is JSON.
    void CheckJson() const;

    /// Repeats each row of a catalogue that has `"rows": n`; in it a text "a+b" stands for a, a + b, a + 2b and so on.
    void ExpandSeries();

private:
    void FillParameters(const Parameters& parameters);
    void SwapColors(std::string_view swaps, const Location& wantedAt);

    std::filesystem::path _file;
    std::string _text;
};

/// A source that is well-formed XML.
class XmlSource : public Source {
public:
    XmlSource(std::filesystem::path file, const Parameters& parameters, const Location& wantedAt);

    pugi::xml_node Root() const { return _document.document_element(); }
    Location At(pugi::xml_node node) const;
    [[noreturn]] void Fail(pugi::xml_node node, std::string_view what) const;

    /// The numbers in an attribute; empty when it is absent. Their count must be one of `counts`.
    std::vector<double> Numbers(pugi::xml_node node, const char* name, std::initializer_list<std::size_t> counts) const;
    double Number(pugi::xml_node node, const char* name, double fallback) const;

private:
    void CheckAttributes(pugi::xml_node element) const;

    pugi::xml_document _document;
};

} // namespace solvarin::pack

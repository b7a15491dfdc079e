/*
 * Loads a source file and prepares its text before anything interprets it. The constructor of
 * Source reads the file, fills the "${...}" parameters and then swaps colours; XmlSource parses
 * the result and rejects repeated attributes and a second root. JSON takes CheckJson and then
 * ExpandSeries, in that order. Places in error messages are found by counting lines in the
 * prepared text, and faults are thrown as SourceError.
 */
#include "tools/pack/Source.hpp"

#include "engine/assets/AssetPath.hpp"
#include "engine/platform/Files.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace solvarin::pack {
namespace {

// Writes numeric references, so "&" becomes "&#38;" and a double quote "&#34;". Quotes are
// included because a parameter may stand inside an attribute of either quoting style.
std::string EscapeXml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (std::string_view("&<\"'").find(letter) != std::string_view::npos) {
            escaped += fmt::format("&#{};", static_cast<int>(letter));
        } else {
            escaped += letter;
        }
    }
    return escaped;
}

bool IsNameLetter(char letter) {
    // The cast matters: std::isalnum is undefined for negative values, which the bytes of
    // non-ASCII text can be.
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '-';
}

} // namespace

// A run of separators counts as one, so "1, 2,,3" gives three words and blank text gives none. At
// the last word the end is npos; substr then takes the rest and the next search finds nothing.
std::vector<std::string> Words(std::string_view text) {
    constexpr std::string_view Separators = " ,\t\r\n";
    std::vector<std::string> words;
    for (std::size_t start = text.find_first_not_of(Separators); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(Separators, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(Separators, end);
    }
    return words;
}

Source::Source(std::filesystem::path file, const Parameters& parameters, const Location& wantedAt)
    : _file(std::move(file)) {
    std::optional<std::string> text = Files::Read(_file);
    if (!text) {
        throw SourceError(wantedAt, fmt::format("cannot read {}", _file.string()));
    }
    _text = std::move(*text);
    FillParameters(parameters);
    // Comes after the filling, so colours that arrive through parameters are swapped too.
    if (const auto swaps = parameters.find("colors"); swaps != parameters.end()) {
        SwapColors(swaps->second, wantedAt);
    }
}

Location Source::AtOffset(std::size_t offset) const {
    const std::string_view before = std::string_view(_text).substr(0, offset);
    return {_file, 1 + static_cast<int>(std::ranges::count(before, '\n'))};
}

void Source::CheckJson() const {
    try {
        std::ignore = nlohmann::json::parse(_text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1, hence the step back; the test keeps a position of 0 from
        // wrapping around.
        throw SourceError(AtOffset(error.byte > 0 ? error.byte - 1 : 0), error.what());
    } catch (const nlohmann::json::exception& error) {
        throw SourceError({_file}, error.what());
    }
}

// A row with an integer "rows" stands for that many rows. {"rows": 3, "x": "10 5"} becomes three
// rows with x 10, 15 and 20, none of which has "rows". A count of zero or less removes the row.
// Without such a row the text stays exactly as it was.
void Source::ExpandSeries() {
    const auto rows = nlohmann::json::parse(_text);
    const auto isSeries = [](const nlohmann::json& row) {
        return row.contains("rows") && row["rows"].is_number_integer();
    };
    if (!rows.is_array() || std::none_of(rows.begin(), rows.end(), isSeries)) {
        return;
    }
    auto expanded = nlohmann::json::array();
    for (const auto& row : rows) {
        if (!isSeries(row)) {
            expanded.push_back(row);
            continue;
        }
        for (int index = 0; index < row["rows"].get<int>(); ++index) {
            nlohmann::json member = row;
            member.erase("rows");
            for (auto& value : member) {
                std::istringstream text(value.is_string() ? value.get<std::string>() : "");
                // Only a string of exactly two integers is a first value and a step. "10 5 m" or
                // "1.5 2" fails the test and is copied unchanged, as are values that are not
                // strings.
                if (std::int64_t first = 0, step = 0; text >> first >> step && text.eof()) {
                    value = first + step * index;
                }
            }
            expanded.push_back(std::move(member));
        }
    }
    // The line layout of the file is lost here, so faults have to be located before this step.
    _text = expanded.dump();
}

// Replaces "${name}" and "${name=default}". With "${w=10}", a given w of 24 yields 24 and a
// missing one yields 10. Given values are escaped for XML, but a default is already part of the
// file's own markup and goes in as written.
void Source::FillParameters(const Parameters& parameters) {
    const bool isXml = _file.extension() != ".json";
    for (std::size_t start = _text.find("${"); start != std::string::npos; start = _text.find("${", start)) {
        // The first closing brace ends the parameter, so a default cannot contain one.
        const std::size_t end = _text.find('}', start);
        if (end == std::string::npos) {
            throw SourceError(AtOffset(start), "\"${\" is never closed");
        }
        const std::string inside = _text.substr(start + 2, end - start - 2);
        const std::size_t equals = inside.find('=');
        const std::string name = inside.substr(0, equals);

        std::string value;
        if (const auto given = parameters.find(name); given != parameters.end()) {
            value = isXml ? EscapeXml(given->second) : given->second;
        } else if (equals != std::string::npos && std::ranges::all_of(name, IsNameLetter)) {
            value = inside.substr(equals + 1);
        } else if (_file.extension() == ".xml") {
            // Templates have parameters of their own, which are filled when they are included.
            ++start;
            continue;
        } else {
            throw SourceError(AtOffset(start), fmt::format("the parameter \"{}\" has no value", name));
        }
        _text.replace(start, end + 1 - start, value);
        // Continues behind the inserted value, so a "${" inside it is not filled in turn.
        start += value.size();
    }
}

// Expects words like "#aabbcc=#ddeeff". Keys are lowered, so the file may spell its colours in
// either case; the new colour is inserted as written. Of two swaps for one colour the last counts.
void Source::SwapColors(std::string_view swaps, const Location& wantedAt) {
    std::map<std::string, std::string> replacements;
    for (const std::string& swap : Words(swaps)) {
        const std::size_t equals = swap.find('=');
        if (!swap.starts_with('#') || equals == std::string::npos) {
            throw SourceError(wantedAt, fmt::format("\"{}\" is no colour swap like #aabbcc=#ddeeff", swap));
        }
        replacements[AssetPath::Lower(swap.substr(0, equals))] = swap.substr(equals + 1);
    }
    // A single pass that never looks at a replaced colour again, so "#aaa=#bbb #bbb=#aaa"
    // exchanges the two instead of making them equal.
    for (std::size_t start = _text.find('#'); start != std::string::npos; start = _text.find('#', start + 1)) {
        std::size_t end = start + 1;
        // Takes the whole word after the "#", so a swap for "#fff" leaves "#ffffff" alone.
        while (end < _text.size() && IsNameLetter(_text[end])) {
            ++end;
        }
        const auto found = replacements.find(AssetPath::Lower(_text.substr(start, end - start)));
        if (found != replacements.end()) {
            _text.replace(start, end - start, found->second);
        }
    }
}

XmlSource::XmlSource(std::filesystem::path file, const Parameters& parameters, const Location& wantedAt)
    : Source(std::move(file), parameters, wantedAt) {
    // Parses the text after filling and swapping. It does not change afterwards, so offsets from
    // the parser fit AtOffset.
    const pugi::xml_parse_result result = _document.load_buffer(Text().data(), Text().size());
    if (!result) {
        throw SourceError(AtOffset(static_cast<std::size_t>(result.offset)), result.description());
    }
    // The parser accepts several top elements, but reading starts from the root, so the content of
    // a second one would be lost without notice.
    if (const pugi::xml_node second = Root().next_sibling(); second.type() == pugi::node_element) {
        Fail(second, "a second root element");
    }
    CheckAttributes(Root());
}

/// The parser lets a repeated attribute through, and its reader would silently take the first.
void XmlSource::CheckAttributes(pugi::xml_node element) const {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        // Looking up by name gives the first attribute of that name, so a repeated one differs
        // from what is found.
        if (element.attribute(attribute.name()) != attribute) {
            Fail(element, fmt::format("the attribute \"{}\" is given twice", attribute.name()));
        }
    }
    for (const pugi::xml_node child : element.children()) {
        CheckAttributes(child);
    }
}

Location XmlSource::At(pugi::xml_node node) const {
    return AtOffset(static_cast<std::size_t>(std::max<std::ptrdiff_t>(node.offset_debug(), 0)));
}

void XmlSource::Fail(pugi::xml_node node, std::string_view what) const {
    throw SourceError(At(node), what);
}

// Returns an empty list if the attribute is absent. One that is present must hold one of the
// allowed counts, so with counts of 1 and 4 the value "1 2" fails, and so does an empty one.
std::vector<double> XmlSource::Numbers(pugi::xml_node node, const char* name,
                                       std::initializer_list<std::size_t> counts) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    std::vector<double> numbers;
    bool valid = true;
    for (const std::string& word : Words(attribute.value())) {
        double& number = numbers.emplace_back();
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word has to be used up, which refuses "10px". The last test is needed because
        // from_chars also reads "inf" and "nan".
        valid = valid && error == std::errc() && end == word.data() + word.size() && std::isfinite(number);
    }
    if (attribute && (!valid || std::ranges::count(counts, numbers.size()) == 0)) {
        Fail(node, fmt::format("{}=\"{}\" should be {} number(s)", name, attribute.value(), fmt::join(counts, " or ")));
    }
    return numbers;
}

// The fallback is for an absent attribute only; a malformed one has already thrown in Numbers.
double XmlSource::Number(pugi::xml_node node, const char* name, double fallback) const {
    const std::vector<double> numbers = Numbers(node, name, {1});
    return numbers.empty() ? fallback : numbers.front();
}

} // namespace solvarin::pack

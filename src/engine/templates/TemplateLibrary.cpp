/*
 * Loads templates on demand and caches them in maps, first as written and then expanded.
 * FindExpanded gets the written form from FindSource and runs a new TemplateExpander on it, which
 * calls back here for included sources, styles and theme values. The theme is loaded at the first
 * lookup of a value or style. Pointers handed out stay valid while the maps grow, since map
 * entries do not move.
 */
#include "engine/templates/TemplateLibrary.hpp"

#include "engine/assets/AssetPath.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/templates/TemplateExpander.hpp"

#include <fmt/core.h>

namespace solvarin {
namespace {

// The theme itself is at depth 0, so a sheet at depth 4 can include nothing more, which ends a
// circle of includes.
constexpr int DeepestThemeInclude = 4;

void CollectParameters(const Element& element, std::set<std::string, std::less<>>& names) {
    for (const Element::Attribute& attribute : element.attributes) {
        const std::string& text = attribute.value;
        for (std::size_t at = 0; (at = text.find("${", at)) != std::string::npos;) {
            at += 2;
            // The name ends at the colon or the brace: "${color:$ink}" yields "color". Names of
            // theme values are collected too, so an include can replace one of them for a single
            // template.
            names.insert(text.substr(at, text.find_first_of(":}", at) - at));
        }
    }
    for (const Element& child : element.children) {
        CollectParameters(child, names);
    }
}

} // namespace

const TemplateLibrary::Source& TemplateLibrary::Define(std::string_view path, std::string_view xml) {
    return Add(path, xml, std::string(path));
}

const TemplateLibrary::Source& TemplateLibrary::Add(std::string_view path, std::string_view xml, std::string file) {
    Source source{Element::Parse(xml, std::move(file))};
    CollectParameters(source.root, source.parameters);
    const auto [entry, isNew] = _sources.emplace(AssetPath::Key(path), std::move(source));
    if (!isNew) {
        throw TemplateError(fmt::format("{}: defined twice", path));
    }
    return entry->second;
}

const TemplateLibrary::Source* TemplateLibrary::FindSource(std::string_view path) {
    // Text given to Define is found here, before the assets are asked. A missing template is not
    // remembered and is looked for again next time.
    if (const auto known = _sources.find(AssetPath::Key(path)); known != _sources.end()) {
        return &known->second;
    }
    const auto data = Assets::Exists(path, AssetKind::Xml) ? Assets::Read(path, AssetKind::Xml) : std::nullopt;
    return data ? &Add(path, data->bytes, data->source) : nullptr;
}

const Element* TemplateLibrary::FindExpanded(std::string_view path) {
    if (const auto known = _expanded.find(AssetPath::Key(path)); known != _expanded.end()) {
        return &known->second;
    }
    const Source* source = FindSource(path);
    if (!source) {
        return nullptr;
    }
    // The entry is added only after the expansion succeeds, so a failed one leaves nothing behind.
    return &_expanded.emplace(AssetPath::Key(path), TemplateExpander(*this).Expand(source->root)).first->second;
}

const std::string* TemplateLibrary::FindValue(std::string_view name) {
    LoadTheme();
    const auto entry = _values.find(name);
    return entry != _values.end() ? &entry->second : nullptr;
}

const Element* TemplateLibrary::FindStyle(std::string_view name) {
    LoadTheme();
    const auto entry = _styles.find(name);
    return entry != _styles.end() ? entry->second : nullptr;
}

void TemplateLibrary::LoadTheme() {
    // Set even when there is no theme, so a theme has to be defined before the first lookup.
    if (std::exchange(_themeIsLoaded, true)) {
        return;
    }
    if (const Source* theme = FindSource(Templates::ThemePath)) {
        AddToTheme(theme->root, 0);
    }
}

void TemplateLibrary::AddToTheme(const Element& sheet, int depth) {
    for (const Element& entry : sheet.children) {
        if (entry.tag == "Value") {
            // A later entry replaces an earlier one, so a sheet can include another first and then
            // change its values.
            _values.insert_or_assign(std::string(entry.RequiredText("name")), std::string(entry.RequiredText("value")));
        } else if (entry.tag == "Style") {
            // Points into the written source kept in _sources; its attributes are substituted when
            // the style is applied.
            _styles.insert_or_assign(std::string(entry.RequiredText("name")), &entry);
        } else if (entry.tag == "Include" && depth < DeepestThemeInclude) {
            const Source* included = FindSource(entry.RequiredText("src"));
            if (!included) {
                entry.Fail("there is no such template");
            }
            AddToTheme(included->root, depth + 1);
        } else {
            entry.Fail("a theme holds <Value>, <Style> and <Include>");
        }
    }
}

} // namespace solvarin

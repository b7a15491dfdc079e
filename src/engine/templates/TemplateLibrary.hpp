#pragma once

#include "engine/templates/Templates.hpp"

#include <map>
#include <set>
#include <string>

namespace solvarin {

/// Reads each template once and keeps it, both as written and expanded, together with the theme.
class TemplateLibrary {
public:
    /// A template as written.
    struct Source {
        Element root;
        /// The names that it uses as `${name}`.
        std::set<std::string, std::less<>> parameters;
    };

    const Source& Define(std::string_view path, std::string_view xml);

    const Source* FindSource(std::string_view path);
    const Element* FindExpanded(std::string_view path);
    const std::string* FindValue(std::string_view name);
    const Element* FindStyle(std::string_view name);

private:
    const Source& Add(std::string_view path, std::string_view xml, std::string file);
    void LoadTheme();
    void AddToTheme(const Element& sheet, int depth);

    /// Both by `AssetPath::Key`.
    std::map<std::string, Source, std::less<>> _sources;
    std::map<std::string, Element, std::less<>> _expanded;
    std::map<std::string, std::string, std::less<>> _values;
    std::map<std::string, const Element*, std::less<>> _styles;
    bool _themeIsLoaded = false;
};

} // namespace solvarin

#pragma once

#include "tools/pack/Raster.hpp"
#include "tools/pack/Source.hpp"

#include <deque>
#include <set>

namespace solvarin::pack {

/// An SVG source with all that it includes, cut into sprites that each stand alone. A sprite's drawing holds only
/// what it refers to, so editing one icon of a sheet rasterises one icon.
class SvgFile {
public:
    struct Sprite {
        /// Empty when the whole file is the sprite.
        std::string id;
        Location location;
        Drawing drawing;
    };

    SvgFile(const std::filesystem::path& file, const Parameters& parameters, const Location& wantedAt,
            std::filesystem::path contentRoot);

    /// The whole picture, or every sprite of a sheet.
    std::vector<Sprite> Sprites() const;

    /// The element with this id as a sprite; none if there is no such element.
    std::optional<Sprite> Member(const std::string& id) const;

private:
    struct Part {
        const XmlSource* source;
        pugi::xml_node node;
    };

    void Load(const std::filesystem::path& file, const Parameters& parameters, const Location& wantedAt);
    void Index(const XmlSource& source, pugi::xml_node element);
    Sprite Cut(const Part& sprite, const std::vector<Part>& drawn) const;
    void Measure(const Part& sprite, Drawing& drawing) const;
    void CopyReferenced(const Part& part, pugi::xml_node defs, std::set<std::string>& copied) const;

    std::filesystem::path _contentRoot;
    /// The file itself, then its includes.
    std::deque<XmlSource> _sources;
    std::map<std::string, Part> _byId;
    std::vector<Part> _styles;
    Box _viewBox;
};

} // namespace solvarin::pack

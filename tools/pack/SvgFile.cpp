/*
 * Reads an SVG and its includes into a list of documents, and cuts out of them pictures that carry
 * along the elements they refer to. The constructor does the reading: Load appends each file and
 * follows its includes, while Index fills one table of ids and one list of styles for all files.
 * Sprites and Member then go through Cut, which copies nodes into a new document, lets
 * CopyReferenced add what they point at, and lets Measure work out box, pivot, borders and scales.
 * A Part points into the loaded documents, so they must stay loaded while it is used.
 */
#include "tools/pack/SvgFile.hpp"

#include <algorithm>
#include <sstream>

namespace solvarin::pack {
namespace {

// These two apply when neither the sprite nor the root of its file has `scale` or `ppu`.
constexpr double DefaultScale = 2;
constexpr double DefaultUnitsPerWorldUnit = 100;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, name) > 0;
}

// Children of the root that fail this test, such as `defs`, `style` or `include`, are not drawn,
// and in a sheet they make no sprite.
bool IsDrawn(pugi::xml_node node) {
    return IsOneOf(node.name(), {"g", "use", "svg", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
                                 "text", "image"});
}

bool IsSheet(const XmlSource& source) {
    return source.Root().attribute("sheet").as_bool();
}

/// The ids that an element itself points at, with `href` or `url(#…)`.
std::vector<std::string> ReferencesOf(pugi::xml_node node) {
    std::vector<std::string> ids;
    const auto scan = [&ids](std::string_view text) {
        for (std::size_t at = text.find("url("); at != std::string_view::npos; at = text.find("url(", at + 1)) {
            // In "url('#glow')" the mark is at 5 and the closing quote at 10, so 4 characters,
            // "glow", are taken. An address without '#' is no reference to an element and is
            // passed over.
            const std::size_t mark = text.find_first_not_of(" '\"", at + 4);
            if (mark != std::string_view::npos && text[mark] == '#') {
                ids.emplace_back(text.substr(mark + 1, text.find_first_of(" '\")", mark) - mark - 1));
            }
        }
    };
    // Elements have no value of their own, but text nodes do: this is how references in the CSS of
    // a `style` are found, once CopyReferenced reaches its text.
    scan(node.value());
    for (const pugi::xml_attribute attribute : node.attributes()) {
        scan(attribute.value());
        if (IsOneOf(attribute.name(), {"href", "xlink:href"}) && attribute.value()[0] == '#') {
            ids.emplace_back(attribute.value() + 1);
        }
    }
    return ids;
}

} // namespace

SvgFile::SvgFile(const std::filesystem::path& file, const Parameters& parameters, const Location& wantedAt,
                 std::filesystem::path contentRoot)
    : _contentRoot(std::move(contentRoot)) {
    Load(file, parameters, wantedAt);
    // Load appends a file before it follows the includes, so the front is the file that was asked
    // for.
    const XmlSource& source = _sources.front();
    const std::vector<double> box = source.Numbers(source.Root(), "viewBox", {4});
    // Without a viewBox the picture starts at 0, 0 and takes its size from the root; a missing
    // width or height reads as 0 and fails below.
    _viewBox = box.empty() ? Box{0, 0, source.Root().attribute("width").as_double(),
                                 source.Root().attribute("height").as_double()}
                           : Box{box[0], box[1], box[2], box[3]};
    if (_viewBox.width <= 0 || _viewBox.height <= 0) {
        source.Fail(source.Root(), "an SVG needs a viewBox with a width and a height");
    }
}

void SvgFile::Load(const std::filesystem::path& file, const Parameters& parameters, const Location& wantedAt) {
    // Loads a file once even if several others include it, and ends the recursion when files
    // include each other. Paths are compared as written, hence the lexically_normal() on those of
    // includes.
    if (std::ranges::count(_sources, file, &XmlSource::File) > 0) {
        return;
    }
    // The deque matters: Load calls itself while this reference is in use, and every Part keeps a
    // pointer to its source. Appending to a vector could move the documents and leave both
    // dangling.
    const XmlSource& source = _sources.emplace_back(file, parameters, wantedAt);
    if (std::string_view(source.Root().name()) != "svg") {
        source.Fail(source.Root(), "the root element should be <svg>");
    }
    Index(source, source.Root());
    // A transform on a sheet's top-level element merely places it on the sheet, so a sprite is cut
    // without it. Nodes are handles, so the entries that Index has already made see the change
    // too.
    for (pugi::xml_node child : source.Root().children()) {
        if (IsSheet(source) && IsDrawn(child)) {
            child.remove_attribute("transform");
        }
    }
    for (const pugi::xpath_node& include : source.Root().select_nodes(".//include")) {
        const std::string href = include.node().attribute("href").value();
        // A leading '/' means the content root; it is cut off because joining an absolute path
        // would drop the root. Otherwise "../a.svg" in "icons/b.svg" becomes "icons/../a.svg",
        // then "a.svg".
        const auto included = href.starts_with('/') ? _contentRoot / href.substr(1) : file.parent_path() / href;
        Load(included.lexically_normal(), parameters, source.At(include.node()));
    }
}

void SvgFile::Index(const XmlSource& source, pugi::xml_node element) {
    if (const pugi::xml_attribute id = element.attribute("id")) {
        // A file's own elements come first, and so hide those of its includes.
        const auto [known, added] = _byId.try_emplace(id.value(), Part{&source, element});
        // The same id in two files is allowed, and the file loaded first keeps it.
        if (!added && known->second.source == &source) {
            source.Fail(element, fmt::format("the id \"{}\" is used twice", id.value()));
        }
    }
    if (std::string_view(element.name()) == "style") {
        _styles.push_back({&source, element});
    }
    for (const pugi::xml_node child : element.children()) {
        Index(source, child);
    }
}

std::vector<SvgFile::Sprite> SvgFile::Sprites() const {
    const XmlSource& source = _sources.front();
    std::vector<Part> drawn;
    for (const pugi::xml_node child : source.Root().children()) {
        if (IsDrawn(child)) {
            drawn.push_back({&source, child});
        }
    }
    // A plain file is one sprite: the root gives the measures, its drawn children the content.
    if (!IsSheet(source)) {
        return {Cut({&source, source.Root()}, drawn)};
    }
    std::vector<Sprite> sprites;
    for (const Part& part : drawn) {
        if (const pugi::xml_attribute id = part.node.attribute("id")) {
            // Member cannot come back empty here, since Index has entered every id of this file.
            // Drawn elements without an id are skipped.
            sprites.push_back(*Member(id.value()));
        }
    }
    return sprites;
}

std::optional<SvgFile::Sprite> SvgFile::Member(const std::string& id) const {
    const auto found = _byId.find(id);
    if (found == _byId.end()) {
        return std::nullopt;
    }
    Sprite sprite = Cut(found->second, {found->second});
    sprite.id = id;
    return sprite;
}

SvgFile::Sprite SvgFile::Cut(const Part& sprite, const std::vector<Part>& drawn) const {
    const XmlSource& source = _sources.front();
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    // These attributes are set before those of the root are copied, and so win over them: a root
    // with width="48" and a viewBox 24 wide yields a drawing 24 wide.
    root.append_attribute("viewBox") =
        fmt::format("{} {} {} {}", _viewBox.x, _viewBox.y, _viewBox.width, _viewBox.height).c_str();
    root.append_attribute("x") = _viewBox.x;
    root.append_attribute("y") = _viewBox.y;
    root.append_attribute("width") = _viewBox.width;
    root.append_attribute("height") = _viewBox.height;
    root.append_attribute("overflow") = "visible";
    for (const pugi::xml_attribute attribute : source.Root().attributes()) {
        if (!root.attribute(attribute.name())) {
            root.append_copy(attribute);
        }
    }

    pugi::xml_node defs = root.append_child("defs");
    // Shared by all the steps below, so that a gradient used by both a style and a shape lands in
    // `defs` once.
    std::set<std::string> copied;
    for (const Part& style : _styles) {
        defs.append_copy(style.node);
        CopyReferenced(style, defs, copied);
    }
    // Looks at the root's own attributes alone. CopyReferenced would also walk its children, and
    // bring in what every other sprite of a sheet uses. Unknown ids are ignored here, whereas
    // CopyReferenced fails on them.
    for (const std::string& id : ReferencesOf(source.Root())) {
        if (_byId.contains(id) && copied.insert(id).second) {
            defs.append_copy(_byId.at(id).node);
            CopyReferenced(_byId.at(id), defs, copied);
        }
    }
    for (const Part& part : drawn) {
        root.append_copy(part.node);
        CopyReferenced(part, defs, copied);
    }

    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    Drawing drawing{.svg = std::move(text).str()};
    Measure(sprite, drawing);
    return {.location = sprite.source->At(sprite.node), .drawing = std::move(drawing)};
}

void SvgFile::Measure(const Part& sprite, Drawing& drawing) const {
    const XmlSource& source = *sprite.source;
    // Each measure is looked up by itself: a sprite may have its own `pivot` and still take
    // `scale` from the root of the file it stands in, which can be an include.
    const auto holder = [&](const char* name) { return sprite.node.attribute(name) ? sprite.node : source.Root(); };

    if (const std::vector<double> box = source.Numbers(holder("box"), "box", {4}); !box.empty()) {
        drawing.box = Box{box[0], box[1], box[2], box[3]};
    } else if (sprite.node == source.Root()) {
        drawing.box = _viewBox;
    }
    if (const std::vector<double> pivot = source.Numbers(holder("pivot"), "pivot", {2}); !pivot.empty()) {
        drawing.pivotX = pivot[0];
        drawing.pivotY = pivot[1];
    } else if (drawing.box) {
        // The pivot defaults to the centre: a box of 10 20 30 40 gives 25, 40.
        drawing.pivotX = drawing.box->x + drawing.box->width / 2;
        drawing.pivotY = drawing.box->y + drawing.box->height / 2;
    }
    const std::vector<double> border = source.Numbers(holder("border"), "border", {1, 4});
    for (std::size_t side = 0; side < drawing.border.size() && !border.empty(); ++side) {
        // One number serves all four sides, as side % 1 is 0; four are taken as left, top, right,
        // bottom.
        drawing.border[side] = border[side % border.size()];
    }
    drawing.scale = source.Number(holder("scale"), "scale", DefaultScale);
    drawing.unitsPerWorldUnit = source.Number(holder("ppu"), "ppu", DefaultUnitsPerWorldUnit);

    // An element without a box is checked against the viewBox, but its drawing's box stays unset.
    const Box box = drawing.box.value_or(_viewBox);
    if (std::min({drawing.scale, drawing.unitsPerWorldUnit, box.width, box.height}) <= 0) {
        source.Fail(sprite.node, "scale, ppu and the size of a box must be positive");
    }
    const auto [left, top, right, bottom] = drawing.border;
    if (std::min({left, top, right, bottom}) < 0 || left + right > box.width || top + bottom > box.height) {
        source.Fail(sprite.node, "the borders do not fit into the box");
    }
}

void SvgFile::CopyReferenced(const Part& part, pugi::xml_node defs, std::set<std::string>& copied) const {
    for (const std::string& id : ReferencesOf(part.node)) {
        const auto found = _byId.find(id);
        if (found == _byId.end()) {
            part.source->Fail(part.node, fmt::format("nothing has the id \"{}\"", id));
        }
        // The id is entered before the recursion, which therefore ends when a refers to b and b to
        // a.
        if (copied.insert(id).second) {
            defs.append_copy(found->second.node);
            CopyReferenced(found->second, defs, copied);
        }
    }
    for (const pugi::xml_node child : part.node.children()) {
        CopyReferenced({part.source, child}, defs, copied);
    }
}

} // namespace solvarin::pack

/*
 * Turns the sources under the content folder into a map of items, each with a digest and a
 * function that makes its blob later. Sources reach Add through AddSource and AddSvg, manifests
 * first pass through AddManifestLine and RunManifestLine, and fonts go there directly. Parameters
 * travel down from groups and includes to the lines inside them, and from there into the text of
 * the sources. Aliases wait in _aliases until ResolveAliases copies items for them, so it has to
 * run after the last file is added. Gather turns a SourceError into an entry of _errors, and the
 * work goes on after the step that failed.
 */
#include "tools/pack/Plan.hpp"

#include "engine/assets/AssetPath.hpp"
#include "engine/assets/BundleFormat.hpp"
#include "engine/platform/Files.hpp"
#include "tools/pack/SvgFile.hpp"
#include "tools/pack/Synth.hpp"

#include <cstdio>

namespace solvarin::pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ManifestSuffix = ".manifest.xml";
constexpr std::string_view SoundSuffix = ".sound.xml";

/// "1-3 a" is 1, 2, 3 and a.
std::vector<std::string> ExpandIds(std::string_view list, const Location& where) {
    constexpr long MaxRange = 10000;
    std::vector<std::string> ids;
    for (const std::string& word : Words(list)) {
        long first = 0;
        long last = 0;
        char rest = 0;
        // Only two numbers with nothing after them make a range. "1-3" gives 2 and expands; "1-3x"
        // gives 3 and "-5" gives 1, so both stay plain words. The width of nine characters keeps
        // the values within a 32-bit long.
        if (std::sscanf(word.c_str(), "%9ld-%9ld%c", &first, &last, &rest) != 2) {
            ids.push_back(word);
            continue;
        }
        // "5-5" is a valid range of one id, while "3-1" is refused. The limit keeps a mistyped
        // number from flooding the plan.
        if (last < first || last - first > MaxRange) {
            throw SourceError(where, fmt::format("\"{}\" is no usable range", word));
        }
        for (long id = first; id <= last; ++id) {
            ids.push_back(std::to_string(id));
        }
    }
    return ids;
}

// Works on its own copy, so the caller can fill the same parameters again for the next id. Each
// search resumes behind the inserted id, so an id that itself contains "{id}" cannot loop forever.
Parameters WithId(Parameters parameters, const std::string& id) {
    constexpr std::string_view Mark = "{id}";
    for (auto& [name, value] : parameters) {
        for (std::size_t at = value.find(Mark); at != std::string::npos; at = value.find(Mark, at + id.size())) {
            value.replace(at, Mark.size(), id);
        }
    }
    parameters["id"] = id;
    return parameters;
}

} // namespace

void Plan::AddTree() {
    AddFolder(_root / "builtin");
    AddFolder(_root / "bundles");
}

void Plan::AddFolder(const fs::path& folder) {
    std::error_code absent;
    // The set sorts the entries, so files are added in a stable order and the same one of two
    // rival sources wins on each run. A folder that cannot be opened counts as empty.
    const std::set<fs::path> entries(fs::directory_iterator(folder, absent), {});
    for (const fs::path& entry : entries) {
        const std::string name = entry.filename().string();
        // Skipped files can still be named by a manifest, which is how a template stays out of the
        // plan until something includes it.
        if (name.starts_with('_') || name.starts_with('.') || name.ends_with(".md")) {
            continue;
        }
        if (fs::is_directory(entry)) {
            AddFolder(entry);
        } else {
            AddFile(entry);
        }
    }
}

void Plan::AddFile(const fs::path& file) {
    Gather([&] {
        const std::string name = file.filename().string();
        if (name.ends_with(ManifestSuffix) || name == ManifestSuffix.substr(1)) {
            const XmlSource manifest(file, {}, {file});
            for (const pugi::xml_node line : manifest.Root().children()) {
                AddManifestLine(manifest, line, {});
            }
            return;
        }
        // A sound has two extensions to drop: "hit.sound.xml" becomes "hit", where a single stem()
        // would leave "hit.sound".
        const fs::path stem = name.ends_with(SoundSuffix) ? file.stem().stem() : file.stem();
        AddSource(AssetPath::Resolve(Relative(file), "./" + stem.string()), file, {}, {}, {file});
    });
}

// Reads the font at once and keeps its bytes in the closure, so the digest and the blob come from
// the same content. Two fonts with the same stem collide in Add, whatever their folders.
void Plan::AddFont(const fs::path& file) {
    Gather([&] {
        const std::optional<std::string> bytes = Files::Read(file);
        if (!bytes) {
            throw SourceError({file}, "cannot read the font");
        }
        Add({AssetKind::Font, "Fonts/" + file.stem().string(), file.filename().string(), Location{file},
             BundleFormat::Digest(*bytes), [font = *bytes] { return font; }},
            {file});
    });
}

// Takes the parameters by value: the attributes of this line override inherited ones, and its
// siblings see none of that.
void Plan::AddManifestLine(const XmlSource& manifest, pugi::xml_node line, Parameters parameters) {
    for (const pugi::xml_attribute attribute : line.attributes()) {
        parameters[attribute.name()] = attribute.value();
    }
    Gather([&] {
        // Taking "ids" out of the map keeps the children of a group from inheriting the list and
        // expanding it once more.
        const auto ids = parameters.extract("ids");
        if (ids.empty()) {
            RunManifestLine(manifest, line, parameters);
            return;
        }
        // One Gather spans the whole loop, so an id that throws also ends the ids after it.
        // Children of a group have a Gather of their own and do not stop the loop.
        for (const std::string& id : ExpandIds(ids.mapped(), manifest.At(line))) {
            RunManifestLine(manifest, line, WithId(parameters, id));
        }
    });
}

void Plan::RunManifestLine(const XmlSource& manifest, pugi::xml_node line, const Parameters& parameters) {
    const Location where = manifest.At(line);
    const std::string_view tag = line.name();
    if (tag == "Group") {
        for (const pugi::xml_node child : line.children()) {
            AddManifestLine(manifest, child, parameters);
        }
        return;
    }

    // An id that a group or a plain attribute gave also fills the "{id}" of this line.
    const Parameters filled = parameters.contains("id") ? WithId(parameters, parameters.at("id")) : parameters;
    const auto required = [&](const char* name) -> const std::string& {
        if (!filled.contains(name)) {
            throw SourceError(where, fmt::format("<{}> needs the attribute \"{}\"", tag, name));
        }
        return filled.at(name);
    };
    const auto path = [&](const char* name) { return AssetPath::Resolve(Relative(manifest.File()), required(name)); };

    // A leading slash starts at the content folder, anything else beside the manifest. Normalising
    // gives "a/../b.xml" and "b.xml" one spelling, which the check for circular includes relies
    // on.
    const auto fileNamed = [&](const std::string& name) {
        return (name.starts_with('/') ? _root / name.substr(1) : manifest.File().parent_path() / name)
            .lexically_normal();
    };

    if (tag == "Asset") {
        const std::string& source = required("source");
        // "ui.svg#button" splits into the file "ui.svg" and the member "button". Without a "#" the
        // member stays empty and stands for the whole file.
        const std::size_t mark = source.find('#');
        const std::string member = mark == std::string::npos ? "" : source.substr(mark + 1);
        AddSource(path("path"), fileNamed(source.substr(0, mark)), member, filled, where);
    } else if (tag == "Include") {
        AddIncluded(fileNamed(required("source")), filled, where);
    } else if (tag == "Alias") {
        _aliases.push_back({path("path"), path("to"), where});
    } else if (tag == "Bundle") {
        AddBundle(AssetPath::Lower(required("name")), where);
    } else {
        throw SourceError(where, "expected <Asset>, <Alias>, <Group>, <Include> or <Bundle>");
    }
}

// The parameters fill the text of the included file and are also inherited by its lines, so a line
// without a "path" takes the one of its <Include>.
void Plan::AddIncluded(const fs::path& file, const Parameters& parameters, const Location& wantedAt) {
    const XmlSource manifest(file, parameters, wantedAt);
    // Holds the files that are open right now, not those seen before: a template may be included
    // many times in a row, but not from within itself.
    if (!_including.insert(file).second) {
        throw SourceError(wantedAt, fmt::format("{} includes itself", Relative(file)));
    }
    for (const pugi::xml_node line : manifest.Root().children()) {
        AddManifestLine(manifest, line, parameters);
    }
    // Reached even if a line is faulty, because AddManifestLine gathers the SourceError. Otherwise
    // the next include of this file would be taken for a circle.
    _including.erase(file);
}

void Plan::AddSource(const std::string& path, const fs::path& file, const std::string& member,
                     const Parameters& parameters, const Location& wantedAt) {
    const auto addText = [&](AssetKind kind, const Source& source) {
        // The text goes in as it stands after filling, so one template with two sets of parameters
        // gives two digests.
        const std::string digest = BundleFormat::Digest(fmt::format("{}\n{}\n{}", path, Relative(file), source.Text()));
        Add({kind, path, Relative(file), wantedAt, digest, [text = source.Text()] { return text; }}, wantedAt);
    };

    if (file.extension() == ".svg") {
        // The suffix of a sound has to be tested before ".xml", which a sound file ends with too.
        AddSvg(path, file, member, parameters, wantedAt);
    } else if (file.string().ends_with(SoundSuffix)) {
        // Shared because std::function needs a closure that can be copied, which a pugi document
        // cannot. Aliases of the sound then share the one document.
        const auto source = std::make_shared<const XmlSource>(file, parameters, wantedAt);
        Add({AssetKind::Sound, path, Relative(file), Location{file}, BundleFormat::Digest(SoundRecipe(*source)),
             [source] { return Synthesise(*source); }},
            wantedAt);
    } else if (file.extension() == ".xml") {
        addText(AssetKind::Xml, XmlSource(file, parameters, wantedAt));
    } else if (file.extension() == ".json") {
        Source source(file, parameters, wantedAt);
        // Must precede ExpandSeries, which parses again without turning the parser's exceptions
        // into a SourceError, the only type that Gather catches.
        source.CheckJson();
        source.ExpandSeries();
        addText(AssetKind::Json, source);
    } else {
        throw SourceError(wantedAt, "a source is an .svg, an .xml or a .json file");
    }
}

// Without a member each sprite goes to "path/id", or to the bare path if it has no id. With a
// member, that one sprite takes the path itself.
void Plan::AddSvg(const std::string& path, const fs::path& file, const std::string& member,
                  const Parameters& parameters, const Location& wantedAt) {
    const auto add = [&](const std::string& spritePath, SvgFile::Sprite sprite) {
        // Taken before the drawing is moved into the closure. The asset path is not part of it, so
        // equal drawings at different paths share a digest.
        const std::string digest = BundleFormat::Digest(sprite.drawing.Recipe());
        auto make = [drawing = std::move(sprite.drawing)] { return BundleFormat::PackImage(Rasterise(drawing)); };
        Add({AssetKind::Image, spritePath, Relative(file), sprite.location, digest, std::move(make)}, wantedAt);
    };

    const SvgFile svg(file, parameters, wantedAt, _root);
    if (member.empty()) {
        for (const SvgFile::Sprite& sprite : svg.Sprites()) {
            add(sprite.id.empty() ? path : fmt::format("{}/{}", path, sprite.id), sprite);
        }
    } else if (std::optional<SvgFile::Sprite> sprite = svg.Member(member)) {
        add(path, std::move(*sprite));
    } else {
        throw SourceError(wantedAt, fmt::format("{} has no id \"{}\"", Relative(file), member));
    }
}

// Ends with the first round that settles nothing. What is left then points at nothing or only at
// other unsettled aliases, such as two that name each other.
void Plan::ResolveAliases() {
    // Each round settles at least one more link of a chain of aliases.
    while (std::erase_if(_aliases, [this](const Alias& alias) { return TryAlias(alias); }) > 0) {
    }
    for (const Alias& alias : _aliases) {
        _errors.insert(SourceError(alias.location, fmt::format("there is no asset \"{}\"", alias.target)).what());
    }
}

/// Copies the assets at the target or, if there are none, those under it: a sheet or a folder.
bool Plan::TryAlias(const Alias& alias) {
    const std::string target = AssetPath::Key(alias.target);
    // Collected first and added later, since Add grows the map being walked: an alias "a/x" of the
    // folder "a" would otherwise keep finding its own copies.
    std::vector<Item> copies;
    for (const bool whole : {true, false}) {
        for (const auto& [name, item] : _items) {
            // The slash keeps "ui/buttons" out of the folder "ui/button". The kind is not
            // compared, so an image and a sound at one path are both copied.
            if (whole ? name.second == target : name.second.starts_with(target + '/')) {
                copies.push_back(item);
                // With the alias "hud/ok" for "ui/button", the key "ui/button/red" becomes
                // "hud/ok/red"; an exact match adds nothing to the alias path.
                copies.back().path = alias.path + name.second.substr(target.size());
            }
        }
        if (!copies.empty()) {
            break;
        }
    }
    for (const Item& copy : copies) {
        Gather([&] { Add(copy, alias.location); });
    }
    // True even if Add refused the copies: the target exists, so the alias must not be reported as
    // missing as well.
    return !copies.empty();
}

// The last gate for each item. It also registers the bundle of an "@" path, so such a bundle needs
// no <Bundle> line.
void Plan::Add(Item item, const Location& wantedAt) {
    const std::string key = AssetPath::Key(item.path);
    // Braces are refused too, which catches an "{id}" that no id has filled.
    if (key.find_first_of("\t\n{}") != std::string::npos) {
        throw SourceError(wantedAt, fmt::format("\"{}\" is no asset path", item.path));
    }
    if (key.starts_with('@')) {
        AddBundle(AssetPath::BundleOf(key), wantedAt);
    }
    // The kind is part of the name, so an image and a sound may share a path. Within one kind the
    // first item stays and the later one becomes a fault.
    const std::pair name(item.kind, key);
    if (const auto taken = _items.find(name); taken != _items.end()) {
        throw SourceError(wantedAt,
                          fmt::format("\"{}\" is already made from {}", item.path, taken->second.location.ToString()));
    }
    _items.emplace(name, std::move(item));
}

void Plan::AddBundle(const std::string& name, const Location& wantedAt) {
    if (!AssetPath::IsBundleName(name)) {
        throw SourceError(wantedAt, fmt::format("\"{}\" is no bundle name", name));
    }
    _bundles.insert(name);
}

// Other exceptions pass through and end the run. As _errors is a set, a fault met twice with the
// same text is listed once.
void Plan::Gather(const std::function<void()>& step) {
    try {
        step();
    } catch (const SourceError& error) {
        _errors.insert(error.what());
    }
}

// Purely lexical, so the file need not exist. The generic form has forward slashes on each
// platform, which matters because the result goes into digests.
std::string Plan::Relative(const fs::path& file) const {
    return file.lexically_relative(_root).generic_string();
}

} // namespace solvarin::pack

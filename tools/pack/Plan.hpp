#pragma once

#include "engine/assets/AssetData.hpp"
#include "tools/pack/Source.hpp"

#include <functional>
#include <set>

namespace solvarin::pack {

/// One asset to be packed.
struct Item {
    AssetKind kind;
    std::string path;
    /// The file that it is made from, relative to the content folder.
    std::string source;
    Location location;
    /// Names the blob: a digest of all that it is made from.
    std::string digest;
    /// Makes the blob, on any thread.
    std::function<std::string()> make;

    /// Whether making it is slow enough for the cache.
    bool IsCostly() const { return kind == AssetKind::Image || kind == AssetKind::Sound; }
};

/// Reads sources and manifests into the list of assets, without making any. Faults are gathered, not thrown.
class Plan {
public:
    explicit Plan(std::filesystem::path contentRoot) : _root(std::move(contentRoot)) {}

    void AddTree();
    /// A source under its own path, or all that a manifest lists.
    void AddFile(const std::filesystem::path& file);
    void AddFont(const std::filesystem::path& file);
    /// Comes last: an alias may name what any file adds.
    void ResolveAliases();

    /// By kind and key.
    const std::map<std::pair<AssetKind, std::string>, Item>& Items() const { return _items; }
    /// Lower-case names.
    const std::set<std::string>& Bundles() const { return _bundles; }
    const std::set<std::string>& Errors() const { return _errors; }

private:
    struct Alias {
        std::string path;
        std::string target;
        Location location;
    };

    void AddFolder(const std::filesystem::path& folder);
    void AddManifestLine(const XmlSource& manifest, pugi::xml_node line, Parameters parameters);
    void RunManifestLine(const XmlSource& manifest, pugi::xml_node line, const Parameters& parameters);
    void AddIncluded(const std::filesystem::path& file, const Parameters& parameters, const Location& wantedAt);
    void AddSource(const std::string& path, const std::filesystem::path& file, const std::string& member,
                   const Parameters& parameters, const Location& wantedAt);
    void AddSvg(const std::string& path, const std::filesystem::path& file, const std::string& member,
                const Parameters& parameters, const Location& wantedAt);
    bool TryAlias(const Alias& alias);
    void Add(Item item, const Location& wantedAt);
    void AddBundle(const std::string& name, const Location& wantedAt);
    void Gather(const std::function<void()>& step);
    std::string Relative(const std::filesystem::path& file) const;

    std::filesystem::path _root;
    std::map<std::pair<AssetKind, std::string>, Item> _items;
    std::set<std::string> _bundles;
    std::vector<Alias> _aliases;
    std::set<std::filesystem::path> _including;
    std::set<std::string> _errors;
};

} // namespace solvarin::pack

#pragma once

#include "engine/assets/AssetData.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct zip;

namespace solvarin {

/// An open bundle file (see `BundleFormat`). It is read as untrusted: its names never reach the file system, its
/// sizes are bounded, and whatever is wrong with it is an exception.
class Bundle {
public:
    struct Entry {
        std::string path;
        std::string blob;
        std::string source;
    };

    /// By `AssetPath::Key`.
    using Entries = std::map<std::string, Entry, std::less<>>;

    explicit Bundle(const std::filesystem::path& file);

    const Entries& EntriesOf(AssetKind kind) const { return _entries.at(kind); }
    AssetData Read(const Entry& entry) const;

private:
    void ReadIndex();
    std::string ReadBlob(const std::string& name) const;

    std::unique_ptr<zip, void (*)(zip*)> _zip;
    std::map<AssetKind, Entries> _entries;
};

} // namespace solvarin

#pragma once

#include "engine/assets/AssetData.hpp"

#include <cstdint>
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
    /// `count` bytes of the entry's data from `offset`, fewer where it ends. Unlike `Read`, it cannot tell a damaged
    /// entry by its checksum, which covers the whole.
    std::string ReadPart(const Entry& entry, std::size_t offset, std::size_t count) const;

private:
    void ReadIndex();
    struct Place {
        std::uint64_t index;
        std::uint64_t size;
        /// Rather than compressed: it can be read from anywhere.
        bool stored;
    };

    /// Throws when the entry is missing or too large to be read.
    Place Locate(const std::string& name) const;
    std::string ReadBlob(const std::string& name) const;

    std::unique_ptr<zip, void (*)(zip*)> _zip;
    std::map<AssetKind, Entries> _entries;
};

} // namespace solvarin

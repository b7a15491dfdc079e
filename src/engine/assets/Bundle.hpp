#pragma once

#include "engine/assets/AssetData.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct zip;

namespace solvarin {

/// An open bundle file (see `BundleFormat`). It is read as untrusted: its names never reach the file system, its
/// sizes are bounded, and whatever is wrong with it is an exception.
class Bundle {
public:
    /// Its names lie in the bundle's index, which it keeps whole: thousands of names in one block, not a block each.
    struct Entry {
        std::string_view path;
        /// Ends in a NUL, as libzip wants it.
        std::string_view blob;
        std::string_view source;
    };

    /// By `AssetPath::Key`, in one block sorted by key: 64 bytes an entry, where a tree took a node of 96 for each.
    class Entries {
    public:
        using value_type = std::pair<std::string_view, Entry>;
        using const_iterator = std::vector<value_type>::const_iterator;

        const_iterator begin() const { return _sorted.begin(); }
        const_iterator end() const { return _sorted.end(); }
        std::size_t size() const { return _sorted.size(); }
        /// The first entry whose key is not before `key`.
        const_iterator lower_bound(std::string_view key) const;
        /// `end()` when there is none.
        const_iterator find(std::string_view key) const;
        /// Throws when there is none.
        const Entry& at(std::string_view key) const;

    private:
        friend class Bundle;

        /// Sorts what was added; of entries with the same key, the first added is kept.
        void Seal();

        std::vector<value_type> _sorted;
    };

    explicit Bundle(const std::filesystem::path& file);
    /// The entries point into it.
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    const Entries& EntriesOf(AssetKind kind) const { return _entries.at(kind); }
    AssetData Read(const Entry& entry) const;
    /// Reads the entry a part at a time, from anywhere, for as long as the bundle lives; empty unless the entry is
    /// stored uncompressed. Unlike `Read`, it cannot tell a damaged entry by its checksum, which covers the whole.
    AssetData::PartReader OpenParts(const Entry& entry) const;

private:
    void ReadIndex();
    struct Place {
        std::uint64_t index;
        std::uint64_t size;
        /// Rather than compressed: it can be read from anywhere.
        bool stored;
    };

    /// Throws when the entry is missing or too large to be read.
    Place Locate(const char* name) const;
    std::string ReadBlob(const char* name) const;

    std::unique_ptr<zip, void (*)(zip*)> _zip;
    /// The archive is read from one thread at a time: pictures are unpacked on several, and sounds read on their own.
    mutable std::mutex _reading;
    /// As read, with a NUL in place of each separator.
    std::string _index;
    /// The entries' keys, one after the other.
    std::string _keys;
    std::map<AssetKind, Entries> _entries;
};

} // namespace solvarin

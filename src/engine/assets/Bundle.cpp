/*
 * Opens a bundle, which is a zip archive, and serves its entries whole or in parts. The
 * constructor reads the index into one sorted table per kind, whose views point into `_index` and
 * `_keys`; neither string may change afterwards. Read and OpenParts take an entry from these
 * tables, find its blob in the archive with Locate and read it under `_reading`. Missing, damaged
 * or oversized content ends in an exception.
 */
#include "engine/assets/Bundle.hpp"

#include "engine/assets/AssetPath.hpp"
#include "engine/assets/BundleFormat.hpp"

#include <fmt/core.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace solvarin {
namespace {

// 80 MiB, or 83,886,080 bytes. ReadBlob allocates the size that the archive states before it has
// read anything, so the statement needs a limit.
constexpr zip_uint64_t MaxBlobBytes = zip_uint64_t{80} << 20;

// Cuts the first field and its separator off `text`: "a,b" with a comma gives "a" and leaves "b".
// Without a separator the whole text is taken, and min keeps the removal within it.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

/// Every bundle stays open for as long as what it holds may be read again, and the client has about a hundred of
/// them, so the file is read without a buffer of its own (4 KiB in each): libzip reads each header or block whole.
zip* OpenUnbuffered(const std::filesystem::path& file) {
    FILE* stream = std::fopen(file.c_str(), "rbe");
    if (!stream) {
        return nullptr;
    }
    // Has to come before the first read from the stream.
    std::setvbuf(stream, nullptr, _IONBF, 0);
    zip_source_t* source = zip_source_filep_create(stream, 0, -1, nullptr);
    if (!source) {
        std::fclose(stream);
        return nullptr;
    }
    zip* archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (!archive) {
        // The source owns the stream once it is created, so freeing it closes the file as well. An
        // archive that did open owns the source.
        zip_source_free(source);
    }
    return archive;
}

} // namespace

Bitmap AssetData::ToBitmap() const {
    return BundleFormat::UnpackImage(bytes);
}

std::string AssetData::Resolve(std::string_view reference) const {
    return AssetPath::Resolve(source, reference);
}

// zip_discard closes the archive without writing to it. `_zip` is complete before the index is
// read, so it is closed too when ReadIndex throws.
Bundle::Bundle(const std::filesystem::path& file) : _zip(OpenUnbuffered(file), zip_discard) {
    if (!_zip) {
        throw std::runtime_error(fmt::format("{} is missing or no bundle", file.string()));
    }
    ReadIndex();
}

// Path and source are copied, so the result does not depend on the bundle staying open.
AssetData Bundle::Read(const Entry& entry) const {
    return {std::string(entry.path), std::string(entry.source), ReadBlob(entry.blob.data())};
}

void Bundle::ReadIndex() {
    std::map<std::string_view, Entries*> byKindName;
    for (std::size_t kind = 0; kind < BundleFormat::KindNames.size(); ++kind) {
        // A kind's position in KindNames is its value. This also creates the tables of kinds that
        // have no entries, which EntriesOf relies on, and std::map keeps them in place for the
        // pointers.
        byKindName[BundleFormat::KindNames[kind]] = &_entries[static_cast<AssetKind>(kind)];
    }
    _index = ReadBlob(BundleFormat::IndexEntry);

    // Holds offsets rather than views, because `_keys` may move while it grows. If the first key
    // is "ui/a", the second starts at 4.
    struct Line {
        Entries* entries;
        std::size_t keyStart;
        std::size_t keyLength;
        Entry entry;
    };
    std::vector<Line> lines;
    std::string key;
    for (std::string_view rest = _index; !rest.empty();) {
        std::string_view line = TakeUntil(rest, '\n');
        const auto entries = byKindName.find(TakeUntil(line, '\t'));
        const std::string_view path = TakeUntil(line, '\t');
        const std::string_view blob = TakeUntil(line, '\t');
        if (entries == byKindName.end() || blob.empty()) {
            throw std::runtime_error("the bundle's index is damaged");
        }
        AssetPath::Key(path, key);
        // Kind, path and blob have been cut off by now, so `line` is down to the source.
        lines.push_back({entries->second, _keys.size(), key.size(), {path, blob, line}});
        _keys += key;
    }
    // Every field ends at a separator, or at the end of the index, which is a NUL already.
    for (char& character : _index) {
        character = character == '\t' || character == '\n' ? '\0' : character;
    }
    // May move the characters, so it has to come before the views into them are made.
    _keys.shrink_to_fit();
    for (const Line& line : lines) {
        line.entries->_sorted.emplace_back(std::string_view(_keys).substr(line.keyStart, line.keyLength), line.entry);
    }
    for (auto& [kind, entries] : _entries) {
        entries.Seal();
    }
}

void Bundle::Entries::Seal() {
    const auto byKey = [](const value_type& a, const value_type& b) { return a.first < b.first; };
    // Stable, so that entries with equal keys stay in the order of the index and unique keeps the
    // first of them.
    std::stable_sort(_sorted.begin(), _sorted.end(), byKey);
    const auto sameKey = [](const value_type& a, const value_type& b) { return a.first == b.first; };
    _sorted.erase(std::unique(_sorted.begin(), _sorted.end(), sameKey), _sorted.end());
    _sorted.shrink_to_fit();
}

Bundle::Entries::const_iterator Bundle::Entries::lower_bound(std::string_view key) const {
    return std::lower_bound(_sorted.begin(), _sorted.end(), key,
                            [](const value_type& entry, std::string_view sought) { return entry.first < sought; });
}

Bundle::Entries::const_iterator Bundle::Entries::find(std::string_view key) const {
    const const_iterator entry = lower_bound(key);
    // lower_bound stops at the next greater key when the sought one is absent, hence the
    // comparison.
    return entry != end() && entry->first == key ? entry : end();
}

const Bundle::Entry& Bundle::Entries::at(std::string_view key) const {
    const const_iterator entry = find(key);
    if (entry == end()) {
        throw std::out_of_range(fmt::format("a bundle has no entry {}", key));
    }
    return entry->second;
}

// Takes no lock: the caller already holds `_reading`, which one thread cannot lock twice.
Bundle::Place Bundle::Locate(const char* name) const {
    zip_stat_t facts;
    if (zip_stat(_zip.get(), name, 0, &facts) != 0 || facts.size > MaxBlobBytes) {
        throw std::runtime_error("a bundle's entry is missing or too large");
    }
    // The method counts only when libzip marks it as filled in; otherwise the entry is treated as
    // compressed.
    return {facts.index, facts.size, (facts.valid & ZIP_STAT_COMP_METHOD) && facts.comp_method == ZIP_CM_STORE};
}

std::string Bundle::ReadBlob(const char* name) const {
    const std::scoped_lock lock(_reading);
    const Place place = Locate(name);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(_zip.get(), place.index, 0),
                                                                 zip_fclose);
    std::string bytes(place.size, '\0');
    // Only reading past the end makes libzip compare the checksum.
    char beyond = 0;
    // The extra read gives 0 at a proper end, 1 if there is more than the stated size, and -1 if
    // the checksum differs.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw std::runtime_error("a bundle's entry is damaged");
    }
    return bytes;
}

AssetData::PartReader Bundle::OpenParts(const Entry& entry) const {
    const std::scoped_lock lock(_reading);
    const Place place = Locate(entry.blob.data());
    if (!place.stored) {
        return {};
    }
    // The last copy of the reader may go on any thread, so closing takes the lock. A shared_ptr
    // calls its deleter for a null pointer too; that case must not lock, since this function still
    // holds the mutex when it throws below.
    const std::shared_ptr<zip_file_t> file(zip_fopen_index(_zip.get(), place.index, 0), [this](zip_file_t* opened) {
        if (opened) {
            const std::scoped_lock closing(_reading);
            zip_fclose(opened);
        }
    });
    if (!file) {
        throw std::runtime_error("a bundle's entry is damaged");
    }
    return [this, file, size = place.size](std::size_t offset, std::span<char> into) -> std::size_t {
        if (offset >= size) {
            return 0;
        }
        const std::scoped_lock reading(_reading);
        // Of 100 bytes, an offset of 90 with room for 32 reads 10.
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(into.size(), size - offset));
        // Sought anew for each part, because copies of the reader share one file position.
        if (zip_fseek(file.get(), static_cast<zip_int64_t>(offset), SEEK_SET) != 0 ||
            zip_fread(file.get(), into.data(), count) != static_cast<zip_int64_t>(count)) {
            throw std::runtime_error("a bundle's entry is damaged");
        }
        return count;
    };
}

} // namespace solvarin

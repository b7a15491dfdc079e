/*
 * Finds assets by path among test fixtures, mounted bundles and the built-in resources, and keeps
 * the decoded ones. Store::Find turns a path into a key and gives a Found; Detail::Load decodes
 * what that reads and keeps the object by type and content, while Read and List pass the decoded
 * objects by. They share one Store, which has no lock; only the opening of the built-in resources
 * may run on another thread. Whoever needs the bundles goes through Store::Bundles(), which waits
 * for that opening.
 */
#include "engine/assets/Assets.hpp"

#include "engine/Engine.hpp"
#include "engine/assets/AssetPath.hpp"
#include "engine/assets/Bundle.hpp"
#include "engine/assets/BundleFormat.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/Folders.hpp"

#include <future>
#include <map>
#include <set>

namespace solvarin::Assets {
namespace {

/// An asset that exists: in a bundle, or provided by a test.
struct Found {
    // Held because `entry` lies inside the bundle and has to outlive an unmount.
    std::shared_ptr<const Bundle> bundle;
    const Bundle::Entry* entry = nullptr;
    const AssetData* provided = nullptr;

    explicit operator bool() const { return entry || provided; }

    AssetData Read() const {
        if (provided) {
            AssetData data = *provided;
            // The reader has its own copy of the bytes, so it still works after Provide has
            // replaced the fixture.
            data.reread = [bytes = provided->bytes] { return bytes; };
            data.openParts = [bytes = provided->bytes] {
                return AssetData::PartReader([bytes](std::size_t offset, std::span<char> into) {
                    // string::copy throws for an offset beyond the end, where a reader is to give
                    // 0.
                    return offset < bytes.size() ? bytes.copy(into.data(), into.size(), offset) : 0;
                });
            };
            return data;
        }
        AssetData data = bundle->Read(*entry);
        // An entry lives as long as its bundle.
        data.reread = [bundle = bundle, entry = entry] { return bundle->Read(*entry).bytes; };
        data.openParts = [bundle = bundle, entry = entry] {
            AssetData::PartReader read = bundle->OpenParts(*entry);
            // The reader reads through the bundle, which it keeps open.
            return read ? AssetData::PartReader(
                              [bundle, read](std::size_t offset, std::span<char> into) { return read(offset, into); })
                        : read;
        };
        return data;
    }

    /// The same for all paths that share their content.
    std::string_view Identity() const { return provided ? std::string_view(provided->source) : entry->blob; }
};

struct Loaded {
    /// Null while it is being decoded, so that a circle of references ends, and after decoding has failed.
    std::shared_ptr<const void> object;
    // Only compared, in Unmount, and never followed, as it does not keep the bundle open. Null for
    // a fixture.
    const Bundle* bundle = nullptr;
};

struct Store {
    /// By lower-case name; the built-in resources have the empty one, opened at their first use unless
    /// `BeginOpening` began it.
    std::map<std::string, std::shared_ptr<Bundle>, std::less<>>& Bundles() {
        if (!builtinOpened) {
            // Set before the attempt, so that the opening is tried once even if it fails.
            builtinOpened = true;
            // `get` waits for the other thread and rethrows its exception here. The right side is
            // evaluated before `bundles[""]`, so a failed opening leaves no null bundle in the
            // map.
            Guarded("opening the built-in resources",
                    [this] { bundles[""] = opening.valid() ? opening.get() : OpenBuiltin(); });
        }
        return bundles;
    }

    void BeginOpening() {
        // A valid future is an opening that has begun and whose result nobody has fetched, so a
        // second call starts nothing.
        if (!builtinOpened && !opening.valid()) {
            opening = std::async(std::launch::async, OpenBuiltin);
        }
    }

    static std::shared_ptr<Bundle> OpenBuiltin() {
        return std::make_shared<Bundle>(Folders::PackedContent() / BundleFormat::BuiltinFile);
    }

    // A fixture is looked for first and so hides a bundle's entry with the same key. "@enemy/boss"
    // is sought in the bundle "enemy" under its whole key, "ui/popup" in the built-in resources.
    // An unmounted bundle and an unknown key both give an empty Found. The key lies in
    // `keyBuffer`, which the next call overwrites, so the result must not point into it.
    Found Find(std::string_view path, AssetKind kind) {
        AssetPath::Key(path, keyBuffer);
        const std::string_view key = keyBuffer;
        if (const auto fixture = provided[kind].find(key); fixture != provided[kind].end()) {
            return {.provided = &fixture->second};
        }
        const auto bundle = Bundles().find(key.starts_with('@') ? key.substr(1, key.find('/') - 1) : "");
        if (bundle == bundles.end()) {
            return {};
        }
        const Bundle::Entries& entries = bundle->second->EntriesOf(kind);
        const auto entry = entries.find(key);
        return entry == entries.end() ? Found{} : Found{bundle->second, &entry->second};
    }

    void ReportMissing(std::string_view path) {
        // Paths can be made of ids from the server, so the memory of them is bounded.
        constexpr std::size_t MaxRemembered = 4096;
        // Everything is forgotten at once, after which a path can be logged a second time.
        if (reported.size() >= MaxRemembered) {
            reported.clear();
        }
        if (!reported.contains(path)) {
            reported.emplace(path);
            Log::Error("{}{}", MissingMessage, path);
        }
    }

    /// Read through `Bundles`.
    std::map<std::string, std::shared_ptr<Bundle>, std::less<>> bundles;
    bool builtinOpened = false;
    std::future<std::shared_ptr<Bundle>> opening;
    std::map<AssetKind, std::map<std::string, AssetData, std::less<>>> provided;
    std::map<std::type_index, std::map<std::string, Loaded, std::less<>>> loaded;
    std::set<std::string, std::less<>> reported;
    /// Kept so that finding a loaded asset allocates nothing.
    std::string keyBuffer;
};

// Goes through the assets of every type and returns how many were dropped, which UnloadUnused
// needs to know when to stop.
template <class Predicate>
std::size_t ForgetLoaded(Predicate predicate) {
    std::size_t count = 0;
    for (auto& [type, assets] : Service<Store>().loaded) {
        count += std::erase_if(assets, [&](const auto& asset) { return predicate(asset.second); });
    }
    return count;
}

} // namespace

std::shared_ptr<const void> Detail::Load(std::string_view path, const Decoder& decoder, bool required) {
    Store& store = Service<Store>();
    const Found found = store.Find(path, decoder.kind);
    if (!found) {
        if (required) {
            store.ReportMissing(path);
        }
        return nullptr;
    }
    // Kept per type, because the same content may be decoded into objects of different types.
    auto& loaded = store.loaded[decoder.type];
    auto slot = loaded.find(found.Identity());
    if (slot == loaded.end()) {
        // The slot goes in with a null object before decoding: if A loads B and B loads A, the
        // inner call finds the slot and gets null instead of decoding without end. `slot` stays
        // valid while nested loads insert others, as std::map does not move its elements.
        slot = loaded.emplace(std::string(found.Identity()), Loaded{nullptr, found.bundle.get()}).first;
        try {
            slot->second.object = decoder.decode(found.Read());
        } catch (const std::exception& error) {
            // The null stays in the slot, so later loads return it without decoding or logging
            // again.
            Log::Error("{}{} cannot be decoded: {}", MissingMessage, path, error.what());
        }
    }
    return slot->second.object;
}

bool Exists(std::string_view path, AssetKind kind) {
    return static_cast<bool>(Service<Store>().Find(path, kind));
}

std::optional<AssetData> Read(std::string_view path, AssetKind kind) {
    Store& store = Service<Store>();
    const Found found = store.Find(path, kind);
    if (!found) {
        store.ReportMissing(path);
        return std::nullopt;
    }
    // Unlike in Load, a failure is not remembered: each call tries again and logs again.
    try {
        return found.Read();
    } catch (const std::exception& error) {
        Log::Error("{}{} cannot be read: {}", MissingMessage, path, error.what());
        return std::nullopt;
    }
}

std::vector<std::string> List(std::string_view folder, AssetKind kind) {
    std::string prefix = AssetPath::Key(folder);
    // The slash keeps "ui/popup" from matching "ui/popups/a". An empty prefix stays empty and
    // matches every key.
    if (!prefix.empty() && !prefix.ends_with('/')) {
        prefix += '/';
    }
    std::map<std::string_view, std::string_view> pathsByKey;
    const auto collect = [&](const auto& entries) {
        for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix);
             ++entry) {
            // emplace keeps the first path given for a key, so a fixture, collected before the
            // bundles, wins here as it does in Find.
            pathsByKey.emplace(entry->first, entry->second.path);
        }
    };
    Store& store = Service<Store>();
    collect(store.provided[kind]);
    for (const auto& [name, bundle] : store.Bundles()) {
        collect(bundle->EntriesOf(kind));
    }
    // Copied into strings, because the views point into fixtures and bundles that may be gone
    // later.
    std::vector<std::string> paths;
    for (const auto& [key, path] : pathsByKey) {
        paths.emplace_back(path);
    }
    return paths;
}

void BeginOpening() {
    Service<Store>().BeginOpening();
}

void Mount(std::string_view name, std::shared_ptr<Bundle> bundle) {
    if (bundle) {
        Service<Store>().Bundles().try_emplace(AssetPath::Lower(name), std::move(bundle));
    }
}

bool IsMounted(std::string_view name) {
    return Service<Store>().Bundles().contains(AssetPath::Lower(name));
}

std::vector<std::string> MountedNames() {
    std::vector<std::string> names;
    for (const auto& [name, bundle] : Service<Store>().Bundles()) {
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

void Unmount(std::string_view name) {
    // The empty name belongs to the built-in resources, which stay mounted.
    if (name.empty()) {
        return;
    }
    // The extracted node holds the bundle until the comparison is done, so its address cannot pass
    // to another bundle meanwhile.
    if (const auto mounted = Service<Store>().Bundles().extract(AssetPath::Lower(name))) {
        ForgetLoaded([&](const Loaded& asset) { return asset.bundle == mounted.mapped().get(); });
    }
}

void MountPacked() {
    // After the built-in resources, which may still be opening on another thread: libzip is not for two at once.
    Service<Store>().Bundles();
    for (const auto& file : std::filesystem::directory_iterator(Folders::PackedBundles())) {
        const std::string name = file.path().filename().string();
        if (name.starts_with(BundleFormat::BundlePrefix) && !file.path().has_extension()) {
            // The name is what follows the prefix. A file that does not open as a bundle throws,
            // which ends the loop; those mounted before it stay.
            Mount(name.substr(BundleFormat::BundlePrefix.size()), std::make_shared<Bundle>(file.path()));
        }
    }
}

// A count of 1 is the store's own reference. If a prefab was the last holder of a sprite, the
// sprite may only fall to 1 after its turn, and the next pass drops it. An asset that failed to
// decode counts 0, so its failure stays remembered.
void UnloadUnused() {
    // An asset may be the last holder of others.
    while (ForgetLoaded([](const Loaded& asset) { return asset.object.use_count() == 1; }) > 0) {
    }
}

void Provide(std::string_view path, AssetKind kind, std::string bytes) {
    // The source is where such a file would lie, so that relative references work as they do in packed content.
    const std::string key = AssetPath::Key(path);
    const std::string source = key.starts_with('@') ? "bundles/" + key.substr(1) : "builtin/" + key;
    Store& store = Service<Store>();
    store.provided[kind].insert_or_assign(key, AssetData{std::string(path), source, std::move(bytes)});
    // A decoded fixture is kept under its source, so this drops what an earlier fixture of the
    // same key gave; Load would go on returning it otherwise.
    for (auto& [type, assets] : store.loaded) {
        assets.erase(source);
    }
}

} // namespace solvarin::Assets

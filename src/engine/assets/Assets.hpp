#pragma once

#include "engine/assets/AssetData.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace solvarin {

class Bundle;

/// A loaded asset, shared and read-only; null for none.
template <class T>
using Asset = std::shared_ptr<const T>;

/// Built-in resources and mounted bundles, by path (docs/CONTENT.md). Main thread only; the state is the engine's.
///
/// A type becomes loadable by saying what it is made from and how:
///
///     static constexpr AssetKind Kind = AssetKind::Image;
///     static std::shared_ptr<Sprite> Decode(const AssetData& data); // may throw, and may load other assets
namespace Assets {

/// The error line of an asset that `Load` does not find begins with this. Journeys fail on it.
inline constexpr std::string_view MissingMessage = "Missing asset: ";

namespace Detail {

struct Decoder {
    std::type_index type;
    AssetKind kind;
    std::shared_ptr<const void> (*decode)(const AssetData&);
};

template <class T>
Decoder DecoderOf() {
    return {typeid(T), T::Kind, [](const AssetData& data) -> std::shared_ptr<const void> { return T::Decode(data); }};
}

std::shared_ptr<const void> Load(std::string_view path, const Decoder& decoder, bool required);

} // namespace Detail

/// The asset at `path`, decoded once and kept. One that is absent or does not decode is null, and logged once.
template <class T>
Asset<T> Load(std::string_view path) {
    return std::static_pointer_cast<const T>(Detail::Load(path, Detail::DecoderOf<T>(), true));
}

/// As `Load`, for a path that may rightly be absent (an id from the server, a skin with a fallback): no complaint.
template <class T>
Asset<T> TryLoad(std::string_view path) {
    return std::static_pointer_cast<const T>(Detail::Load(path, Detail::DecoderOf<T>(), false));
}

/// Begins opening the built-in resources on another thread, for a start that has other work to do before it needs
/// them, such as opening the window; their first use waits for them, and no other bundle may be opened before it.
/// Otherwise they are opened at their first use.
void BeginOpening();

bool Exists(std::string_view path, AssetKind kind);

template <class T>
bool Exists(std::string_view path) {
    return Exists(path, T::Kind);
}

/// The undecoded asset, read anew. One that is absent is logged as by `Load`.
std::optional<AssetData> Read(std::string_view path, AssetKind kind);

/// The sorted paths of all assets of a kind under `folder`: "UI/Popup", "@Enemy", a sheet, or "" for everything.
std::vector<std::string> List(std::string_view folder, AssetKind kind);

/// Serves the paths of the bundle `name` from `bundle`. The first one mounted under a name stays.
void Mount(std::string_view name, std::shared_ptr<Bundle> bundle);
bool IsMounted(std::string_view name);
std::vector<std::string> MountedNames();

/// Forgets the bundle and all that was loaded from it; whoever holds such an asset keeps it.
void Unmount(std::string_view name);

/// Mounts every bundle straight from `Folders::PackedBundles()`, for tests and tools that skip the download.
void MountPacked();

/// Forgets the loaded assets that nobody holds.
void UnloadUnused();

/// Adds an asset that no bundle holds, or hides one that does: the fixture of a test.
void Provide(std::string_view path, AssetKind kind, std::string bytes);

} // namespace Assets
} // namespace solvarin

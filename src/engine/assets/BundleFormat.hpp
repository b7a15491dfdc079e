#pragma once

#include "engine/assets/AssetData.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// What the packer writes and the client reads.
///
/// A bundle is a zip file. Its entry "index" has one line for each asset: kind, path, blob and source, separated by
/// tabs. A blob is another entry, named by a digest of what it was made from, so paths with equal content share one.
namespace solvarin::BundleFormat {

inline constexpr const char* IndexEntry = "index";
inline constexpr std::string_view BuiltinFile = "builtin.zip";
inline constexpr std::string_view BundleFolder = "bundles";
inline constexpr std::string_view BundlePrefix = "apk-";
inline constexpr std::string_view VersionListFile = "Android.json";

/// In the order of `AssetKind`.
inline constexpr std::array<std::string_view, 5> KindNames{"image", "xml", "json", "sound", "font"};

inline constexpr int MaxImageSide = 4096;

/// The first 128 bits of the SHA-256 of `bytes` as 32 hexadecimal digits. A bundle's version is that of its file.
std::string Digest(std::string_view bytes);

/// An image blob: its measures, then its pixels compressed with Zstandard.
std::string PackImage(const Bitmap& bitmap);

/// Everything but the pixels. Throws if the blob is damaged.
Bitmap MeasureImage(std::string_view blob);

/// Throws if the blob is damaged.
Bitmap UnpackImage(std::string_view blob);

/// Only the pixels, into room of four bytes for each, as large as `MeasureImage` gives: for an image that is kept
/// otherwise than in a `Bitmap`. Throws if the blob is damaged or the room is of another size.
void UnpackPixels(std::string_view blob, std::span<std::uint8_t> into);

} // namespace solvarin::BundleFormat

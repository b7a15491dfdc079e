#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

/// What a source was packed into. Assets of different kinds may share a path.
enum class AssetKind { Image, Xml, Json, Sound, Font };

/// A rasterised SVG. All lengths are texture pixels, measured from the top left corner.
struct Bitmap {
    int width = 0;
    int height = 0;
    /// Rows from the top; bytes R, G, B, A, with the colours premultiplied by alpha.
    std::vector<std::uint8_t> pixels;
    /// May lie outside the picture.
    float pivotX = 0;
    float pivotY = 0;
    /// Nine-slice borders; all zero for a plain picture.
    float borderLeft = 0;
    float borderTop = 0;
    float borderRight = 0;
    float borderBottom = 0;
    /// Texture pixels per canvas unit.
    float scale = 1;
    /// Texture pixels per world unit.
    float pixelsPerUnit = 100;
};

/// One asset as it lies in a bundle: what a decoder is given.
struct AssetData {
    /// The path that it was packed under.
    std::string path;
    /// The file under `content/` that it was made from, for messages. Its line numbers hold for `bytes`.
    std::string source;
    /// The text of XML and JSON, a WAV file, a font file, or a packed image (see `ToBitmap`).
    std::string bytes;
    /// `bytes` read again, for a decoder that lets them go and needs them later: the bundle that holds them stays open
    /// as long as this does. Empty for data that came from nowhere else.
    std::function<std::string()> reread;
    /// Fills `into` with what follows `offset` in `bytes`, read again, and tells how many bytes that was, fewer where
    /// they end. Throws when they can no longer be read.
    using PartReader = std::function<std::size_t(std::size_t offset, std::span<char> into)>;
    /// For a decoder that reads a long asset a part at a time: a reader that allocates nothing once it is open. Empty
    /// for data that came from nowhere else or that must be read from its beginning, as compressed data must.
    std::function<PartReader()> openParts;

    /// Unpacks an image. Throws if it is damaged.
    Bitmap ToBitmap() const;

    /// The asset path that `reference`, written in this asset, means: "./x" and "../x" start from its source's folder.
    std::string Resolve(std::string_view reference) const;
};

} // namespace solvarin

#pragma once

#include "engine/base/Math.hpp"
#include "engine/render/Sprite.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace solvarin {

class Atlas;

/// The game's typeface in its two weights: `Service<Fonts>()`. Glyphs are rasterised at the size at which they are
/// seen.
class Fonts {
public:
    // In multiples of the font size.
    static constexpr float LineHeight = 1.25f;
    static constexpr float Ascent = 0.98f;
    static constexpr float CapHeight = 0.7f;

    struct Metrics {
        uint32_t glyph = 0;
        float advance = 0; ///< At font size 1.
    };

    /// One look of the glyphs, in pixels.
    struct Rendition {
        int size = 0;
        int outlineHalves = 0; ///< When above zero, the glyph is swollen by this many half pixels.
    };

    struct Image {
        AtlasSlot slot;
        Rect bounds; ///< Around the pen, at font size 1.
        bool blank = false;
    };

    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// A letter that the typeface lacks gets the question mark.
    Metrics MetricsOf(char32_t code, bool bold);
    bool Has(char32_t code) const;

    /// The size to rasterise at for text that appears this many pixels high. Large sizes come in steps.
    static int RasterSize(float pixels);

    /// Valid until the next call.
    const Image& ImageOf(uint32_t glyph, bool bold, Rendition rendition, Atlas& atlas);

private:
    struct Face {
        std::string file;
        FT_FaceRec_* native = nullptr;
        std::unordered_map<char32_t, Metrics> metrics;
    };

    Image Rasterise(uint32_t glyph, bool bold, Rendition rendition, Atlas& atlas);

    FT_LibraryRec_* _library = nullptr;
    std::array<Face, 2> _faces;
    std::unordered_map<uint64_t, Image> _images;
};

} // namespace solvarin

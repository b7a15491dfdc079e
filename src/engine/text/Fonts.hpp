#pragma once

#include "engine/base/Math.hpp"
#include "engine/render/Sprite.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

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

        bool operator==(const Rendition&) const = default;
    };

    struct Image {
        AtlasSlot slot;
        Rect bounds; ///< Around the pen, at font size 1.
        bool blank = false;
    };

    /// Where the fonts keep an image, shared by every letter of its glyph, weight and look. It stays there until the
    /// fonts forget all their images, which changes `ImageGeneration`. Of 16 bits, since they forget them long before
    /// they would need more, so that a letter holds two in as much room as one.
    using ImageId = uint16_t;
    static constexpr ImageId NoImage = ~ImageId{0};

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
    const Image& ImageOf(uint32_t glyph, bool bold, Rendition rendition, Atlas& atlas) {
        return Kept(KeepImage(glyph, bold, rendition, atlas));
    }

    /// Where the image is kept, rasterised again if the atlas no longer holds it.
    ImageId KeepImage(uint32_t glyph, bool bold, Rendition rendition, Atlas& atlas);
    /// Valid until the next image is kept.
    const Image& Kept(ImageId id) const { return _kept[id]; }
    uint32_t ImageGeneration() const { return _imageGeneration; }

    /// How many images have been asked for: a text drawn as it was before asks for none.
    uint64_t ImagesAskedFor() const { return _imagesAskedFor; }

private:
    struct Face {
        std::string file;
        FT_FaceRec_* native = nullptr;
        std::unordered_map<char32_t, Metrics> metrics;
    };

    /// Where an image is kept and what it is of; a key of zero marks a vacant place, since no rendition has size 0.
    struct KeptImage {
        uint64_t key = 0;
        ImageId id = NoImage;
    };

    Image Rasterise(uint32_t glyph, bool bold, Rendition rendition, Atlas& atlas);
    /// The place of the image under `key`, or the vacant one where it belongs.
    size_t PlaceOf(uint64_t key) const;
    void MakeRoomForImage();

    FT_LibraryRec_* _library = nullptr;
    std::array<Face, 2> _faces;
    /// Found by their key's hash and the places after it, so that a look costs one read from memory, not three.
    std::vector<KeptImage> _images;
    std::vector<Image> _kept;
    uint32_t _imageGeneration = 0;
    uint64_t _imagesAskedFor = 0;
};

} // namespace solvarin

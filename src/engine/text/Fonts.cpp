/*
 * Loads two font faces through FreeType and provides glyph metrics and rasterised images.
 * MetricsOf caches advances that do not depend on size, while KeepImage assigns each combination
 * of glyph, weight, size and outline an id and draws it into the atlas when it is not there. The
 * images sit in a list indexed by id, and an open-addressed hash table leads from key to id; the
 * two are emptied together.
 */
#include "engine/text/Fonts.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/render/Atlas.hpp"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace solvarin {
namespace {

// The medium weight serves as the regular one: the face's own regular is too thin on a busy picture.
constexpr const char* FacePaths[] = {"Fonts/Quicksand-Medium", "Fonts/Quicksand-Bold"};

// Up to here each whole size gets its own images, drawn with doubled columns.
constexpr int LargestExactSize = 32;
constexpr int LargestSize = 192;
constexpr size_t MostImagesKept = 16384;
static_assert(MostImagesKept < Fonts::NoImage, "every image kept has an id");
// Must be a power of two, because PlaceOf wraps with a bit mask and growth only doubles it.
constexpr size_t FirstImagePlaces = 1024;
/// Of the places for images, at most this part is taken, so that a search soon ends.
constexpr size_t TakenPlacesPerFour = 3;
constexpr FT_Fixed FixedOne = 0x10000;
// FreeType measures outlines in 64ths of a pixel, so 32 is half of one.
constexpr FT_Fixed HalfPixel = 32;

using Glyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

/// For the FreeType calls that replace a glyph by a new one.
template <class Change>
bool Replace(Glyph& glyph, Change change) {
    // Ownership is given up for the call, which frees the old glyph if it succeeds. If it fails,
    // the pointer still names the old one, and the reset takes it back.
    FT_Glyph native = glyph.release();
    const FT_Error error = change(&native);
    glyph.reset(native);
    return error == 0;
}

// Grows the outline outwards: a value of 3 gives a radius of 96/64, or 1.5 pixels. If no stroker
// can be made, the glyph keeps its shape.
void Swell(Glyph& glyph, int halfPixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, halfPixels * HalfPixel, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        Replace(glyph, [stroker](FT_Glyph* native) { return FT_Glyph_StrokeBorder(native, stroker, false, true); });
        FT_Stroker_Done(stroker);
    }
}

/// White, with a clear margin of one pixel that lets the edges fade when the glyph lies between pixels.
Pixels ToPixels(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    Pixels pixels(width + 2, height + 2, {});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are pitch bytes apart, which can differ from the width. Coverage goes into all
            // four channels, so the white is premultiplied by its alpha.
            const uint8_t coverage = bitmap.buffer[y * bitmap.pitch + x];
            pixels.At(x + 1, y + 1) = {coverage, coverage, coverage, coverage};
        }
    }
    return pixels;
}

} // namespace

Fonts::Fonts() {
    if (FT_Init_FreeType(&_library) != 0) {
        throw std::runtime_error("Can't start FreeType");
    }
    for (size_t weight = 0; weight < _faces.size(); ++weight) {
        Face& face = _faces[weight];
        // FreeType does not copy the data, so the bytes must stay in the face for as long as it is
        // used. A missing file gives empty data, which the next call refuses.
        face.file = Assets::Read(FacePaths[weight], AssetKind::Font).value_or(AssetData{}).bytes;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(face.file.data());
        if (FT_New_Memory_Face(_library, bytes, std::ssize(face.file), 0, &face.native) != 0) {
            // The destructor does not run when the constructor throws, so the library is released
            // here.
            FT_Done_FreeType(_library);
            throw std::runtime_error(std::string("Can't read the font ") + FacePaths[weight]);
        }
    }
}

Fonts::~Fonts() {
    FT_Done_FreeType(_library); // And its faces with it.
}

Fonts::Metrics Fonts::MetricsOf(char32_t code, bool bold) {
    Face& face = _faces[bold];
    if (const auto known = face.metrics.find(code); known != face.metrics.end()) {
        return known->second;
    }
    Metrics metrics{.glyph = FT_Get_Char_Index(face.native, code)};
    // A character that the face lacks borrows the question mark's metrics. The second test ends
    // the recursion when that is missing as well.
    if (metrics.glyph == 0 && code != U'?') {
        return MetricsOf(U'?', bold);
    }
    if (FT_Load_Glyph(face.native, metrics.glyph, FT_LOAD_NO_SCALE) == 0) {
        // Unscaled units divided by the em give a fraction of the font size: 600 of 1000 is 0.6.
        metrics.advance = static_cast<float>(face.native->glyph->advance.x) / face.native->units_per_EM;
    }
    return face.metrics[code] = metrics;
}

bool Fonts::Has(char32_t code) const {
    return FT_Get_Char_Index(_faces[0].native, code) != 0;
}

int Fonts::RasterSize(float pixels) {
    const int size = static_cast<int>(std::lround(std::clamp<float>(pixels, 1, LargestSize)));
    if (size <= LargestExactSize) {
        return size;
    }
    // Larger sizes are rounded up to share images: 33 becomes 36, and 65 becomes 80.
    const int step = size <= 2 * LargestExactSize ? 4 : 16;
    return (size + step - 1) / step * step;
}

Fonts::ImageId Fonts::KeepImage(uint32_t glyph, bool bold, Rendition rendition, Atlas& atlas) {
    ++_imagesAskedFor;
    // Ids run up to 16384, and the next call starts over. Old ids then mean other images, which
    // the raised generation tells their holders.
    if (_kept.size() > MostImagesKept) {
        std::ranges::fill(_images, KeptImage{});
        _kept.clear();
        ++_imageGeneration;
    }
    // Each part has its own bits: glyph from 32, size from 16, outline from 1, weight in bit 0. A
    // size of at least 1 keeps the key from being 0, which marks a free place.
    const uint64_t key = uint64_t{glyph} << 32 | static_cast<uint64_t>(rendition.size) << 16 |
                         static_cast<uint64_t>(rendition.outlineHalves) << 1 | uint64_t{bold};
    size_t place = _images.empty() ? 0 : PlaceOf(key);
    if (_images.empty() || _images[place].key != key) {
        MakeRoomForImage();
        // Searched again because making room may have moved every entry.
        place = PlaceOf(key);
        _images[place] = {.key = key, .id = static_cast<ImageId>(_kept.size())};
        _kept.emplace_back();
    }
    const ImageId id = _images[place].id;
    Image& image = _kept[id];
    // The atlas may have dropped the picture since, in which case it is drawn again under the same
    // id. Blank glyphs take no slot and are not retried.
    if (!image.blank && !atlas.Holds(image.slot)) {
        image = Rasterise(glyph, bold, rendition, atlas);
    }
    return id;
}

size_t Fonts::PlaceOf(uint64_t key) const {
    constexpr uint64_t Spread = 0x9E3779B97F4A7C15; // 2^64 divided by the golden ratio
    const size_t last = _images.size() - 1;
    size_t place = static_cast<size_t>((key * Spread) >> 32) & last;
    // Ends at the key or at the first free place; there is one, as the table is never full.
    while (_images[place].key != key && _images[place].key != 0) {
        place = (place + 1) & last;
    }
    return place;
}

void Fonts::MakeRoomForImage() {
    // With 1024 places, the 769th image makes the table double, since 769 * 4 exceeds 1024 * 3.
    if ((_kept.size() + 1) * 4 <= _images.size() * TakenPlacesPerFour) {
        return;
    }
    std::vector<KeptImage> kept(std::max(2 * _images.size(), FirstImagePlaces));
    std::swap(kept, _images);
    for (const KeptImage& each : kept) {
        if (each.key != 0) {
            // Places depend on the table's size, so every entry is placed anew; the ids stay the
            // same.
            _images[PlaceOf(each.key)] = each;
        }
    }
}

Fonts::Image Fonts::Rasterise(uint32_t glyph, bool bold, Rendition rendition, Atlas& atlas) {
    const FT_Face face = _faces[bold].native;
    FT_Glyph loaded = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(rendition.size)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &loaded) != 0) {
        return {.blank = true};
    }
    Glyph shape(loaded, FT_Done_Glyph);
    if (rendition.outlineHalves > 0) {
        Swell(shape, rendition.outlineHalves);
    }

    // Letters stand between pixel columns; twice the columns keep small ones sharp there.
    const int columnsPerPixel = rendition.size <= LargestExactSize ? 2 : 1;
    FT_Matrix stretch{columnsPerPixel * FixedOne, 0, 0, FixedOne};
    FT_Glyph_Transform(shape.get(), &stretch, nullptr);
    if (!Replace(shape, [](FT_Glyph* native) { return FT_Glyph_To_Bitmap(native, FT_RENDER_MODE_NORMAL, {}, true); })) {
        return {.blank = true};
    }
    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(shape.get());
    if (rendered.bitmap.width == 0) {
        return {.blank = true};
    }

    Pixels pixels = ToPixels(rendered.bitmap);
    const auto corner = [&](int column, int row) {
        // Bounds are fractions of the font size, with y pointing up and the margin included. At
        // size 20 with doubled columns, a left of 4 gives (4 - 1) / 40 = 0.075, and a top of 15
        // gives 16 / 20 = 0.8.
        return Vec2{
            static_cast<float>(rendered.left - 1 + column) / static_cast<float>(rendition.size * columnsPerPixel),
            static_cast<float>(rendered.top + 1 - row) / static_cast<float>(rendition.size)};
    };
    // Computed before the pixels are moved into the atlas, as it needs their dimensions.
    const Rect bounds{corner(0, pixels.height), corner(pixels.width, 0)};
    return {.slot = atlas.Add(std::move(pixels)), .bounds = bounds};
}

} // namespace solvarin

/*
 * Turns a Drawing into a Bitmap with librsvg and cairo. With a box, Rasterise paints exactly that
 * box on a Canvas and keeps all of it. Without one, MeasureInk finds the extent of the shapes,
 * Surround adds a margin, and RasteriseTrimmed repeats the painting with a growing margin until
 * nothing touches the edge, then cuts to the painted pixels. Each call builds its own handles and
 * canvases and shares no state. Failures are thrown as std::runtime_error.
 */
#include "tools/pack/Raster.hpp"

#include "engine/assets/BundleFormat.hpp"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace solvarin::pack {
namespace {

/// Room around the geometry of a trimmed sprite, in SVG units. Filters paint outside it, by an unknown amount.
constexpr double PlainMargin = 2;
constexpr double FilterMargin = 24;
// The margin triples while it stays within this limit: 2, 6, 18, 54, 162 for plain sprites and 24,
// 72, 216 for filtered ones.
constexpr double MaxMargin = 400;

// Takes over the error: the message is copied before the error is freed. On success the error is
// left alone.
void Check(bool succeeded, GError* error) {
    if (!succeeded) {
        const std::string message = error ? error->message : "cannot be drawn";
        g_clear_error(&error);
        throw std::runtime_error(message);
    }
}

using SvgHandle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

/// The drawing seen through `box`. It is nested in a document of that size because librsvg cuts filters and
/// translucent groups off at the outermost viewport.
SvgHandle Parse(const Drawing& drawing, const Box& box) {
    const std::string text = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" viewBox="{} {} {} {}">{}</svg>)", box.x,
        box.y, box.width, box.height, drawing.svg);
    GError* error = nullptr;
    SvgHandle svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    // A failed parse leaves a null handle, for which unique_ptr does not call its deleter, so only
    // the error needs handling.
    Check(svg != nullptr, error);
    return svg;
}

/// A half-open rectangle of pixels.
struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// The pixels that cover a box of a drawing.
class Canvas {
public:
    Canvas(const Box& box, double scale) : _box(box), _scale(scale) {
        // Rounds to whole pixels but never below one: a box of 10.2 x 0.1 at scale 2 gives 20 x 1.
        // The limit is checked while the sizes are still doubles, before a huge one could overflow
        // the int.
        const double width = std::max(std::round(box.width * scale), 1.0);
        const double height = std::max(std::round(box.height * scale), 1.0);
        if (std::max(width, height) > BundleFormat::MaxImageSide) {
            throw std::runtime_error(fmt::format("{} x {} pixels is more than {} a side: lower its scale", width,
                                                 height, BundleFormat::MaxImageSide));
        }
        _width = static_cast<int>(width);
        _height = static_cast<int>(height);
        // Zeroed pixels are fully clear, which Inked relies on to tell paint from background.
        _pixels.resize(static_cast<std::size_t>(_width) * _height);
    }

    void Paint(const Drawing& drawing) {
        const SvgHandle svg = Parse(drawing, _box);
        // Cairo draws straight into _pixels, whose rows have no padding, hence the stride of four
        // bytes per pixel.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(_pixels.data()), CAIRO_FORMAT_ARGB32, _width, _height, _width * 4);
        cairo_t* context = cairo_create(surface);
        // The box fills whole pixels exactly, so that tiles and nine-slices have no faint edge.
        const RsvgRectangle viewport{0, 0, static_cast<double>(_width), static_cast<double>(_height)};
        GError* error = nullptr;
        const bool painted = rsvg_handle_render_document(svg.get(), context, &viewport, &error);
        // Both are released before Check, which may throw. Destroying the surface also finishes
        // the drawing before the pixels are read.
        cairo_destroy(context);
        cairo_surface_destroy(surface);
        Check(painted, error);
    }

    Area Whole() const { return {0, 0, _width, _height}; }

    /// What is painted, with one clear pixel around it to keep filtered edges soft. May reach outside the canvas.
    Area Inked() const {
        // Starts inside out, so the first painted pixel sets all sides: one at (5, 7) gives left
        // 4, top 6, right 7, bottom 9. Rows are visited downwards, so the bottom needs no max.
        Area area{_width, _height, 0, 0};
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; ++x) {
                if (At(x, y) != 0) {
                    area = {std::min(area.left, x - 1), std::min(area.top, y - 1), std::max(area.right, x + 2), y + 2};
                }
            }
        }
        // Right is still 0 only if nothing was painted. One clear pixel then stands in, since a
        // bitmap of no size would be of no use.
        return area.right > 0 ? area : Area{0, 0, 1, 1};
    }

    // Fails when paint touches the edge, because the clear pixel around it then lies outside.
    // RasteriseTrimmed takes that as the sign to try a larger margin.
    bool Holds(const Area& area) const {
        return area.left >= 0 && area.top >= 0 && area.right <= _width && area.bottom <= _height;
    }

    // The pivot is scaled by the real pixel size over the box, as rounding may have stretched the
    // picture slightly, and then moved by the cut. With a box from -8, 16 wide and 32 pixels
    // across, a pivot of 0 is at 16, or at 12 after cutting 4 pixels off the left.
    Bitmap Cut(const Area& area, const Drawing& drawing) const {
        const auto toPixels = [this](double units) { return static_cast<float>(units * _scale); };
        Bitmap bitmap{.width = area.right - area.left,
                      .height = area.bottom - area.top,
                      .pivotX = static_cast<float>((drawing.pivotX - _box.x) * _width / _box.width - area.left),
                      .pivotY = static_cast<float>((drawing.pivotY - _box.y) * _height / _box.height - area.top),
                      .borderLeft = toPixels(drawing.border[0]),
                      .borderTop = toPixels(drawing.border[1]),
                      .borderRight = toPixels(drawing.border[2]),
                      .borderBottom = toPixels(drawing.border[3]),
                      .scale = toPixels(1),
                      .pixelsPerUnit = toPixels(drawing.unitsPerWorldUnit)};
        bitmap.pixels.reserve(std::size_t{4} * bitmap.width * bitmap.height);
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                // The area may reach past the canvas, where At would read out of bounds; such
                // pixels are clear.
                const std::uint32_t argb = Holds({x, y, x + 1, y + 1}) ? At(x, y) : 0;
                // Turns 0xAARRGGBB into the bytes red, green, blue, alpha: 0x80402010 becomes 40
                // 20 10 80 in hex. The colours stay premultiplied by alpha, as cairo leaves them.
                for (const int shift : {16, 8, 0, 24}) {
                    bitmap.pixels.push_back(static_cast<std::uint8_t>(argb >> shift));
                }
            }
        }
        return bitmap;
    }

private:
    // Does not check its range; callers stay inside the canvas or ask Holds first.
    std::uint32_t At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

    Box _box;
    double _scale;
    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _pixels;
};

/// `ink` grown by a margin and then to whole pixels, so that parts drawn around one origin line up.
Box Surround(const RsvgRectangle& ink, double margin, double scale) {
    // Snaps outwards to a pixel grid that starts at the SVG origin. Ink from 3.3 to 13.3 with
    // margin 2 and scale 2 becomes 1 to 15.5, which is exactly 29 pixels.
    const double left = std::floor((ink.x - margin) * scale) / scale;
    const double top = std::floor((ink.y - margin) * scale) / scale;
    const double right = std::ceil((ink.x + ink.width + margin) * scale) / scale;
    const double bottom = std::ceil((ink.y + ink.height + margin) * scale) / scale;
    return {left, top, right - left, bottom - top};
}

/// The extent of the shapes and their strokes. Filters are switched off: librsvg measures nothing through them.
RsvgRectangle MeasureInk(const Drawing& drawing) {
    constexpr std::string_view NoFilters = "* { filter: none !important; }";
    // Box and viewport have the same size, so one pixel is one unit and the result needs no
    // conversion.
    const SvgHandle svg = Parse(drawing, {0, 0, 1000, 1000});
    const RsvgRectangle viewport{0, 0, 1000, 1000};
    // Has to come before the measuring, which would otherwise still meet the filters.
    rsvg_handle_set_stylesheet(svg.get(), reinterpret_cast<const guint8*>(NoFilters.data()), NoFilters.size(), nullptr);
    RsvgRectangle ink{};
    GError* error = nullptr;
    const bool measured = rsvg_handle_get_geometry_for_layer(svg.get(), nullptr, &viewport, &ink, nullptr, &error);
    Check(measured, error);
    return ink;
}

Bitmap RasteriseTrimmed(const Drawing& drawing) {
    const RsvgRectangle ink = MeasureInk(drawing);
    // A plain text search is enough: a stray match only makes the first canvas larger, and the cut
    // removes the surplus.
    const bool filtered = drawing.svg.find("filter") != std::string::npos;
    for (double margin = filtered ? FilterMargin : PlainMargin;; margin *= 3) {
        Canvas canvas(Surround(ink, margin, drawing.scale), drawing.scale);
        canvas.Paint(drawing);
        const Area inked = canvas.Inked();
        // Once the next margin would pass the limit, this canvas is cut as it is, even if paint
        // reaches its edge. The size limit of Canvas applies before trimming, so a growing margin
        // can exceed it.
        if (canvas.Holds(inked) || margin * 3 > MaxMargin) {
            return canvas.Cut(inked, drawing);
        }
    }
}

} // namespace

// The digest of an image is taken from this text, so whatever affects the pixels or the bitmap's
// measures has to appear in it; a field left out would let an outdated blob be reused.
// SOLVARIN_CODE_DIGEST and the librsvg version are there so that a change of either renews the
// images. A missing box prints as four zeros.
std::string Drawing::Recipe() const {
    const Box area = box.value_or(Box{});
    return fmt::format("{} {} box {} {} {} {} pivot {} {} border {} scale {} {}\n{}", SOLVARIN_CODE_DIGEST,
                       LIBRSVG_VERSION, area.x, area.y, area.width, area.height, pivotX, pivotY, fmt::join(border, " "),
                       scale, unitsPerWorldUnit, svg);
}

// A given box is kept whole, clear edges included, and whatever lies outside it is lost.
Bitmap Rasterise(const Drawing& drawing) {
    if (!drawing.box) {
        return RasteriseTrimmed(drawing);
    }
    Canvas canvas(*drawing.box, drawing.scale);
    canvas.Paint(drawing);
    return canvas.Cut(canvas.Whole(), drawing);
}

} // namespace solvarin::pack

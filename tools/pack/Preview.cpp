/*
 * Draws a contact sheet of the images that one source or manifest yields. Preview plans that
 * single file, lets Blobs provide the images, unpacks them into tiles, has Arrange place them and
 * Draw paint them, and then writes the page as a PNG. Arrange has to run before the page is
 * created because it also yields the page size. Aliases are never resolved here, so they add no
 * tiles.
 */
#include "engine/assets/BundleFormat.hpp"
#include "tools/pack/Blobs.hpp"
#include "tools/pack/Packer.hpp"

#include <cairo.h>

#include <algorithm>

namespace solvarin::pack {
namespace {

constexpr int PageWidth = 1600;
constexpr int Gap = 10;
constexpr int CaptionHeight = 16;
// A rough width per letter for reserving room, as captions are laid out before there is a cairo
// context to measure them with.
constexpr int LetterWidth = 7;

/// A sprite at its place on the page.
struct Tile {
    std::string caption;
    Bitmap bitmap;
    int x = 0;
    int y = 0;
};

// Climbs to the nearest "builtin" or "bundles" folder and returns its parent:
// "content/bundles/ui/a.svg" gives "content". A source outside such folders has its own folder as
// the root.
std::filesystem::path ContentRootOf(const std::filesystem::path& source) {
    for (auto folder = source.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (folder.filename() == "builtin" || folder.filename() == "bundles") {
            return folder.parent_path();
        }
    }
    return source.parent_path();
}

/// The last two segments, which tell the skins of one part apart.
std::string CaptionOf(const std::filesystem::path& path) {
    return (path.parent_path().filename() / path.filename()).string();
}

/// Puts the tiles in rows and returns the size of the page.
std::pair<int, int> Arrange(std::vector<Tile>& tiles) {
    int x = Gap;
    int y = Gap;
    int width = Gap;
    int height = Gap;
    for (Tile& tile : tiles) {
        // A 100 x 50 bitmap with a caption of 6 letters needs max(100, 42) + 10 = 110. As the
        // first tile it sits at (10, 26), and the page is 120 x 86 so far.
        const int room = std::max(tile.bitmap.width, LetterWidth * static_cast<int>(tile.caption.size())) + Gap;
        // The next row starts below the tallest tile so far. A tile wider than the page leaves no
        // blank row when it comes first, and it widens the page instead.
        if (x + room > PageWidth) {
            x = Gap;
            y = height;
        }
        tile.x = x;
        tile.y = y + CaptionHeight;
        x += room;
        width = std::max(width, x);
        height = std::max(height, tile.y + tile.bitmap.height + Gap);
    }
    return {width, height};
}

// Changes the pixels of the tile in place, so it may run only once per tile.
void Draw(cairo_t* page, Tile& tile) {
    Bitmap& bitmap = tile.bitmap;
    // Bitmaps store red first, while cairo's ARGB32 has blue first in the memory of a
    // little-endian machine.
    for (std::size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += 4) {
        std::swap(bitmap.pixels[pixel], bitmap.pixels[pixel + 2]);
    }
    // A lighter field than the page shows how far the bitmap reaches, including its clear pixels.
    cairo_set_source_rgb(page, 0.52, 0.58, 0.64);
    cairo_rectangle(page, tile.x, tile.y, bitmap.width, bitmap.height);
    cairo_fill(page);

    // The surface borrows the pixels and does not copy them, so the bitmap must outlive the
    // painting.
    cairo_surface_t* image = cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                 bitmap.width, bitmap.height, bitmap.width * 4);
    cairo_set_source_surface(page, image, tile.x, tile.y);
    cairo_paint(page);
    cairo_surface_destroy(image);

    // A 3 x 3 mark centred on the pivot: a pivot at 20 covers 18.5 to 21.5.
    cairo_set_source_rgb(page, 1, 0, 1);
    cairo_rectangle(page, tile.x + bitmap.pivotX - 1.5, tile.y + bitmap.pivotY - 1.5, 3, 3);
    cairo_fill(page);

    cairo_set_source_rgb(page, 1, 1, 1);
    cairo_move_to(page, tile.x, tile.y - 4);
    cairo_show_text(page, tile.caption.c_str());
}

} // namespace

std::set<std::string> Preview(const std::filesystem::path& source, const std::filesystem::path& picture,
                              const std::filesystem::path& cache) {
    Plan plan(ContentRootOf(source));
    plan.AddFile(source);
    std::vector<const Item*> items;
    std::set<std::string> shown;
    for (const auto& [name, item] : plan.Items()) {
        // Equal digests mean equal drawings, so a repeated one appears once, under the first path
        // in key order. The pointers lead into the plan, which has to stay alive until the tiles
        // are made.
        if (item.kind == AssetKind::Image && shown.insert(item.digest).second) {
            items.push_back(&item);
        }
    }
    std::set<std::string> errors = plan.Errors();
    const Blobs blobs(items, cache, errors);
    // Checked only after Blobs, which is handed the same set. With any fault in it no picture is
    // written.
    if (!errors.empty()) {
        return errors;
    }

    std::vector<Tile> tiles;
    for (const Item* item : items) {
        tiles.push_back({CaptionOf(item->path), BundleFormat::UnpackImage(blobs.Of(*item))});
    }
    const auto [width, height] = Arrange(tiles);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* page = cairo_create(surface);
    cairo_set_source_rgb(page, 0.42, 0.47, 0.53);
    cairo_paint(page);
    cairo_set_font_size(page, 12);
    for (Tile& tile : tiles) {
        Draw(page, tile);
    }
    // Cairo keeps the first error in its objects, so a page that could not be created also
    // surfaces here. The status is held until both objects are released, as the throw would skip
    // that.
    const cairo_status_t status = cairo_surface_write_to_png(surface, picture.c_str());
    cairo_destroy(page);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", picture.string(), cairo_status_to_string(status)));
    }
    return {};
}

} // namespace solvarin::pack

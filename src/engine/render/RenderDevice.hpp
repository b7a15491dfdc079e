#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Math.hpp"
#include "engine/render/Atlas.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Pixels.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace solvarin {

/// Rasterises draw lists with the graphics card, and keeps a texture for each page of their atlas.
///
/// A shared page fills from the top left, so its texture holds only the columns and rows that are in use, each rounded
/// up to a power of two, and grows as its shelves do: a driver that draws in memory pays for every pixel of a texture,
/// used or not.
class RenderDevice {
public:
    /// Throws when the window offers no accelerated drawing.
    explicit RenderDevice(SDL_Window* window);
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    ~RenderDevice();

    /// What `Present` hands the driver for a list, in a form that a program of SDL alone can hand it again: the
    /// textures' sizes and kinds, and each draw's vertices, their texture coordinates as the textures take them, and
    /// indices. What the driver alone costs for a frame is then told from what the program that made it costs.
    struct Recording {
        struct Texture {
            int columns = 0; ///< Zero for a page that has no texture.
            int rows = 0;
            bool target = false; ///< Drawn into as it grows, where a picture of its own is only uploaded to.
        };
        struct Draw {
            uint32_t texture;
            std::vector<DrawList::Vertex> vertices;
            std::vector<uint32_t> indices;
        };
        int width = 0; ///< Of the window, in pixels.
        int height = 0;
        uint32_t background = 0; ///< Its clear colour as red, green, blue and alpha from the lowest byte.
        std::vector<Texture> textures;
        std::vector<Draw> draws;
    };

    void Present(const DrawList& list, Color background);
    Pixels Capture(const DrawList& list, Color background, int width, int height);
    /// Of a list whose pages `Present` or `Capture` have made.
    Recording Record(const DrawList& list, Color background) const;

    /// Of all the atlas's pages, as the textures hold them now.
    std::size_t TextureBytes() const;

    /// How many draws the device hands the driver for `list`, its pages all made: a batch of quads alone goes in draws
    /// of at most `QuadsPerDraw` quads, any other batch in one.
    static std::size_t DrawCount(const DrawList& list);
    /// SDL writes each index of a draw out as a vertex of its own, 20 bytes, into room that it keeps for the most it
    /// has ever held between two flushes; so every draw is flushed at once, and a batch of quads alone goes in draws of
    /// at most this many. The crowd's largest batch of some 10,000 quads then needs 0.25 MiB of that room where it
    /// needed 2 MiB.
    static constexpr std::size_t QuadsPerDraw = 2048;

private:
    class Pacer;

    struct Texture {
        SDL_Texture* native = nullptr;
        uint32_t generation = 0;
        /// Of the page's width, from the left.
        int columns = 0;
        /// Of the page's height, from the top.
        int rows = 0;
        /// The page's size over the texture's, powers of two, by which the page's texture coordinates are stretched.
        Vec2 stretch{1, 1};
        bool target = false;
    };

    /// A texture to be made or grown to this size.
    struct Resize {
        size_t page;
        int columns;
        int rows;
    };

    void Synchronise(Atlas& atlas);
    /// Lets go of a texture. One that has been drawn into stays attached to SDL's framebuffer of its size, which would
    /// keep its pixels until another texture of that size is drawn into: it is taken off that framebuffer first.
    void Discard(const Texture& texture);
    /// Makes the texture `columns` wide and `rows` tall, keeping what it held.
    void Grow(Texture& texture, const Atlas::Page& page, int columns, int rows);
    void Rasterise(const DrawList& list, Color background);
    /// Calls `draw(texture, vertices, indices, indexCount, indexSize)` for each draw that the list's batches make, in
    /// order, skipping those of pages without a texture.
    template <typename DrawFunction>
    void ForEachDraw(const DrawList& list, DrawFunction&& draw) const;
    /// Hands SDL the triangles of `indices` into `vertices`, and has it draw them at once.
    void Draw(const Texture& texture, std::span<const DrawList::Vertex> vertices, const void* indices,
              size_t indexCount, int indexSize);
    SDL_Texture* CreateTexture(int access, int width, int height);

    SDL_Renderer* _renderer;
    std::unique_ptr<Pacer> _pacer;
    /// `glFramebufferTexture2D`, when the driver has it.
    void (*_attach)(unsigned target, unsigned attachment, unsigned textarget, unsigned texture, int level) = nullptr;
    std::vector<Texture> _textures;
    /// The texture coordinates of a batch on a page whose texture is shorter than the page; kept between frames.
    std::vector<float> _stretched;
    /// The indices of the largest draw of quads alone yet, which serve every draw of as many quads or fewer: made once
    /// and only grown, where a list would write six of them for each quad in every frame. Of 16 bits, which SDL reads
    /// half as much of as of 32.
    mutable std::vector<uint16_t> _quadIndices;
};

} // namespace solvarin

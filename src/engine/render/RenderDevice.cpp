#include "engine/render/RenderDevice.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/Atlas.hpp"
#include "engine/render/DrawList.hpp"

#include <SDL_opengl.h>
#include <SDL_render.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

namespace solvarin {
namespace {

/// With premultiplied colours one blend mode serves for all: a colour whose alpha is zero is simply added.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

uint8_t Level(float channel) {
    return static_cast<uint8_t>(channel * 255 + 0.5f);
}

/// A driver that has not finished a frame in this time has failed, and waiting longer would only freeze the game.
constexpr GLuint64 LongestWaitNs = 1'000'000'000;

/// The fewest rows and columns that a shared page's texture starts with.
constexpr int FewestTexels = 256;

constexpr int BytesPerPixel = 4;

/// What a shared page's texture must hold of one side of the page: the texels in use from the page's edge, rounded up
/// so that the page's side is a power of two times that. Texture coordinates are then stretched by a power of two,
/// which changes no bit of where they sample.
int TexelsFor(int used, int side) {
    if (!std::has_single_bit(static_cast<unsigned>(side))) {
        return side;
    }
    int texels = FewestTexels;
    while (texels < used && texels < side) {
        texels *= 2;
    }
    return std::min(texels, side);
}

/// Of a quad's two triangles.
constexpr size_t IndicesPerQuad = 6;

/// A draw's corners have numbers of 16 bits.
static_assert(4 * RenderDevice::QuadsPerDraw <= size_t{std::numeric_limits<uint16_t>::max()} + 1);

/// The first `count` indices of the pattern of quads, which grows to hold them.
template <typename Index>
const Index* QuadIndices(std::vector<Index>& pattern, size_t count) {
    if (pattern.size() < count) {
        const size_t had = pattern.size() / IndicesPerQuad;
        pattern.resize(count);
        DrawList::WriteQuadIndices(static_cast<uint32_t>(had), static_cast<uint32_t>(count / IndicesPerQuad - had),
                                   &pattern[IndicesPerQuad * had]);
    }
    return pattern.data();
}

} // namespace

/// Keeps the driver at most one frame behind. A driver that shows frames on a screen paces itself at the swap, but one
/// that draws into memory, as a software rasteriser off the screen does, would queue frame upon frame with all their
/// vertices and pictures: hundreds of megabytes within seconds of a busy scene.
class RenderDevice::Pacer {
public:
    /// A context without fences, whose driver may still hand out their entry points, goes unpaced.
    Pacer() {
        if (SDL_GL_GetCurrentContext() && SDL_GL_ExtensionSupported("GL_ARB_sync")) {
            _fence = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
            _wait = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
            _delete = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
        }
    }

    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;

    /// Needs the renderer's context, as every call of the renderer leaves it current.
    ~Pacer() {
        if (_previous) {
            _delete(_previous);
        }
    }

    /// Waits for the frame before the one just sent.
    void FrameSent() {
        if (!_fence || !_wait || !_delete) {
            return;
        }
        if (_previous) {
            _wait(_previous, GL_SYNC_FLUSH_COMMANDS_BIT, LongestWaitNs);
            _delete(_previous);
        }
        _previous = _fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }

private:
    PFNGLFENCESYNCPROC _fence = nullptr;
    PFNGLCLIENTWAITSYNCPROC _wait = nullptr;
    PFNGLDELETESYNCPROC _delete = nullptr;
    GLsync _previous = nullptr;
};

RenderDevice::RenderDevice(SDL_Window* window)
    : _renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
    if (!_renderer) {
        throw std::runtime_error(fmt::format("Can't start OpenGL: {}", SDL_GetError()));
    }
    _pacer = std::make_unique<Pacer>();
    if (SDL_GL_GetCurrentContext()) {
        for (const char* name : {"glFramebufferTexture2D", "glFramebufferTexture2DEXT"}) {
            if (!_attach) {
                _attach = reinterpret_cast<decltype(_attach)>(SDL_GL_GetProcAddress(name));
            }
        }
    }
}

void RenderDevice::Discard(const Texture& texture) {
    if (texture.target && _attach) {
        SDL_Texture* target = SDL_GetRenderTarget(_renderer);
        if (SDL_SetRenderTarget(_renderer, texture.native) == 0) {
            _attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        }
        SDL_SetRenderTarget(_renderer, target);
    }
    SDL_DestroyTexture(texture.native);
}

RenderDevice::~RenderDevice() {
    _pacer.reset();
    SDL_DestroyRenderer(_renderer); // And its textures with it.
}

void RenderDevice::Present(const DrawList& list, Color background) {
    Rasterise(list, background);
    SDL_RenderPresent(_renderer);
    _pacer->FrameSent();
}

Pixels RenderDevice::Capture(const DrawList& list, Color background, int width, int height) {
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
        CreateTexture(SDL_TEXTUREACCESS_TARGET, width, height), SDL_DestroyTexture);
    SDL_SetRenderTarget(_renderer, target.get());
    Rasterise(list, background);

    Pixels pixels(width, height, {});
    const int result = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(), width * 4);
    SDL_SetRenderTarget(_renderer, nullptr);
    if (result != 0) {
        throw std::runtime_error(fmt::format("Can't read the frame back: {}", SDL_GetError()));
    }
    return pixels;
}

std::size_t RenderDevice::DrawCount(const DrawList& list) {
    std::size_t draws = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        draws += batch.quads ? (batch.vertexCount / 4 + QuadsPerDraw - 1) / QuadsPerDraw : 1;
    }
    return draws;
}

std::size_t RenderDevice::TextureBytes() const {
    std::size_t bytes = 0;
    for (const Texture& texture : _textures) {
        if (texture.native) {
            bytes += std::size_t{BytesPerPixel} * static_cast<std::size_t>(texture.columns) * texture.rows;
        }
    }
    return bytes;
}

void RenderDevice::Synchronise(Atlas& atlas) {
    const std::vector<Atlas::Page>& pages = atlas.Pages();
    _textures.resize(pages.size());
    std::vector<Resize> resizes;
    for (size_t index = 0; index < pages.size(); ++index) {
        const Atlas::Page& page = pages[index];
        Texture& texture = _textures[index];
        if (texture.generation != page.generation) {
            if (texture.native) {
                Discard(texture);
            }
            texture = {.generation = page.generation};
        }
        if (page.generation == 0) {
            continue;
        }
        const int columns = page.shared ? TexelsFor(page.ColumnsInUse(), page.width) : page.width;
        const int rows = page.shared ? TexelsFor(page.RowsInUse(), page.height) : page.height;
        if (!texture.native || columns > texture.columns || rows > texture.rows) {
            resizes.push_back({index, std::max(columns, texture.columns), std::max(rows, texture.rows)});
        }
    }

    // A new texture is cleared by the driver, and a grown one drawn into: the pictures are painted meanwhile.
    const auto grow = [&] {
        for (const Resize& resize : resizes) {
            Guarded("a texture's creation",
                    [&] { Grow(_textures[resize.page], pages[resize.page], resize.columns, resize.rows); });
        }
    };
    const auto upload = [this](const Atlas::Painted& painted) {
        Guarded("a picture's upload", [&] {
            if (painted.failure) {
                std::rethrow_exception(painted.failure);
            }
            const Pixels& pixels = painted.pixels;
            const SDL_Rect place{painted.upload.x, painted.upload.y, pixels.width, pixels.height};
            SDL_UpdateTexture(_textures[painted.upload.page].native, &place, pixels.data.data(), pixels.width * 4);
        });
    };
    if (resizes.empty()) {
        atlas.PaintUploads(upload);
    } else {
        atlas.PaintUploads(upload, grow);
    }
}

void RenderDevice::Grow(Texture& texture, const Atlas::Page& page, int columns, int rows) {
    // What a texture held is drawn into the taller one; a page of its own is only ever uploaded to.
    SDL_Texture* taller =
        CreateTexture(page.shared ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, columns, rows);
    const Texture before = texture;
    if (SDL_Texture* shorter = std::exchange(texture.native, taller)) {
        SDL_Texture* target = SDL_GetRenderTarget(_renderer);
        SDL_SetRenderTarget(_renderer, taller);
        SDL_SetTextureBlendMode(shorter, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(shorter, SDL_ScaleModeNearest);
        const SDL_Rect kept{0, 0, texture.columns, texture.rows};
        const int result = SDL_RenderCopy(_renderer, shorter, &kept, &kept);
        SDL_SetRenderTarget(_renderer, target);
        Discard(before);
        if (result != 0) {
            Log::Error("A page of pictures lost what it held as it grew: {}", SDL_GetError());
        }
    }
    texture.columns = columns;
    texture.rows = rows;
    texture.target = page.shared;
    texture.stretch = {static_cast<float>(page.width) / static_cast<float>(columns),
                       static_cast<float>(page.height) / static_cast<float>(rows)};
}

template <typename DrawFunction>
void RenderDevice::ForEachDraw(const DrawList& list, DrawFunction&& draw) const {
    for (const DrawList::Batch& batch : list.Batches()) {
        const Texture& texture = _textures[batch.page];
        if (!texture.native) {
            continue;
        }
        const std::span<const DrawList::Vertex> vertices =
            list.Vertices().subspan(batch.firstVertex, batch.vertexCount);
        if (!batch.quads) {
            draw(texture, vertices, &list.Indices()[batch.firstIndex], batch.indexCount, sizeof(uint32_t));
            continue;
        }
        // Each draw from its first quad's corners, so that every one of them takes the same indices.
        const size_t quads = batch.vertexCount / 4;
        for (size_t first = 0; first < quads; first += QuadsPerDraw) {
            const size_t count = std::min(QuadsPerDraw, quads - first);
            draw(texture, vertices.subspan(4 * first, 4 * count), QuadIndices(_quadIndices, IndicesPerQuad * count),
                 IndicesPerQuad * count, sizeof(uint16_t));
        }
    }
}

void RenderDevice::Rasterise(const DrawList& list, Color background) {
    Synchronise(list.GetAtlas());
    SDL_SetRenderDrawColor(_renderer, Level(background.r), Level(background.g), Level(background.b), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer);
    ForEachDraw(list,
                [this](const Texture& texture, std::span<const DrawList::Vertex> vertices, const void* indices,
                       size_t indexCount, int indexSize) { Draw(texture, vertices, indices, indexCount, indexSize); });
}

RenderDevice::Recording RenderDevice::Record(const DrawList& list, Color background) const {
    Recording recording;
    SDL_GetRendererOutputSize(_renderer, &recording.width, &recording.height);
    recording.background = uint32_t{Level(background.r)} | uint32_t{Level(background.g)} << 8 |
                           uint32_t{Level(background.b)} << 16 | uint32_t{SDL_ALPHA_OPAQUE} << 24;
    for (const Texture& texture : _textures) {
        recording.textures.push_back(texture.native ? Recording::Texture{texture.columns, texture.rows, texture.target}
                                                    : Recording::Texture{});
    }
    ForEachDraw(list, [&](const Texture& texture, std::span<const DrawList::Vertex> vertices, const void* indices,
                          size_t indexCount, int indexSize) {
        Recording::Draw& draw = recording.draws.emplace_back();
        draw.texture = static_cast<uint32_t>(&texture - _textures.data());
        for (DrawList::Vertex vertex : vertices) {
            vertex.u *= texture.stretch.x;
            vertex.v *= texture.stretch.y;
            draw.vertices.push_back(vertex);
        }
        for (size_t index = 0; index < indexCount; ++index) {
            draw.indices.push_back(indexSize == sizeof(uint16_t) ? static_cast<const uint16_t*>(indices)[index]
                                                                 : static_cast<const uint32_t*>(indices)[index]);
        }
    });
    return recording;
}

void RenderDevice::Draw(const Texture& texture, std::span<const DrawList::Vertex> vertices, const void* indices,
                        size_t indexCount, int indexSize) {
    constexpr int Stride = sizeof(DrawList::Vertex);
    const float* coordinates = &vertices.front().u;
    int coordinateStride = Stride;
    if (texture.stretch != Vec2{1, 1}) {
        _stretched.clear();
        for (const DrawList::Vertex& vertex : vertices) {
            _stretched.push_back(vertex.u * texture.stretch.x);
            _stretched.push_back(vertex.v * texture.stretch.y);
        }
        coordinates = _stretched.data();
        coordinateStride = 2 * sizeof(float);
    }
    const DrawList::Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(_renderer, texture.native, &first.x, Stride, reinterpret_cast<const SDL_Color*>(&first.color),
                          Stride, coordinates, coordinateStride, static_cast<int>(vertices.size()), indices,
                          static_cast<int>(indexCount), indexSize);
    SDL_RenderFlush(_renderer);
}

SDL_Texture* RenderDevice::CreateTexture(int access, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!texture) {
        throw std::runtime_error(fmt::format("Can't make a {}x{} texture: {}", width, height, SDL_GetError()));
    }
    SDL_SetTextureBlendMode(texture, PremultipliedBlend());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

} // namespace solvarin

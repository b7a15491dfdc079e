#include "bench/baseline/FrameFile.hpp"

#include <SDL.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

namespace {

using solvarin::bench::FrameFile;

/// As long as the crowd's client's frames.
constexpr Uint32 FrameMs = 20;
/// As many as the crowd's client shows.
constexpr int Frames = 500;
constexpr GLuint64 LongestWaitNs = 1'000'000'000;

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Texture* Make(SDL_Renderer* renderer, int access, int columns, int rows) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, columns, rows);
    if (!texture) {
        throw std::runtime_error(SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture, PremultipliedBlend());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

/// Every pixel uploaded, as the client uploads a picture of its own; a texture that the client draws into is drawn
/// into once as well, as it is when it grows.
SDL_Texture* Fill(SDL_Renderer* renderer, const FrameFile::Texture& size) {
    if (size.columns == 0) {
        return nullptr;
    }
    SDL_Texture* texture =
        Make(renderer, size.target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, size.columns, size.rows);
    constexpr int Band = 64;
    const std::vector<Uint32> band(static_cast<size_t>(size.columns) * Band, 0x80808080);
    for (int top = 0; top < size.rows; top += Band) {
        const SDL_Rect place{0, top, size.columns, std::min(Band, size.rows - top)};
        SDL_UpdateTexture(texture, &place, band.data(), size.columns * 4);
    }
    if (size.target) {
        SDL_Texture* shorter = Make(renderer, SDL_TEXTUREACCESS_STATIC, 256, 256);
        SDL_SetTextureBlendMode(shorter, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(shorter, SDL_ScaleModeNearest);
        SDL_SetRenderTarget(renderer, texture);
        const SDL_Rect kept{0, 0, 256, 256};
        SDL_RenderCopy(renderer, shorter, &kept, &kept);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_DestroyTexture(shorter);
    }
    return texture;
}

void DrawAgainAndAgain(const FrameFile& frame, bool isBrief) {
    SDL_Window* window =
        SDL_CreateWindow("", 0, 0, static_cast<int>(frame.width), static_cast<int>(frame.height), SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        throw std::runtime_error(SDL_GetError());
    }
    std::vector<SDL_Texture*> textures;
    for (const FrameFile::Texture& size : frame.textures) {
        textures.push_back(Fill(renderer, size));
    }

    // Paced as the client paces the driver: at most one frame behind.
    const auto fence = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
    const auto wait = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
    const auto forget = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
    const bool isPaced = SDL_GL_ExtensionSupported("GL_ARB_sync") && fence && wait && forget;
    GLsync previous = nullptr;

    const auto channel = [&](int shift) { return static_cast<Uint8>(frame.background >> shift); };
    for (int shown = 0; shown < (isBrief ? 3 : Frames); ++shown) {
        const Uint32 start = SDL_GetTicks();
        SDL_SetRenderDrawColor(renderer, channel(0), channel(8), channel(16), channel(24));
        SDL_RenderClear(renderer);
        for (const FrameFile::Draw& draw : frame.draws) {
            const FrameFile::Vertex& first = draw.vertices.front();
            constexpr int Stride = sizeof(FrameFile::Vertex);
            SDL_RenderGeometryRaw(renderer, textures[draw.texture], &first.x, Stride,
                                  reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.u, Stride,
                                  static_cast<int>(draw.vertices.size()), draw.indices.data(),
                                  static_cast<int>(draw.indices.size()), sizeof(uint32_t));
            SDL_RenderFlush(renderer);
        }
        SDL_RenderPresent(renderer);
        if (isPaced) {
            if (previous) {
                wait(previous, GL_SYNC_FLUSH_COMMANDS_BIT, LongestWaitNs);
                forget(previous);
            }
            previous = fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        }
        if (const Uint32 spent = SDL_GetTicks() - start; spent < FrameMs) {
            SDL_Delay(FrameMs - spent);
        }
    }
}

} // namespace

/// solvarin-draw-floor FRAME_FILE [--brief]
///
/// What the driver alone costs for the crowd's frames: draws a frame that the crowd's client recorded, from textures
/// of the same sizes, with the same draws, blend, pacing and window, as many times as the client shows frames, and
/// nothing else. It then says "drawn" and waits to be ended.
int main(int argc, char** argv) {
    const bool isBrief = argc == 3 && std::string_view(argv[2]) == "--brief";
    if (argc != 2 && !isBrief) {
        std::fprintf(stderr, "Usage: %s FRAME_FILE [--brief]\n", argv[0]);
        return EXIT_FAILURE;
    }
    // As the client's shown window has the library keep its heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    mallopt(M_ARENA_MAX, 1);
    SDL_Init(SDL_INIT_VIDEO);
    // Nor does the client's window have a depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    try {
        DrawAgainAndAgain(FrameFile::Read(argv[1]), isBrief);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The floor's frame was not drawn: %s\n", error.what());
        return EXIT_FAILURE;
    }
    std::puts("drawn");
    std::fflush(stdout);
    while (!SDL_QuitRequested()) {
        SDL_Delay(16);
    }
    SDL_Quit();
}

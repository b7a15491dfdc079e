#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Math.hpp"
#include "engine/render/Pixels.hpp"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace solvarin {

class Atlas;
class DrawList;

/// Rasterises draw lists with the graphics card, and keeps a texture for each page of their atlas.
class RenderDevice {
public:
    /// Throws when the window offers no accelerated drawing.
    explicit RenderDevice(SDL_Window* window);
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    ~RenderDevice();

    void Present(const DrawList& list, Color background);
    Pixels Capture(const DrawList& list, Color background, int width, int height);

private:
    class Pacer;

    struct Texture {
        SDL_Texture* native = nullptr;
        uint32_t generation = 0;
    };

    void Synchronise(Atlas& atlas);
    void Rasterise(const DrawList& list, Color background);
    SDL_Texture* CreateTexture(int access, int width, int height);

    SDL_Renderer* _renderer;
    std::unique_ptr<Pacer> _pacer;
    std::vector<Texture> _textures;
};

} // namespace solvarin

#include <dlfcn.h>

#include <cstdio>
#include <utility>

struct SDL_Renderer;

/// Preloaded into a program, this prints a line once its first frame is on the screen. So the program that is timed
/// is the very one that players run.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool isFirst = true;
    present(renderer);
    if (std::exchange(isFirst, false)) {
        std::puts("first frame");
        std::fflush(stdout);
    }
}

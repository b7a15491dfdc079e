#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

struct SDL_Renderer;

/// Preloaded into a program, this prints a line once its first frame is on the screen. So the program that is timed
/// is the very one that players run. With `FIRST_FRAME_PROBE_EXIT` set, the program then ends at once, so that a
/// profile of it holds its start and nothing else.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool isFirst = true;
    present(renderer);
    if (std::exchange(isFirst, false)) {
        std::puts("first frame");
        std::fflush(stdout);
        if (std::getenv("FIRST_FRAME_PROBE_EXIT")) {
            _exit(EXIT_SUCCESS);
        }
    }
}

// The floor: a bare SDL2 program that draws the visible picture of a busy match frame (written
// by bench_match_draw --floor) the fastest way SDL's renderer allows: every picture scaled once
// to its on-screen size in the window's byte order, the opaque felt copied without blending,
// nothing drawn that will be covered, then each frame only 1:1 copies.
//     bench_floor LIST FRAMES
// Prints the CPU and wall time of drawing and presenting a frame, like bench_match_draw.
#include <SDL.h>
#include <SDL_image.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Counts the calling thread alone, so only the difference of two readings on the same thread means
// anything.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One drawing step, kept in list order. The texture is borrowed from the map of scaled pictures
// and may be shared by several items; colour matters only to a fill, flip and alpha only to a
// picture.
struct Item {
    SDL_Texture* texture = nullptr; // nullptr: a fill
    SDL_Rect dst{};
    bool flip = false;
    Uint8 alpha = 255;
    SDL_Color colour{};
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_floor LIST FRAMES\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::string word;
    int width = 0;
    int height = 0;
    in >> word >> width >> height;
    if (word != "window" || SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_floor: %s: not a frame list (%s)\n", argv[1], SDL_GetError());
        return 2;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer's picture goes to the window as the game sends it, through X's
    // shared memory. Left to itself SDL may send it through a GL texture instead (Mesa's
    // llvmpipe under Xvfb), which uploads the whole window every frame: twice the floor's time
    // at 1440 x 3200 whenever bench/run's environment was not set.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bench_floor: %s\n", SDL_GetError());
        return 2;
    }
    const Uint32 format = SDL_GetWindowPixelFormat(window);
    std::map<std::string, SDL_Surface*> pictures;
    std::map<std::string, SDL_Texture*> scaled;
    std::vector<Item> items;
    const std::string root = ZARVO_ASSET_DIR;
    while (in >> word) {
        Item item;
        if (word == "fill") {
            int r, g, b;
            in >> item.dst.x >> item.dst.y >> item.dst.w >> item.dst.h >> r >> g >> b;
            item.colour = {Uint8(r), Uint8(g), Uint8(b), 255};
            items.push_back(item);
            continue;
        }
        std::string path;
        int flip, opaque, alpha;
        in >> path >> item.dst.x >> item.dst.y >> item.dst.w >> item.dst.h >> flip >> opaque >>
            alpha;
        item.flip = flip != 0;
        item.alpha = Uint8(alpha);
        SDL_Surface*& picture = pictures[path];
        if (!picture) {
            SDL_Surface* loaded = IMG_Load((root + "/" + path).c_str());
            if (!loaded) {
                std::fprintf(stderr, "bench_floor: %s\n", IMG_GetError());
                return 2;
            }
            picture = SDL_ConvertSurfaceFormat(
                loaded, opaque ? format : Uint32{SDL_PIXELFORMAT_ARGB8888}, 0);
            SDL_FreeSurface(loaded);
        }
        const std::string key =
            path + " " + std::to_string(item.dst.w) + "x" + std::to_string(item.dst.h);
        SDL_Texture*& texture = scaled[key];
        if (!texture) {
            SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, item.dst.w, item.dst.h, 32,
                                                                picture->format->format);
            SDL_SoftStretchLinear(picture, nullptr, sized, nullptr);
            texture = SDL_CreateTextureFromSurface(renderer, sized);
            SDL_FreeSurface(sized);
            SDL_SetTextureBlendMode(texture, opaque && alpha == 255 ? SDL_BLENDMODE_NONE
                                                                    : SDL_BLENDMODE_BLEND);
        }
        item.texture = texture;
        items.push_back(item);
    }
    std::vector<double> cpu;
    std::vector<double> wall;
    const int frames = std::atoi(argv[2]);
    for (int f = 0; f < frames; ++f) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        const double cpu0 = threadCpuMs();
        const auto wall0 = std::chrono::steady_clock::now();
        for (const Item& item : items) {
            if (!item.texture) {
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, item.colour.r, item.colour.g, item.colour.b, 255);
                SDL_RenderFillRect(renderer, &item.dst);
            } else if (item.flip) {
                SDL_SetTextureAlphaMod(item.texture, item.alpha);
                SDL_RenderCopyEx(renderer, item.texture, nullptr, &item.dst, 0, nullptr,
                                 SDL_FLIP_HORIZONTAL);
            } else {
                SDL_SetTextureAlphaMod(item.texture, item.alpha);
                SDL_RenderCopy(renderer, item.texture, nullptr, &item.dst);
            }
        }
        SDL_RenderPresent(renderer);
        cpu.push_back(threadCpuMs() - cpu0);
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0)
                .count());
    }
    std::sort(cpu.begin(), cpu.end());
    std::sort(wall.begin(), wall.end());
    std::printf("items %zu\ndraw_cpu_ms_median %.3f\ndraw_cpu_ms_max %.3f\ndraw_wall_ms_max %.3f\n",
                items.size(), cpu[cpu.size() / 2], cpu.back(), wall.back());
    SDL_Quit();
    return 0;
}

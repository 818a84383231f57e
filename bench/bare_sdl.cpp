// The yardstick: what a bare SDL2 program costs when it loads one PNG and draws the
// benchmark's 60 turning cards with SDL_RenderGeometry at 60 frames a second.
//     bench_bare_sdl PICTURE SECONDS [diagonal]
// Prints the same timing lines as `zarvo --timing`. With `diagonal` each card's two triangles
// are split along the other diagonal, as the engine splits them, which SDL's software
// renderer copies as a rectangle when the card is upright.
#include "CardMotion.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char* argv[]) {
    if (argc != 3 && !(argc == 4 && std::strcmp(argv[3], "diagonal") == 0)) {
        std::fprintf(stderr, "usage: bench_bare_sdl PICTURE SECONDS [diagonal]\n");
        return 2;
    }
    const double seconds = std::atof(argv[2]);
    using Clock = std::chrono::steady_clock;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_bare_sdl: %s\n", SDL_GetError());
        return 2;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(bench::kScreenW), static_cast<int>(bench::kScreenH), 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture = renderer ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
    if (!texture) {
        std::fprintf(stderr, "bench_bare_sdl: %s\n", SDL_GetError());
        return 2;
    }
    const auto start = Clock::now();
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    auto due = start;
    long frames = 0;
    const int firstSplit[6] = {0, 1, 2, 0, 2, 3};
    const int otherSplit[6] = {0, 1, 3, 1, 2, 3};
    const int* indices = argc == 4 ? otherSplit : firstSplit;
    for (bool running = true; running;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            running = running && e.type != SDL_QUIT;
        }
        const double t = std::chrono::duration<double>(Clock::now() - start).count();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < bench::kCards; ++i) {
            const bench::CardPose p = bench::cardPose(i, t);
            const float hw = bench::kCardW * 0.5f * std::cos(p.degreesY * 3.14159265f / 180.0f);
            const float hh = bench::kCardH * 0.5f;
            const SDL_Color white{255, 255, 255, 255};
            const SDL_Vertex v[4] = {{{p.x - hw, p.y + hh}, white, {0, 1}},
                                     {{p.x + hw, p.y + hh}, white, {1, 1}},
                                     {{p.x + hw, p.y - hh}, white, {1, 0}},
                                     {{p.x - hw, p.y - hh}, white, {0, 0}}};
            SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
        }
        SDL_RenderPresent(renderer);
        if (++frames == 1) {
            std::fprintf(
                stderr, "zarvo: first frame presented at %lld ns\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                           Clock::now().time_since_epoch())
                                           .count()));
        }
        if (t >= seconds) {
            break;
        }
        due += period;
        std::this_thread::sleep_until(due);
    }
    std::fprintf(stderr, "zarvo: %ld frames, %ld drawn\n", frames, frames);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

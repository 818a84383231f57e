// What drawing a busy single-player match costs through the game's painter, frame by frame: a
// bot plays the computer at a fixed step of 1/60 s, and every frame is drawn and presented in a
// window (run it with SDL's software renderer to measure that). Prints the CPU and wall time of
// drawing and presenting each frame, the SDL drawing calls the painter made per frame beside the
// items it drew, and, with --floor, writes what the busy frame at 10 s shows
// for bench_floor to draw the fastest way SDL allows.
//     bench_match_draw WIDTHxHEIGHT FRAMES [--floor FILE]
#include "ads/LocalAds.hpp"
#include "engine/Engine.hpp"
#include "engine/RenderList.hpp"
#include "scenes/Scenes.hpp"
#include "sdl/FramePainter.hpp"
#include "sdl/Runtime.hpp"
#include "sdl/SdlAssets.hpp"
#include "sdl/SdlAudio.hpp"
#include "sdl/SdlGame.hpp"
#include "sdl/SpriteTexture.hpp"
#include "sdl/TextPainter.hpp"
#include "sdl/Video.hpp"
#include "sim/Simulation.hpp"

#include <SDL.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBusyFrame = 600; // 10 s in: the countdown is over and both sides play
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The visible picture of a frame for bench_floor: each sprite's picture, where it lands in
// pixels and how; a sprite that a later one of the same place and size covers is left out (the
// cards deep in a stack), as is text. Turned sprites are drawn upright in their box.
void writeFloor(const platform::RenderList& list, platform::Screen screen, const char* file) {
    struct Placed {
        std::string picture;
        int x, y, w, h;
        bool flip, opaque;
        int alpha;
    };
    std::vector<Placed> placed;
    const float ppu = screen.height / (2.0f * list.view.orthographicSize);
    for (const auto& q : list.world) {
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const auto& c : q.corners) {
            const float x = screen.width * 0.5f + (c.x - list.view.centre.x) * ppu;
            const float y = screen.height * 0.5f - (c.y - list.view.centre.y) * ppu;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        const auto* texture =
            reinterpret_cast<const platform::sdl::SpriteTexture*>(q.sprite->texture);
        const bool mirrored = (q.corners[1].x < q.corners[0].x) != q.flipX;
        placed.push_back({q.sprite->name, int(x0), int(y0), int(x1 - x0), int(y1 - y0), mirrored,
                          texture->opaque, int(std::lround(q.color.a * 255))});
    }
    std::ofstream out(file);
    out << "window " << screen.width << " " << screen.height << "\n";
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        const bool covered =
            std::any_of(placed.begin() + i + 1, placed.end(), [&](const Placed& o) {
                return o.x == p.x && o.y == p.y && o.w == p.w && o.h == p.h;
            });
        if (!covered && p.w > 0 && p.h > 0) {
            out << "picture " << p.picture << " " << p.x << " " << p.y << " " << p.w << " " << p.h
                << " " << p.flip << " " << p.opaque << " " << p.alpha << "\n";
        }
    }
    // The overlays (the banner strip): their plain rectangles, in screen pixels already.
    for (const auto& q : list.overlay.images) {
        if (q.sprite) {
            continue;
        }
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const auto& c : q.corners) {
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y),
            y1 = std::max(y1, c.y);
        }
        const auto level = [](float v) { return int(std::lround(v * 255)); };
        out << "fill " << int(x0) << " " << int(y0) << " " << int(x1 - x0) << " " << int(y1 - y0)
            << " " << level(q.color.r) << " " << level(q.color.g) << " " << level(q.color.b)
            << "\n";
    }
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[std::min(v.size() - 1, static_cast<std::size_t>(p * v.size()))];
}

} // namespace

int main(int argc, char* argv[]) {
    int width = 0;
    int height = 0;
    if ((argc != 3 && argc != 5) || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 ||
        (argc == 5 && std::string(argv[3]) != "--floor")) {
        std::fprintf(stderr, "usage: bench_match_draw WIDTHxHEIGHT FRAMES [--floor FILE]\n");
        return 2;
    }
    const int frames = std::atoi(argv[2]);
    try {
        platform::sdl::Runtime runtime(false);
        platform::sdl::Video video({{width, height}, false, false});
        platform::sdl::SdlAssets assets(video.renderer(), ZARVO_ASSET_DIR);
        platform::sdl::TextPainter text(video.renderer(), platform::sdl::SdlGame::kFontPath, [&] {
            return assets.open(platform::sdl::SdlGame::kFontPath);
        });
        platform::sdl::FramePainter painter(video.renderer(), text, video.screen());
        platform::sdl::SdlAudio audio;
        platform::EngineConfig config;
        config.screen = video.screen();
        config.dataDir = std::filesystem::temp_directory_path() / "zarvo-bench-match-draw";
        std::filesystem::create_directories(config.dataDir);
        platform::LocalAds ads;
        platform::Engine engine(config, assets, audio, ads);
        zarvo::registerScenes(engine);
        zarvo::sim::Simulation sim(engine, 1000, 2024u);
        sim.begin();
        std::vector<double> cpu;
        std::vector<double> wall;
        std::vector<double> calls;
        std::vector<double> drawn;
        for (int i = 0; i < kBusyFrame + frames; ++i) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            engine.frame(1.0 / 60.0);
            sim.afterFrame();
            assets.finishLoading();
            const platform::RenderList list = platform::buildRenderList(engine);
            if (i == kBusyFrame && argc == 5) {
                writeFloor(list, video.screen(), argv[4]);
            }
            const double cpu0 = threadCpuMs();
            const auto wall0 = std::chrono::steady_clock::now();
            painter.draw(list);
            video.present();
            if (i >= kBusyFrame) {
                cpu.push_back(threadCpuMs() - cpu0);
                const auto& tally = painter.lastFrame();
                calls.push_back(tally.calls);
                drawn.push_back(tally.items - tally.hidden);
                wall.push_back(std::chrono::duration<double, std::milli>(
                                   std::chrono::steady_clock::now() - wall0)
                                   .count());
            }
        }
        const long over =
            std::count_if(wall.begin(), wall.end(), [](double ms) { return ms > kFrameBudgetMs; });
        std::printf("draw_cpu_ms_median %.3f\ndraw_cpu_ms_p99 %.3f\ndraw_cpu_ms_max %.3f\n"
                    "draw_wall_ms_max %.3f\nframes %zu\nframes_over_16_7_ms %ld\n",
                    percentile(cpu, 0.5), percentile(cpu, 0.99), percentile(cpu, 1.0),
                    percentile(wall, 1.0), wall.size(), over);
        std::printf("strategy %s\ndraw_calls_median %.0f\ndraw_calls_max %.0f\n"
                    "items_drawn_median %.0f\n",
                    painter.strategy() == platform::sdl::FramePainter::Strategy::Cut ? "cut"
                                                                                     : "whole",
                    percentile(calls, 0.5), percentile(calls, 1.0), percentile(drawn, 0.5));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_match_draw: %s\n", e.what());
        return 1;
    }
    return 0;
}

// The game decodes its pictures with libpng's simplified API instead of SDL_image (which lets
// libpng print to stderr). Both decode every shipped picture from memory here, side by side in
// one run, so the ratio of the two shows what the change costs at start-up.
#include "sdl/PngDecoder.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::vector<std::string>& shippedPictures() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> all;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(ZARVO_ASSET_DIR "/images")) {
            if (entry.path().extension() == ".png") {
                std::ifstream in(entry.path(), std::ios::binary);
                all.emplace_back(std::istreambuf_iterator<char>(in),
                                 std::istreambuf_iterator<char>());
            }
        }
        return all;
    }();
    return files;
}

void BM_DecodeWithLibpngSimplified(benchmark::State& state) {
    std::string error;
    for (auto _ : state) {
        for (const std::string& bytes : shippedPictures()) {
            SDL_Surface* s = platform::sdl::decodePng(bytes, 4096, error);
            benchmark::DoNotOptimize(s);
            SDL_FreeSurface(s);
        }
    }
    state.counters["pictures"] = static_cast<double>(shippedPictures().size());
}

void BM_DecodeWithSdlImage(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& bytes : shippedPictures()) {
            SDL_Surface* s =
                IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
            benchmark::DoNotOptimize(s);
            SDL_FreeSurface(s);
        }
    }
}

BENCHMARK(BM_DecodeWithSdlImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeWithLibpngSimplified)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// The web yardstick: a bare SDL2 page that loads the game's pictures and draws a busy table
// with them (the table, 52 cards sliding and turning, their shadows) on every display frame.
// Prints the same first-frame line as the game's ?timing, and counts its frames.
#include <SDL.h>
#include <SDL_image.h>

#include <emscripten.h>
#include <emscripten/html5.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Keeps the renderer, the textures and the frame count in one global that main fills and frame
// then draws from. The renderer must exist before load is called, and the pictures are loaded
// before the main loop is set, so the first-frame time includes loading them all. The global
// outlives main, which returns while the browser goes on calling frame. bare_frames lets the
// page's script read the count.
struct Page {
    SDL_Renderer* renderer = nullptr;
    int width = 0;
    int height = 0;
    SDL_Texture* table = nullptr;
    SDL_Texture* shadow = nullptr;
    std::vector<SDL_Texture*> faces;
    long frames = 0;
};

Page page;

void frame() {
    SDL_Event e;
    // The events are drained and dropped, so the queue can't fill up.
    while (SDL_PollEvent(&e)) {
    }
    // Seconds from the clock, not a frame count, so the cards move at the same speed at any
    // display rate.
    const double t = emscripten_get_now() / 1000.0;
    SDL_RenderCopy(page.renderer, page.table, nullptr, nullptr);
    const float cardW = page.width / 6.0f;
    const float cardH = cardW * 1.4f;
    for (std::size_t i = 0; i < page.faces.size(); ++i) {
        const float phase = static_cast<float>(t * 1.3 + i * 0.7);
        // The factor runs from 0.1 to 0.9 of the free width, which keeps cards on screen: at 1080
        // pixels a card is 180 wide and x runs from 90 to 810.
        const float x = (0.5f + 0.4f * std::sin(phase)) * (page.width - cardW);
        const float y = (0.5f + 0.45f * std::cos(phase * 0.8f)) * (page.height - cardH);
        // The turn is only a change of width: at phase pi the cosine is 0 and the card is 1 pixel
        // wide, seen edge on. The added pixel keeps the width above zero.
        const SDL_FRect box{x, y, cardW * std::fabs(std::cos(phase * 0.5f)) + 1.0f, cardH};
        const SDL_FRect under{box.x + 4.0f, box.y + 6.0f, box.w, box.h};
        // Each shadow is drawn just before its own card, so it also falls on the cards drawn
        // earlier.
        SDL_RenderCopyF(page.renderer, page.shadow, nullptr, &under);
        SDL_RenderCopyExF(page.renderer, page.faces[i], nullptr, &box, 0.0, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(page.renderer);
    // Counted after the present, so the time printed includes it; the line is printed once.
    if (++page.frames == 1) {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
        std::fprintf(stderr, "zarvo: first frame presented at %lld ns\n",
                     static_cast<long long>(ns.count()));
    }
}

SDL_Texture* load(const std::string& file) {
    SDL_Texture* texture = IMG_LoadTexture(page.renderer, file.c_str());
    if (!texture) {
        std::fprintf(stderr, "bare page: %s: %s\n", file.c_str(), IMG_GetError());
    }
    return texture;
}

} // namespace

// C linkage keeps the name plain, and KEEPALIVE stops the linker from dropping a function that no
// C++ code calls.
extern "C" EMSCRIPTEN_KEEPALIVE long bare_frames() {
    return page.frames;
}

int main() {
    double cssW = 0.0;
    double cssH = 0.0;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    // SDL reads this hint when a texture is created, so it must be set before the first load.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", 0, 0, static_cast<int>(cssW), static_cast<int>(cssH),
                         SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    page.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // The window was sized in CSS pixels, but with high DPI allowed the output can be larger: 400
    // CSS pixels at a ratio of 2 give 800. Drawing uses the output size.
    SDL_GetRendererOutputSize(page.renderer, &page.width, &page.height);
    SDL_SetRenderDrawBlendMode(page.renderer, SDL_BLENDMODE_BLEND);
    // Every picture the game has, as the game loads them at start.
    for (const auto& entry : std::filesystem::recursive_directory_iterator("/assets/images")) {
        const std::string file = entry.path().string();
        if (entry.path().extension() != ".png") {
            continue;
        }
        // Pictures that match no name below are loaded but not drawn; their cost still counts
        // towards the first frame.
        SDL_Texture* texture = load(file);
        if (file.find("/cards/card_") != std::string::npos) {
            page.faces.push_back(texture);
        } else if (file.ends_with("/table.png")) {
            page.table = texture;
        } else if (file.ends_with("/shadow.png")) {
            page.shadow = texture;
        }
    }
    // A rate of 0 ties frame to the browser's animation frames, and false lets main return instead
    // of holding it here.
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}

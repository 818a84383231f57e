// Draws bench/run's figures as bar charts, one panel a figure and one bar a program, with the
// goal as a line, and writes them as PNG for docs/performance.md.
//     bench_plot FIGURES OUT.png
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Loads the figures into one map and walks kPanels by kPrograms over it, so these two tables
// decide which figures are looked up and in what order they are drawn. The image height is worked
// out from the table sizes before anything is drawn. In each panel the scale is settled first,
// then the goal line is drawn, then the bars, all through one Canvas over a surface in memory. Bad
// arguments, missing figures and a failed write all end with exit code 2.
constexpr int kWidth = 900;
constexpr int kLabelW = 190; // room for the programs' names left of the bars
constexpr int kBarH = 26;
constexpr int kTitleH = 34;
constexpr int kGap = 18;

// The key is the part before the dot in the figures file. "sol" is also looked up by main for the
// relative goals, so that key must stay in step with it.
struct Program {
    const char* key;
    const char* name;
    SDL_Color colour;
};
const Program kPrograms[] = {{"bare", "bare SDL2", {150, 150, 150, 255}},
                             {"game", "Zarvo", {32, 128, 144, 255}},
                             {"sol", "aisleriot", {70, 130, 60, 255}},
                             {"kpat", "kpat", {60, 90, 170, 255}}};
constexpr int kRows = static_cast<int>(std::size(kPrograms));

struct Panel {
    const char* title;
    const char* figure; // bench/run's name after "PROGRAM."
    const char* unit;
    const char* goalName;
    double goal;         // < 0: the goal is a third of aisleriot's figure
    const char* missing; // why a program has no such figure
};
const Panel kPanels[] = {{"Process start to first frame on screen", "screen_first_frame_ms", "ms",
                          "1/3 of aisleriot", -1.0, "not measured"},
                         {"Resident memory after 3 s (the process alone)", "rss_mib", "MiB",
                          "1/3 of aisleriot", -1.0, "not measured"},
                         {"CPU on a still screen, % of one core", "still_cpu_percent", "%",
                          "0.05 %", 0.05, "none: its cards never stand still"},
                         {"Wake-ups per second on a still screen", "still_wakeups_per_second", "/s",
                          "1 a second", 1.0, "none: its cards never stand still"}};

std::map<std::string, double> readFigures(const char* path) {
    std::map<std::string, double> figures;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        char name[128];
        double value = 0.0;
        // A line counts only if both a name and a number convert, so headings and blank lines drop
        // out. The width 127 leaves room for the terminator in name. A repeated name keeps its
        // last value.
        if (std::sscanf(line.c_str(), "%127s %lf", name, &value) == 2) {
            figures[name] = value;
        }
    }
    return figures;
}

// Borrows the surface and the font: main creates both, frees both, and must keep them alive while
// it draws.
class Canvas {
public:
    Canvas(SDL_Surface* s, TTF_Font* font) : s_(s), font_(font) {}
    void box(int x, int y, int w, int h, SDL_Color c) {
        const SDL_Rect r{x, y, w, h};
        SDL_FillRect(s_, &r, SDL_MapRGB(s_->format, c.r, c.g, c.b));
    }
    void text(const std::string& t, int x, int y, SDL_Color c) {
        SDL_Surface* line = TTF_RenderUTF8_Blended(font_, t.c_str(), c);
        // Rendering gives null on failure, for example for an empty string; that text is then left
        // out and the chart goes on.
        if (line) {
            SDL_Rect at{x, y, 0, 0};
            SDL_BlitSurface(line, nullptr, s_, &at);
            SDL_FreeSurface(line);
        }
    }

private:
    SDL_Surface* s_;
    TTF_Font* font_;
};

std::string number(double v) {
    char buffer[32];
    // Small figures keep two decimals so that 0.05 does not shrink to 0.1; 123.46 becomes "123.5".
    std::snprintf(buffer, sizeof buffer, v < 10 ? "%.2f" : "%.1f", v);
    return buffer;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_plot FIGURES OUT.png\n");
        return 2;
    }
    const std::map<std::string, double> figures = readFigures(argv[1]);
    // An unreadable file also gives an empty map and stops here, before SDL starts. SDL_Init(0)
    // starts no subsystem, so no display is needed.
    if (figures.empty() || SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bench_plot: no figures in %s, or no SDL_ttf\n", argv[1]);
        return 2;
    }
    TTF_Font* font = TTF_OpenFont(ZARVO_ASSET_DIR "/fonts/DejaVuSans-Bold.ttf", 14);
    // With four programs and four panels: 34 + 4 * 32 + 18 = 180 pixels a panel, and 4 * 180 + 18
    // = 738 for the image.
    const int panelH = kTitleH + kRows * (kBarH + 6) + kGap;
    const int height = static_cast<int>(std::size(kPanels)) * panelH + kGap;
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!font || !image) {
        std::fprintf(stderr, "bench_plot: %s\n", SDL_GetError());
        return 2;
    }
    Canvas canvas(image, font);
    const SDL_Color ink{30, 30, 30, 255};
    const SDL_Color goalInk{200, 40, 40, 255};
    canvas.box(0, 0, kWidth, height, {255, 255, 255, 255});
    int y = kGap;
    for (const Panel& panel : kPanels) {
        const auto value = [&](const char* program) {
            // Joins key and figure, as in "game.rss_mib". A figure that is not in the file becomes
            // -1, which can't win the maximum below and makes the bar loop print the panel's
            // reason instead.
            const auto it = figures.find(std::string(program) + "." + panel.figure);
            return it == figures.end() ? -1.0 : it->second;
        };
        const double goal = panel.goal >= 0 ? panel.goal : value("sol") / 3.0;
        // Starting from the goal keeps its line inside the bar area when every program beats it:
        // with a goal of 1.0 and a best bar of 0.5, the line stands at x = 790 and the bar is 300
        // pixels long.
        double largest = goal;
        for (const Program& p : kPrograms) {
            largest = std::max(largest, value(p.key));
        }
        canvas.text(panel.title, 12, y, ink);
        const int barsTop = y + kTitleH;
        const int barsW = kWidth - kLabelW - 110;
        // barsW is 600. If aisleriot takes 300 ms and is the largest, the goal is 100 and the line
        // stands at 190 + 200 = 390.
        const int goalX = kLabelW + static_cast<int>(barsW * goal / largest);
        canvas.box(goalX, barsTop - 6, 2, kRows * (kBarH + 6) + 6, goalInk);
        canvas.text("goal: " + std::string(panel.goalName), std::min(goalX + 6, kWidth - 200),
                    barsTop - 20, goalInk);
        // The bars and their figures go over the goal line.
        int row = barsTop;
        for (const Program& p : kPrograms) {
            const double v = value(p.key);
            canvas.text(p.name, 12, row + 4, ink);
            if (v >= 0) {
                // At least one pixel, so that a tiny measured figure still shows: 0.05 against a
                // largest of 40 would round down to nothing.
                const int w = std::max(1, static_cast<int>(barsW * v / largest));
                canvas.box(kLabelW, row, w, kBarH, p.colour);
                canvas.text(number(v) + " " + panel.unit, kLabelW + w + 8, row + 4, ink);
            } else {
                canvas.text(panel.missing, kLabelW, row + 4, ink);
            }
            row += kBarH + 6;
        }
        y += panelH;
    }
    // The result is kept until the clean-up is done, so both outcomes release everything. The font
    // must be closed before TTF_Quit.
    const bool saved = IMG_SavePNG(image, argv[2]) == 0;
    SDL_FreeSurface(image);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    if (!saved) {
        std::fprintf(stderr, "bench_plot: cannot write %s\n", argv[2]);
        return 2;
    }
    return 0;
}

// The game's screens drawn offscreen, frame by frame at a fixed step, compared with the committed
// pictures of tests/fixtures/screens/ (drawn by the painter as it was before the rectangle path,
// the on-screen-size textures and the hidden-card culling). Any change to how a frame is put on
// the renderer must keep these pictures.
//
// Both of the painter's strategies must keep them: each screen is drawn on SDL's software
// renderer offscreen with its strategy (Cut), and (ScreensOnGl) on Mesa's OpenGL in an X server
// of the test's own with both, where the machine has Xvfb and ZARVO_SCREENS_GL is set (the ctest
// entry screens_on_gl).
//
// To draw the pictures again (after a deliberate change of the look):
//     ZARVO_WRITE_SCREENS=tests/fixtures/screens build/dev/tests/test_platform_sdl
//     --gtest_filter='Screens*'
#include "QuietOnlineEntry.hpp"
#include "ads/LocalAds.hpp"
#include "app/XServer.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/RenderList.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "scenes/OnlineEntry.hpp"
#include "scenes/Scenes.hpp"
#include "sdl/FramePainter.hpp"
#include "sdl/Runtime.hpp"
#include "sdl/SdlAssets.hpp"
#include "sdl/SdlAudio.hpp"
#include "sdl/SdlGame.hpp"
#include "sdl/TextPainter.hpp"
#include "sdl/Video.hpp"
#include "sim/Simulation.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::sdl::FramePainter;
using platform::sdl::Picture;

// How far a pixel may stray: a channel by a few levels anywhere (blenders round differently),
// and by more along edges only: a card that was turned and is now drawn upright on SDL's
// rectangle path lands up to a pixel away and is filtered where it was sampled. Edges make thin
// lines of strays; a card drawn where none was, or missed, makes a solid patch of them.
constexpr int kLevels = 6;
constexpr double kStrayShare = 0.015;
constexpr double kMeanLevels = 0.75;
constexpr int kPatch = 16;               // pixels on a side
constexpr double kPatchStrayShare = 0.5; // strays in any one patch at most

struct Screen {
    const char* name;
    int width, height;
    // The scene loaded by itself, or a simulated match that starts it.
    const char* scene;
    std::optional<zarvo::sim::Mode> bots;
    int frames;               // frames of 1/60 s before the picture is taken
    bool untilResult = false; // count the frames from the result screen on
    bool adDue = false;       // the full-screen ad follows this match
    // Pressed in turn once the frames have run, each followed by half a second: objects of the
    // scene by name (a button of the canvas or a tap area).
    std::vector<const char*> presses = {};
    // The player's record before the run (statistics.json).
    const char* statistics = "{}";
    // The opponent level chosen in the settings (0: none, Normal).
    int level = 0;
    const char* caption = nullptr; // count the frames from when the table says this
    // More settings before the run, as "key": value entries of settings.json.
    const char* settings = nullptr;
    // The picture turned half round: the table as the far seat of a table for two sees it.
    bool turned = false;
    // The game knows a relay (none answers): the menu has its "Online" button.
    bool online = false;
    // Started in a window of this size (zero: the picture's) and turned to the picture's size
    // kTurnAfter frames in, mid-match.
    platform::Screen startedAt{0, 0};
};

constexpr int kTurnAfter = 300;

// A record at Relaxed that the next win betters in both ways: a slow fastest win and a streak
// of one.
constexpr const char* kBeatableRecord =
    R"({"level1.played": 1, "level1.won": 1, "level1.streak": 1, "level1.bestStreak": 1,
        "level1.fastestWinMs": 900000})";
constexpr const char* kSomeRecord =
    R"({"level1.played": 12, "level1.won": 10, "level1.lost": 2, "level1.streak": 4,
        "level1.bestStreak": 6, "level1.fastestWinMs": 41200, "level1.cardsPlayed": 231,
        "level3.played": 7, "level3.won": 3, "level3.lost": 4, "level3.bestStreak": 2,
        "level3.fastestWinMs": 38900, "level3.cardsPlayed": 118,
        "twoPlayers.matches": 5, "twoPlayers.bottomWins": 3, "twoPlayers.topWins": 2,
        "twoPlayers.fastestWinMs": 52000})";

const Screen kScreens[] = {
    {"menu", 540, 960, zarvo::kMainMenu, std::nullopt, 200},
    {"single_countdown", 540, 960, zarvo::kSinglePlayer, std::nullopt, 100},
    {"single_match", 540, 960, nullptr, zarvo::sim::Mode::Single, 900},
    {"single_match_720", 720, 1280, nullptr, zarvo::sim::Mode::Single, 900},
    {"multi_match", 540, 960, nullptr, zarvo::sim::Mode::Multi, 840},
    {"result", 540, 960, nullptr, zarvo::sim::Mode::Single, 150, true},
    {"result_ad", 540, 960, nullptr, zarvo::sim::Mode::Single, 150, true, true},
    {"result_badge",
     540,
     960,
     nullptr,
     zarvo::sim::Mode::Single,
     150,
     true,
     false,
     {},
     kBeatableRecord,
     1},
    {"result_badge_921",
     540,
     1260,
     nullptr,
     zarvo::sim::Mode::Single,
     150,
     true,
     false,
     {},
     kBeatableRecord,
     1},
    {"single_countdown_921", 540, 1260, zarvo::kSinglePlayer, std::nullopt, 100},
    {"settings", 540, 960, zarvo::kMainMenu, std::nullopt, 200, false, false, {"MenuButton"}},
    {"settings_921",
     540,
     1260,
     zarvo::kMainMenu,
     std::nullopt,
     200,
     false,
     false,
     {"MenuButton", "LevelHigher"}},
    {"statistics",
     540,
     960,
     zarvo::kMainMenu,
     std::nullopt,
     200,
     false,
     false,
     {"StatisticsButton"},
     kSomeRecord},
    {"statistics_921",
     540,
     1260,
     zarvo::kMainMenu,
     std::nullopt,
     200,
     false,
     false,
     {"StatisticsButton"},
     kSomeRecord},
    {"how_to_play", 540, 960, zarvo::kMainMenu, std::nullopt, 200, false, false, {"HelpButton"}},
    {"how_to_play_921",
     540,
     1260,
     zarvo::kMainMenu,
     std::nullopt,
     200,
     false,
     false,
     {"HelpButton"}},
    {"menu_9x20", 540, 1200, zarvo::kMainMenu, std::nullopt, 200},
    {"multi_countdown", 540, 960, zarvo::kMultiPlayer, std::nullopt, 100},
    {"multi_result", 540, 960, nullptr, zarvo::sim::Mode::Multi, 150, true},
    {"renewal",
     540,
     960,
     nullptr,
     zarvo::sim::Mode::Single,
     6,
     false,
     false,
     {},
     "{}",
     0,
     "No moves \u2014 new cards"},
    {"reshuffle_9x20",
     540,
     1200,
     nullptr,
     zarvo::sim::Mode::Multi,
     6,
     false,
     false,
     {},
     "{}",
     0,
     "Shuffling\u2026"},
    // Left-handed: each seat's draw stack at the other end of its row.
    {"single_match_left",
     540,
     960,
     nullptr,
     zarvo::sim::Mode::Single,
     900,
     false,
     false,
     {},
     "{}",
     0,
     nullptr,
     "\"leftHanded\": 1"},
    {"multi_match_left",
     540,
     960,
     nullptr,
     zarvo::sim::Mode::Multi,
     840,
     false,
     false,
     {},
     "{}",
     0,
     nullptr,
     "\"leftHanded\": 1"},
    // The table for two and its result from the top seat.
    {"multi_match_top",
     540,
     960,
     nullptr,
     zarvo::sim::Mode::Multi,
     840,
     false,
     false,
     {},
     "{}",
     0,
     nullptr,
     nullptr,
     true},
    {"multi_result_top",
     540,
     960,
     nullptr,
     zarvo::sim::Mode::Multi,
     150,
     true,
     false,
     {},
     "{}",
     0,
     nullptr,
     nullptr,
     true},
    // Other shapes than a phone's: the portrait table in the middle, felt round it.
    // Shapes other than a phone's: the table laid out for the width, the backdrop to the edges.
    {"single_match_3x4", 768, 1024, nullptr, zarvo::sim::Mode::Single, 900},
    {"multi_match_3x4", 768, 1024, nullptr, zarvo::sim::Mode::Multi, 840},
    {"single_match_landscape", 1280, 720, nullptr, zarvo::sim::Mode::Single, 900},
    {"multi_match_landscape", 1280, 720, nullptr, zarvo::sim::Mode::Multi, 840},
    {"menu_landscape", 1280, 720, zarvo::kMainMenu, std::nullopt, 200},
    {"menu_3x4", 768, 1024, zarvo::kMainMenu, std::nullopt, 200},
    // Both result screens and the menu's pages in a landscape window, laid out across its width.
    {"result_landscape", 1280, 720, nullptr, zarvo::sim::Mode::Single, 150, true},
    {"multi_result_landscape", 1280, 720, nullptr, zarvo::sim::Mode::Multi, 150, true},
    {"settings_landscape",
     1280,
     720,
     zarvo::kMainMenu,
     std::nullopt,
     200,
     false,
     false,
     {"MenuButton"}},
    {"statistics_landscape",
     1280,
     720,
     zarvo::kMainMenu,
     std::nullopt,
     200,
     false,
     false,
     {"StatisticsButton"},
     kSomeRecord},
    {"how_to_play_landscape",
     1280,
     720,
     zarvo::kMainMenu,
     std::nullopt,
     200,
     false,
     false,
     {"HelpButton"}},
    // The online room's keypad on a phone turned sideways, a code begun, and the menu with its
    // "Online" button there.
    {"online_keypad_landscape",
     844,
     390,
     zarvo::kOnlineRoom,
     std::nullopt,
     30,
     false,
     false,
     {"OnlineEnterCode", "OnlineKey7", "OnlineKeyK"},
     "{}",
     0,
     nullptr,
     nullptr,
     false,
     true},
    {"online_menu_landscape",
     844,
     390,
     zarvo::kMainMenu,
     std::nullopt,
     200,
     false,
     false,
     {},
     "{}",
     0,
     nullptr,
     nullptr,
     false,
     true},
    // Phones whose shape changes mid-match (bars gone, a window dragged taller): the table laid
    // out again for the new shape, and the result screen that follows the turn.
    {.name = "single_match_turned_9x20",
     .width = 432,
     .height = 960,
     .scene = nullptr,
     .bots = zarvo::sim::Mode::Single,
     .frames = 600,
     .startedAt = {540, 960}},
    {.name = "multi_match_turned_9x16",
     .width = 540,
     .height = 960,
     .scene = nullptr,
     .bots = zarvo::sim::Mode::Multi,
     .frames = 540,
     .startedAt = {432, 960}},
    {.name = "result_turned_9x20",
     .width = 432,
     .height = 960,
     .scene = nullptr,
     .bots = zarvo::sim::Mode::Single,
     .frames = 150,
     .untilResult = true,
     .startedAt = {540, 960}},
    {.name = "result_turned_9x16",
     .width = 540,
     .height = 960,
     .scene = nullptr,
     .bots = zarvo::sim::Mode::Single,
     .frames = 150,
     .untilResult = true,
     .startedAt = {432, 960}},
    // The menu on a phone that took another shape after the opening, and a page opened there.
    {.name = "menu_turned_9x20",
     .width = 432,
     .height = 960,
     .scene = zarvo::kMainMenu,
     .bots = std::nullopt,
     .frames = 200,
     .startedAt = {540, 960}},
    {.name = "statistics_turned_9x16",
     .width = 540,
     .height = 960,
     .scene = zarvo::kMainMenu,
     .bots = std::nullopt,
     .frames = 200,
     .presses = {"StatisticsButton"},
     .statistics = kSomeRecord,
     .startedAt = {432, 960}},
    {.name = "settings_turned_9x20",
     .width = 432,
     .height = 960,
     .scene = zarvo::kMainMenu,
     .bots = std::nullopt,
     .frames = 200,
     .presses = {"MenuButton"},
     .startedAt = {540, 960}},
};

// Frames drawn before the picture is taken: what the painter keeps from frame to frame is in
// use, as in play.
constexpr int kDrawnFrames = 3;

// Where the frames are drawn: SDL's software renderer offscreen, or OpenGL in a window of the
// X server in DISPLAY.
enum class Renderer { SoftwareOffscreen, OpenGl };

// One game at one window size, with the real renderer, assets and painter.
class OffscreenGame {
public:
    OffscreenGame(int width, int height, const fs::path& data, FramePainter::Strategy strategy,
                  Renderer renderer)
        : runtime_(renderer == Renderer::SoftwareOffscreen),
          video_({{width, height}, false, renderer == Renderer::SoftwareOffscreen}),
          assets_(video_.renderer(), ZARVO_ASSET_DIR),
          text_(video_.renderer(), platform::sdl::SdlGame::kFontPath,
                [this] { return assets_.open(platform::sdl::SdlGame::kFontPath); }),
          painter_(video_.renderer(), text_, video_.screen(), strategy) {
        platform::EngineConfig config;
        config.screen = video_.screen();
        config.dataDir = data;
        engine_ = std::make_unique<platform::Engine>(config, assets_, audio_, ads_);
        zarvo::registerScenes(*engine_);
    }

    platform::Engine& engine() { return *engine_; }

    // Runs one frame and, if asked, draws it as the game's loop does.
    void frame(const std::function<void()>& afterFrame, bool draw) {
        engine_->frame(1.0 / 60.0);
        if (afterFrame) {
            afterFrame();
        }
        if (draw) {
            assets_.finishLoading();
            painter_.draw(platform::buildRenderList(*engine_));
        }
    }

    Picture picture() const { return video_.readFrame(); }
    const char* rendererName() const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(video_.renderer(), &info);
        return info.name;
    }

    // The window takes another size, as when a person drags it: the game follows it as its
    // loop does.
    void resize(platform::Screen to) {
        SDL_SetWindowSize(video_.window(), to.width, to.height);
        // An X server tells of the new size a moment later; the renderer takes it from that
        // news, as the game's loop does.
        bool told = false;
        for (int i = 0; i < 1000 && !told; ++i) {
            SDL_PumpEvents();
            SDL_Event e;
            while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0) {
                told = told || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            }
            if (!told) {
                SDL_Delay(2);
            }
        }
        ASSERT_TRUE(told) << "the window was never resized";
        ASSERT_TRUE(video_.followWindow()) << "the window kept its size";
        // Mesa's GL takes a window's new size at the next picture shown, as the game's loop
        // shows one every frame.
        video_.present();
        painter_.setScreen(video_.screen());
        engine_->setScreen(video_.screen());
    }

    // A finger down and up on the named object's centre, handled in the next frame.
    void press(const char* name) {
        platform::SceneObject* o = engine_->scene()->find(name);
        ASSERT_NE(o, nullptr) << name;
        const platform::Vec2 at = engine_->worldToScreen({o->position().x, o->position().y});
        engine_->pushPointer({0, at, platform::PointerEvent::Phase::Down});
        engine_->pushPointer({0, at, platform::PointerEvent::Phase::Up});
    }

private:
    platform::sdl::Runtime runtime_;
    platform::sdl::Video video_;
    platform::sdl::SdlAssets assets_;
    platform::sdl::SdlAudio audio_;
    platform::LocalAds ads_;
    platform::sdl::TextPainter text_;
    FramePainter painter_;
    std::unique_ptr<platform::Engine> engine_;
};

// The picture as seen from the other side of the device.
Picture turnedHalfRound(const Picture& p) {
    Picture out = p;
    const std::size_t pixels = static_cast<std::size_t>(p.width) * p.height;
    for (std::size_t i = 0; i < pixels; ++i) {
        std::memcpy(&out.rgba[i * 4], &p.rgba[(pixels - 1 - i) * 4], 4);
    }
    return out;
}

Picture take(const Screen& s, const fs::path& data, FramePainter::Strategy strategy,
             Renderer renderer) {
    // A fresh player's first match ends with a full-screen ad; with more to go it does not.
    std::vector<std::string> settings;
    if (!s.adDue) {
        settings.emplace_back("\"nextAd\": 3");
    }
    if (s.level != 0) {
        settings.push_back("\"level\": " + std::to_string(s.level));
    }
    if (s.settings) {
        settings.emplace_back(s.settings);
    }
    std::string json = "{";
    for (const std::string& entry : settings) {
        json += (json.size() > 1 ? ", " : "") + entry;
    }
    std::ofstream(data / "settings.json") << json << "}";
    std::ofstream(data / "statistics.json") << s.statistics;
    const bool turns = s.startedAt.width > 0;
    OffscreenGame game(turns ? s.startedAt.width : s.width, turns ? s.startedAt.height : s.height,
                       data, strategy, renderer);
    if (renderer == Renderer::OpenGl) {
        EXPECT_STREQ(game.rendererName(), "opengl");
    }
    std::unique_ptr<zarvo::sim::Simulation> sim;
    std::function<void()> after;
    if (s.bots) {
        sim = std::make_unique<zarvo::sim::Simulation>(game.engine(), 1, 11u, *s.bots);
        sim->begin();
        after = [&] { sim->afterFrame(); };
    } else {
        if (s.online) {
            zarvo::registerOnlineEntry(game.engine(), quietOnlineEntry());
        }
        game.engine().sceneManager().loadNow(s.scene);
    }
    if (turns) {
        for (int i = 0; i < kTurnAfter; ++i) {
            game.frame(after, false);
        }
        game.resize({s.width, s.height});
    }
    if (s.caption) {
        const auto saying = [&] {
            for (const auto& o : game.engine().scene()->objects()) {
                const auto* t = o->getComponent<platform::Text>();
                if (o->name() == zarvo::objects::kTableCaption && t->text == s.caption &&
                    t->color.a > 0.9f) {
                    return true;
                }
            }
            return false;
        };
        for (int i = 0; i < 60 * 600 && !saying(); ++i) {
            game.frame(after, false);
        }
        EXPECT_TRUE(saying()) << "the table never said " << s.caption;
    }
    if (s.untilResult) {
        for (int i = 0; i < 60 * 600 && !sim->resultShown(); ++i) {
            game.frame(after, false);
        }
        EXPECT_TRUE(sim->resultShown()) << "the match did not end";
    }
    const int pressFrames = 30 * static_cast<int>(s.presses.size());
    const int frames = s.frames + pressFrames;
    for (int i = 0; i < frames; ++i) {
        if (i >= s.frames && (i - s.frames) % 30 == 0) {
            game.press(s.presses[static_cast<std::size_t>((i - s.frames) / 30)]);
        }
        game.frame(after, i >= frames - kDrawnFrames);
    }
    return s.turned ? turnedHalfRound(game.picture()) : game.picture();
}

void writePng(const Picture& p, const fs::path& file) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(p.rgba.data()), p.width,
                                           p.height, 32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

std::optional<Picture> readPng(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Picture p;
    p.width = rgba->w;
    p.height = rgba->h;
    p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    for (int y = 0; y < p.height; ++y) {
        std::memcpy(&p.rgba[static_cast<std::size_t>(y) * p.width * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(p.width) * 4);
    }
    SDL_FreeSurface(rgba);
    return p;
}

struct Difference {
    int largest = 0;
    long strays = 0; // pixels with a channel off by more than kLevels
    double mean = 0.0;
    double worstPatch = 0.0; // the largest share of strays in one patch
};

Difference compare(const Picture& a, const Picture& b) {
    Difference d;
    double total = 0.0;
    const int across = (a.width + kPatch - 1) / kPatch;
    std::vector<int> patches(static_cast<std::size_t>(across) * ((a.height + kPatch - 1) / kPatch));
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                const int delta = std::abs(int(a.at(x, y)[c]) - int(b.at(x, y)[c]));
                worst = std::max(worst, delta);
                total += delta;
            }
            d.largest = std::max(d.largest, worst);
            if (worst > kLevels) {
                ++d.strays;
                ++patches[static_cast<std::size_t>(y / kPatch) * across + x / kPatch];
            }
        }
    }
    d.mean = total / (3.0 * a.width * a.height);
    d.worstPatch = *std::max_element(patches.begin(), patches.end()) / double(kPatch * kPatch);
    return d;
}

// Where two pictures differ: black where alike, brighter the more they differ.
Picture differences(const Picture& a, const Picture& b) {
    Picture d = a;
    for (std::size_t i = 0; i < d.rgba.size(); ++i) {
        d.rgba[i] = i % 4 == 3 ? 255
                               : static_cast<std::uint8_t>(
                                     std::min(255, 4 * std::abs(int(a.rgba[i]) - int(b.rgba[i]))));
    }
    return d;
}

using Case = std::tuple<Screen, FramePainter::Strategy>;

void PrintTo(const Screen& s, std::ostream* out) {
    *out << s.name;
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    const auto& [screen, strategy] = info.param;
    return std::string(screen.name) + (strategy == FramePainter::Strategy::Cut ? "_cut" : "_whole");
}

class Screens : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        data_ = fs::temp_directory_path() / ("zarvo-screens-" + std::to_string(::getpid()));
        fs::create_directories(data_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(data_, ec);
    }
    // Draws the case's screen and compares it with its reference.
    void check(Renderer renderer);
    fs::path data_;
};

// The same on OpenGL, in a window of an X server of its own.
class ScreensOnGl : public Screens {};

void Screens::check(Renderer renderer) {
    const auto& [s, strategy] = GetParam();
    const Picture now = take(s, data_, strategy, renderer);
    ASSERT_EQ(now.width, s.width);
    ASSERT_EQ(now.height, s.height);
    const std::string file = std::string(s.name) + ".png";
    if (const char* out = std::getenv("ZARVO_WRITE_SCREENS")) {
        writePng(now, fs::path(out) / file);
        return;
    }
    const fs::path reference = fs::path(ZARVO_SCREENS) / file;
    const auto before = readPng(reference);
    ASSERT_TRUE(before) << reference << ": " << IMG_GetError();
    ASSERT_EQ(before->width, now.width);
    ASSERT_EQ(before->height, now.height);
    const Difference d = compare(*before, now);
    const long pixels = static_cast<long>(now.width) * now.height;
    const bool same = d.strays <= kStrayShare * pixels && d.mean <= kMeanLevels &&
                      d.worstPatch <= kPatchStrayShare;
    if (!same) {
        writePng(now, data_.parent_path() / ("zarvo-" + file));
        writePng(differences(*before, now), data_.parent_path() / ("zarvo-diff-" + file));
    }
    EXPECT_TRUE(same) << s.name << ": " << d.strays << " pixels off by more than " << kLevels
                      << " levels (at most " << long(kStrayShare * pixels) << "), mean " << d.mean
                      << " levels (at most " << kMeanLevels << "), " << d.worstPatch
                      << " of one patch astray (at most " << kPatchStrayShare << "), largest "
                      << d.largest << "; this frame and where it differs are in "
                      << (data_.parent_path() / ("zarvo-" + file)) << " and "
                      << (data_.parent_path() / ("zarvo-diff-" + file));
}

TEST_P(Screens, LookAsTheyDid) {
    check(Renderer::SoftwareOffscreen);
}

TEST_P(ScreensOnGl, LookAsTheyDid) {
    if (!std::getenv("ZARVO_SCREENS_GL")) {
        GTEST_SKIP() << "drawn on OpenGL by the ctest entry screens_on_gl";
    }
    // Large enough for every window of the list, the landscape one too.
    static const XServer x("1280x1280x24");
    if (x.display().empty()) {
        GTEST_SKIP() << "no Xvfb to open a window on";
    }
    setenv("DISPLAY", x.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    check(Renderer::OpenGl);
}

// The software renderer is the Cut strategy's; SDL's software triangles, which the Whole
// strategy batches into, sample at the nearest pixel and would not match. GL draws both.
INSTANTIATE_TEST_SUITE_P(, Screens,
                         testing::Combine(testing::ValuesIn(kScreens),
                                          testing::Values(FramePainter::Strategy::Cut)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(, ScreensOnGl,
                         testing::Combine(testing::ValuesIn(kScreens),
                                          testing::Values(FramePainter::Strategy::Cut,
                                                          FramePainter::Strategy::Whole)),
                         caseName);

} // namespace

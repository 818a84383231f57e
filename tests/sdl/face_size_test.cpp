// The faces a match draws for itself (as the browser's page does): at least as wide as its table
// shows the cards, on a large landscape window from the start, and after a window grown mid-match.
#include "ads/LocalAds.hpp"
#include "engine/Engine.hpp"
#include "engine/RenderList.hpp"
#include "engine/Scene.hpp"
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
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using platform::sdl::SdlAssets;

// The longest a slice of drawing takes between two frames on the page.
constexpr double kSlice = 0.004;

// A match played by a bot on SDL's software renderer offscreen, its pictures drawn in steps
// between the frames as the page draws them: all a frame needs before it is shown, and one
// slice a frame of the faces drawn again larger.
class DrawnFacesMatch {
public:
    DrawnFacesMatch(platform::Screen window, const fs::path& data)
        : video_({window, false, true}),
          assets_(video_.renderer(), ZARVO_ASSET_DIR, SdlAssets::OwnAssets::Drawn, true),
          text_(video_.renderer(), platform::sdl::SdlGame::kFontPath,
                [this] { return assets_.open(platform::sdl::SdlGame::kFontPath); }),
          painter_(video_.renderer(), text_, video_.screen()) {
        platform::EngineConfig config;
        config.screen = video_.screen();
        config.dataDir = data;
        engine_ = std::make_unique<platform::Engine>(config, assets_, audio_, ads_);
        zarvo::registerScenes(*engine_);
        sim_ = std::make_unique<zarvo::sim::Simulation>(*engine_, 1, 5u);
        sim_->begin();
    }

    void frame(bool draw) {
        engine_->frame(1.0 / 60.0);
        sim_->afterFrame();
        assets_.finishLoading();
        for (int i = 0; i < 100000 && assets_.picturesPending(); ++i) {
            assets_.drawFor(kSlice);
        }
        if (assets_.picturesToRedraw()) {
            assets_.drawFor(kSlice);
        }
        if (draw) {
            painter_.draw(platform::buildRenderList(*engine_));
        }
    }

    // The window dragged to another size, as the game's loop follows it.
    void resize(platform::Screen to) {
        SDL_SetWindowSize(video_.window(), to.width, to.height);
        bool followed = false;
        for (int i = 0; i < 1000 && !followed; ++i) {
            SDL_PumpEvents();
            followed = video_.followWindow();
        }
        ASSERT_TRUE(followed) << "the window kept its size";
        painter_.setScreen(video_.screen());
        engine_->setScreen(video_.screen());
    }

    // The widest face-up card on screen, in pixels, and the narrowest face it is drawn from.
    struct Faces {
        int cards = 0;
        float widestShown = 0.0f;
        int narrowestDrawn = 0;
    };
    Faces faces() {
        const platform::RenderList list = platform::buildRenderList(*engine_);
        Faces f;
        for (const platform::RenderList::Quad& q : list.world) {
            if (!q.sprite || !std::string_view(q.sprite->name).starts_with("images/cards/card_")) {
                continue;
            }
            const platform::Vec2 left = engine_->worldToScreen(q.corners[0]);
            const platform::Vec2 right = engine_->worldToScreen(q.corners[1]);
            f.widestShown = std::max(f.widestShown, std::fabs(right.x - left.x));
            f.narrowestDrawn =
                f.cards == 0 ? q.sprite->widthPx : std::min(f.narrowestDrawn, q.sprite->widthPx);
            ++f.cards;
        }
        return f;
    }

    SdlAssets& assets() { return assets_; }
    platform::Engine& engine() { return *engine_; }
    const zarvo::sim::Simulation& simulation() const { return *sim_; }

private:
    platform::sdl::Runtime runtime_{true};
    platform::sdl::Video video_;
    SdlAssets assets_;
    platform::sdl::SdlAudio audio_;
    platform::LocalAds ads_;
    platform::sdl::TextPainter text_;
    platform::sdl::FramePainter painter_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<zarvo::sim::Simulation> sim_;
};

class FaceSize : public testing::Test {
protected:
    void SetUp() override {
        data_ = fs::temp_directory_path() / ("zarvo-face-size-" + std::to_string(::getpid()));
        fs::create_directories(data_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(data_, ec);
    }
    fs::path data_;
};

// A 16:10 window 1600 pixels high: the wide table's cards are about 259 pixels wide, more than
// the 240 of a face at its own size.
constexpr platform::Screen kLargeLandscape{2560, 1600};

TEST_F(FaceSize, ALargeLandscapeMatchDrawsItsFacesAsWideAsItShowsThemFromTheStart) {
    DrawnFacesMatch match(kLargeLandscape, data_);
    for (int frame = 0; frame < 120; ++frame) {
        match.frame(frame >= 118);
    }
    const DrawnFacesMatch::Faces f = match.faces();
    ASSERT_GT(f.cards, 0) << "no face shows";
    EXPECT_GT(f.widestShown, 240.0f) << "a window that shows the cards larger than their own size";
    EXPECT_GE(static_cast<float>(f.narrowestDrawn), f.widestShown);
    EXPECT_FALSE(match.assets().picturesToRedraw()) << "drawn once, at their size";
}

TEST_F(FaceSize, AWindowGrownMidMatchGetsItsFacesDrawnAgainAsWideAsItShowsThem) {
    DrawnFacesMatch match({540, 960}, data_);
    for (int frame = 0; frame < 120; ++frame) {
        match.frame(frame >= 118);
    }
    const platform::Scene* scene = match.engine().scene();
    const DrawnFacesMatch::Faces before = match.faces();
    ASSERT_GT(before.cards, 0);
    EXPECT_EQ(before.narrowestDrawn, 240);

    match.resize(kLargeLandscape);
    int frames = 0;
    do {
        match.frame(frames % 60 == 0);
        ++frames;
    } while (frames < 60 * 600 && match.assets().picturesToRedraw());
    EXPECT_FALSE(match.assets().picturesToRedraw()) << "still drawing after " << frames;
    EXPECT_GT(frames, 1) << "drawn ahead over the frames, not at once";
    for (int frame = 0; frame < 3; ++frame) {
        match.frame(true);
    }
    const DrawnFacesMatch::Faces after = match.faces();
    ASSERT_GT(after.cards, 0);
    EXPECT_GT(after.widestShown, 240.0f);
    EXPECT_GE(static_cast<float>(after.narrowestDrawn), after.widestShown);
    EXPECT_EQ(match.engine().scene(), scene) << "the same match goes on";
    EXPECT_EQ(match.simulation().violation(), "");
}

} // namespace

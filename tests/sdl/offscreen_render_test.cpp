// Draws cards and a label offscreen through the real painter and reads the pixels back.
#include "ads/LocalAds.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/RenderList.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "sdl/FramePainter.hpp"
#include "sdl/Runtime.hpp"
#include "sdl/SdlAssets.hpp"
#include "sdl/SdlAudio.hpp"
#include "sdl/SdlGame.hpp"
#include "sdl/TextPainter.hpp"
#include "sdl/Video.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using platform::Vec3;

// 400 x 400 pixels, orthographic size 2: 100 pixels per world unit, origin at the centre.
constexpr int kSide = 400;
// The test card: 100 x 140 pixels, its left half red and its right half blue.
constexpr int kCardW = 100;
constexpr int kCardH = 140;

enum class Hue { None, Red, Blue, Other };

// The tests are made in order and the thresholds leave gaps, so that blends fall to Other. Full
// red (255, 0, 0) is Red, but half-faded red (128, 0, 0) is too bright for None and too dim for
// Red. White is Other too, because its blue is not below 100.
Hue hueAt(const platform::sdl::Picture& p, int x, int y) {
    const std::uint8_t* px = p.at(x, y);
    if (px[0] < 40 && px[1] < 40 && px[2] < 40) {
        return Hue::None;
    }
    if (px[0] > 150 && px[2] < 100) {
        return Hue::Red;
    }
    if (px[2] > 150 && px[0] < 100) {
        return Hue::Blue;
    }
    return Hue::Other;
}

// Starts inside out, so the first pixel found replaces all four bounds and an extent that met no
// pixel measures 0 by 0. The bounds are inclusive: columns 150 to 249 make a width of 100.
struct Extent {
    int minX = kSide, maxX = -1, minY = kSide, maxY = -1;
    int width() const { return maxX < minX ? 0 : maxX - minX + 1; }
    int height() const { return maxY < minY ? 0 : maxY - minY + 1; }
};

class OffscreenRender : public testing::Test {
protected:
    // The pictures are written before the assets that will open them are made. The painter and the
    // engine both take their screen from video_, so the layout and the drawing agree on one size.
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zarvo-render-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "images");
        writeCard(folder_ / "images/card.png");
        writeFrame(folder_ / "images/frame.png");
        assets_ = std::make_unique<platform::sdl::SdlAssets>(video_.renderer(), folder_.string());
        // The font comes from the game's own asset folder, while the temporary folder that assets_
        // reads holds just the pictures written above. Hence two asset sources on one renderer.
        fontAssets_ =
            std::make_unique<platform::sdl::SdlAssets>(video_.renderer(), ZARVO_ASSET_DIR);
        text_ = std::make_unique<platform::sdl::TextPainter>(
            video_.renderer(), platform::sdl::SdlGame::kFontPath,
            [this] { return fontAssets_->open(platform::sdl::SdlGame::kFontPath); });
        painter_ = std::make_unique<platform::sdl::FramePainter>(video_.renderer(), *text_,
                                                                 video_.screen());
        platform::EngineConfig config;
        config.screen = video_.screen();
        config.dataDir = folder_;
        engine_ = std::make_unique<platform::Engine>(config, *assets_, audio_, ads_);
    }

    void TearDown() override {
        // The engine was given this folder as its data directory, so it goes before the folder
        // does. remove_all takes an error code so that a failed clean-up does not throw.
        engine_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    static void writeCard(const fs::path& file) {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, kCardW, kCardH, 32, SDL_PIXELFORMAT_RGBA32);
        // Red fills columns 0 to 49 and blue 50 to 99, with no blended column between. Because the
        // halves differ, a mirrored card can be told from an upright one.
        const SDL_Rect left{0, 0, kCardW / 2, kCardH};
        const SDL_Rect right{kCardW / 2, 0, kCardW / 2, kCardH};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    // A white ring the card's size, clear inside: a place's outline.
    static void writeFrame(const fs::path& file) {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, kCardW, kCardH, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        // Leaves a ring 8 pixels thick round a hole of 84 x 124. SDL_FillRect writes pixels
        // without blending, so the zero alpha replaces the white instead of leaving it as it was.
        const SDL_Rect inside{8, 8, kCardW - 16, kCardH - 16};
        SDL_FillRect(s, &inside, SDL_MapRGBA(s->format, 0, 0, 0, 0));
        ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    // Builds a scene with a camera and whatever `fill` adds, runs `frames` frames, draws each
    // with `painter` (the renderer's own by default) and reads the pixels back.
    platform::sdl::Picture render(std::function<void(platform::Scene&)> fill,
                                  platform::sdl::FramePainter* painter = nullptr, int frames = 1) {
        painter = painter ? painter : painter_.get();
        // The name is the same at every call, and tests that render twice rely on the latest
        // builder being the one loaded. The builder holds its own copy of `fill`, so it does not
        // depend on this call's parameter.
        engine_->sceneManager().registerScene("Render", [fill](platform::Scene& scene) {
            auto& camera = scene.createObject("Main Camera");
            auto& c = camera.addComponent<platform::Camera>();
            // The size is half the view's height, so 2 gives 4 world units over 400 pixels.
            c.orthographicSize = 2.0f;
            camera.setPosition({0.0f, 0.0f, -10.0f});
            scene.setMainCamera(&c);
            fill(scene);
        });
        engine_->sceneManager().loadNow("Render");
        for (int i = 0; i < frames; ++i) {
            engine_->frame(1.0 / 60.0);
            // Finishing the loads after the engine's step and before drawing keeps a picture still
            // on its way from being missing in the frame that is read back.
            assets_->finishLoading();
            painter->draw(platform::buildRenderList(*engine_));
        }
        // Read once, after the last frame. With more than one frame, the earlier ones serve to
        // bring the painter to a settled state, and lastFrame() likewise tells of the last.
        return video_.readFrame();
    }

    // Adds a card at the origin, turned by angles in degrees. The returned renderer belongs to the
    // scene's object, so callers adjust it inside `fill`, while the scene is being built.
    platform::SpriteRenderer& addCard(platform::Scene& scene, Vec3 euler) {
        auto& card = scene.createObject("Card");
        card.setLocalEulerAngles(euler);
        auto& r = card.addComponent<platform::SpriteRenderer>();
        r.sprite = &scene.assets().sprite("images/card.png");
        return r;
    }

    // Counts whatever is not near black, Other included, so blended edge pixels widen the result.
    // That is why the tests allow a few pixels either way.
    static Extent extentOf(const platform::sdl::Picture& p) {
        Extent e;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                if (hueAt(p, x, y) != Hue::None) {
                    e.minX = std::min(e.minX, x);
                    e.maxX = std::max(e.maxX, x);
                    e.minY = std::min(e.minY, y);
                    e.maxY = std::max(e.maxY, y);
                }
            }
        }
        return e;
    }

    fs::path folder_;
    // Members are built in this order and destroyed in reverse: SDL starts before the window opens
    // and stops after it closes, and the engine goes before the assets, audio and ads it was
    // given.
    platform::sdl::Runtime runtime_{true};
    platform::sdl::Video video_{{{kSide, kSide}, false, true}};
    std::unique_ptr<platform::sdl::SdlAssets> assets_;
    platform::sdl::SdlAudio audio_;
    platform::LocalAds ads_;
    std::unique_ptr<platform::sdl::SdlAssets> fontAssets_;
    std::unique_ptr<platform::sdl::TextPainter> text_;
    std::unique_ptr<platform::sdl::FramePainter> painter_;
    std::unique_ptr<platform::Engine> engine_;
};

struct TurnCase {
    const char* name;
    Vec3 euler;
    bool flipX;
    int minWidth, maxWidth; // of the drawn card, in pixels
    double height;
    Hue left, right; // the colour a quarter in from each side, on the middle row
};

// A turn about y narrows the card by the cosine of the angle: 60 degrees gives 100 x 0.5 = 50
// pixels. At 180 degrees the back shows, with blue on the left, and flipX mirrors it once more,
// which brings red back to the left.
TEST_F(OffscreenRender, CardsNarrowMirrorAndWidenAsTheyTurn) {
    const TurnCase cases[] = {
        {"flat", {0, 0, 0}, false, 99, 101, 140, Hue::Red, Hue::Blue},
        {"60 about y", {0, 60, 0}, false, 49, 51, 140, Hue::Red, Hue::Blue},
        {"90 about y", {0, 90, 0}, false, 0, 2, 140, Hue::None, Hue::None},
        {"180 about y", {0, 180, 0}, false, 99, 101, 140, Hue::Blue, Hue::Red},
        {"180 about y, flipped", {0, 180, 0}, true, 99, 101, 140, Hue::Red, Hue::Blue},
        // 100 cos 10 + 140 sin 10 = 122.8 wide, 140 cos 10 + 100 sin 10 = 155.2 high
        {"10 about z", {0, 0, 10}, false, 121, 125, 155.2, Hue::Red, Hue::Blue},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture =
            render([&](platform::Scene& scene) { addCard(scene, c.euler).flipX = c.flipX; });
        const Extent e = extentOf(picture);
        EXPECT_GE(e.width(), c.minWidth);
        EXPECT_LE(e.width(), c.maxWidth);
        // Edge on, the card may leave no pixel at all. Its extent would then still hold the
        // starting bounds, so a centre or a sample point taken from it would mean nothing.
        if (c.maxWidth > 2) {
            EXPECT_NEAR(e.height(), c.height, 2.5);
            EXPECT_NEAR((e.minX + e.maxX) / 2.0, kSide / 2.0, 1.5) << "the card stays centred";
            // For the flat card, minX is 150 and the width 100, so the samples are at about x =
            // 175 and x = 224, well away from the seam at 200 and from the outer edges.
            EXPECT_EQ(hueAt(picture, e.minX + e.width() / 4, kSide / 2), c.left);
            EXPECT_EQ(hueAt(picture, e.maxX - e.width() / 4, kSide / 2), c.right);
        }
    }
}

TEST_F(OffscreenRender, SpritesDrawInSortingOrderAndFadeWithTheirAlpha) {
    const auto picture = render([&](platform::Scene& scene) {
        // The card meant to be on top is added first, so drawing in order of creation would put
        // the other over it and show red at the sampled pixel.
        auto& top = addCard(scene, {0, 180, 0}); // blue on the left
        top.sortingOrder = 2;
        addCard(scene, {0, 0, 0}).sortingOrder = 1;
    });
    EXPECT_EQ(hueAt(picture, kSide / 2 - 25, kSide / 2), Hue::Blue)
        << "the higher order draws on top";

    const auto faded = render([&](platform::Scene& scene) {
        addCard(scene, {0, 0, 0}).color.a = 0.5f;
    });
    const std::uint8_t* px = faded.at(kSide / 2 - 25, kSide / 2);
    // Half of 255 is 127.5. The margin of 3 leaves room for rounding in the blend.
    EXPECT_NEAR(px[0], 128, 3) << "half the red over the black background";
}

TEST_F(OffscreenRender, WhatOpaqueSpritesCoverIsNotDrawnNorClearedFirst) {
    // Ten opaque cards on one spot, and one beside them half over the stack.
    const auto picture = render([&](platform::Scene& scene) {
        for (int i = 0; i < 10; ++i) {
            addCard(scene, {0, 0, 0}).sortingOrder = i;
        }
        auto& beside = addCard(scene, {0, 0, 0});
        beside.sortingOrder = 10;
        // Half a unit is 50 pixels: the stack covers columns 150 to 249 and this card 200 to 299.
        // Only columns 150 to 199 of the stack's top card stay visible.
        beside.object().setPosition({0.5f, 0.0f, 0.0f});
    });
    const auto& tally = painter_->lastFrame();
    // Of the 11 cards, orders 0 to 8 lie wholly under order 9 and are hidden, order 9 is cut, and
    // order 10 is drawn in full. The tally is read here because the next render replaces it.
    EXPECT_EQ(tally.items, 11);
    EXPECT_EQ(tally.hidden, 9) << "the cards under the stack's top";
    EXPECT_EQ(tally.cut, 1) << "the top, half under the card beside it";
    EXPECT_TRUE(tally.cleared) << "the background shows round the cards";
    EXPECT_EQ(hueAt(picture, kSide / 2 - 25, kSide / 2), Hue::Red) << "the top's left half shows";

    render([&](platform::Scene& scene) {
        auto& wide = addCard(scene, {0, 0, 0});
        wide.object().setLocalScale({4.0f, 3.0f, 1.0f}); // 400 x 420 pixels: the whole view
        addCard(scene, {0, 0, 0}).sortingOrder = 1;
    });
    EXPECT_FALSE(painter_->lastFrame().cleared) << "an opaque picture covers the whole output";
}

TEST_F(OffscreenRender, MirroredAndTintedCardsAreCutLikeAnyOtherAndLookAsDrawnByTheRenderer) {
    // Drawn from copies made turned over and tinted (a tint once it lasts a frame): still cut
    // where a later card covers them, and the same to look at.
    struct Case {
        const char* name;
        Vec3 euler;
        float alpha;
        Hue left;      // a quarter in from the left, on the middle row
        int leftLevel; // that pixel's strongest channel
    };
    const Case cases[] = {
        {"upright", {0, 0, 0}, 1.0f, Hue::Red, 255},
        {"mirrored", {0, 180, 0}, 1.0f, Hue::Blue, 255},
        {"half faded", {0, 0, 0}, 0.5f, Hue::Other, 128}, // half the red over black
    };
    // The fixture names no strategy, so this checks which one the painter took by itself. The cut
    // counts below hold for Cut alone, so the test stops here if it is another.
    ASSERT_EQ(painter_->strategy(), platform::sdl::FramePainter::Strategy::Cut);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = render(
            [&](platform::Scene& scene) {
                addCard(scene, c.euler).color.a = c.alpha;
                auto& beside = addCard(scene, {0, 0, 0});
                beside.sortingOrder = 1;
                beside.object().setPosition({0.5f, 0.0f, 0.0f});
            },
            nullptr, 3);
        EXPECT_EQ(painter_->lastFrame().cut, 1) << "drawn only left of the card beside it";
        const std::uint8_t* px = picture.at(kSide / 2 - 25, kSide / 2);
        EXPECT_EQ(hueAt(picture, kSide / 2 - 25, kSide / 2), c.left);
        // Taking the strongest channel lets one number serve for red and blue alike. It also
        // checks the faded card's level, which Other alone would leave open.
        EXPECT_NEAR(std::max({px[0], px[1], px[2]}), c.leftLevel, 3);
    }
}

TEST_F(OffscreenRender, TheWholeStrategyDrawsWhatShowsOnceAndBatchesOneTexture) {
    // Shares the renderer and the text painter with the fixture's painter but keeps a tally of its
    // own. It has to be handed to render(), and the counts read from it, since painter_ draws
    // nothing in this test.
    platform::sdl::FramePainter whole(video_.renderer(), *text_, video_.screen(),
                                      platform::sdl::FramePainter::Strategy::Whole);
    const auto picture = render(
        [&](platform::Scene& scene) {
            for (int i = 0; i < 10; ++i) {
                addCard(scene, {0, 0, 0}).sortingOrder = i;
            }
            auto& beside = addCard(scene, {0, 0, 0});
            beside.sortingOrder = 10;
            beside.object().setPosition({0.5f, 0.0f, 0.0f});
        },
        &whole);
    const auto& tally = whole.lastFrame();
    EXPECT_EQ(tally.hidden, 9) << "the cards under the stack's top";
    EXPECT_EQ(tally.cut, 0) << "the top is drawn whole, under the card beside it";
    EXPECT_EQ(tally.calls, 2) << "the clear, and both cards of one picture in one call";
    EXPECT_EQ(hueAt(picture, kSide / 2 - 25, kSide / 2), Hue::Red) << "the top's left half shows";
    // Column 225 is in the blue half of the stack's cards but in the red half of the card beside
    // them, so red here proves the order was kept within the batch.
    EXPECT_EQ(hueAt(picture, kSide / 2 + 25, kSide / 2), Hue::Red) << "the card beside on top";
}

TEST_F(OffscreenRender, APicturesClearMiddleIsNotDrawn) {
    const auto picture = render([&](platform::Scene& scene) {
        addCard(scene, {0, 0, 0});
        auto& frame = addCard(scene, {0, 0, 0});
        // Swaps the picture of an ordinary card. The ring has the same size and place as the card
        // below, so only its clear middle, columns 158 to 241, can let the red at column 175
        // through.
        frame.sprite = &scene.assets().sprite("images/frame.png");
        frame.sortingOrder = 1;
    });
    const auto& tally = painter_->lastFrame();
    EXPECT_EQ(tally.items, 2);
    EXPECT_EQ(tally.cut, 1) << "the outline, drawn round its middle";
    // A covering picture with a clear middle must not count as opaque, or the card under it would
    // be dropped.
    EXPECT_EQ(tally.hidden, 0);
    EXPECT_EQ(hueAt(picture, kSide / 2 - 25, kSide / 2), Hue::Red) << "the card shows inside";
}

TEST_F(OffscreenRender, ALabelIsDrawnCentredInItsRectangle) {
    const auto picture = render([&](platform::Scene& scene) {
        auto& canvas = scene.createObject("Canvas");
        canvas.addComponent<platform::Canvas>();
        auto& label = scene.createObject("Label", &canvas);
        // The canvas is 1920 units high, as 480 is a quarter of it, so one unit is 400 / 1920
        // pixels. The rectangle is then about 250 x 83 pixels and its centre lies 100 pixels above
        // the middle, at y = 100.
        label.addComponent<platform::RectTransform>().size = {1200.0f, 400.0f};
        label.setLocalPosition({0.0f, 480.0f, 0.0f}); // a quarter of the canvas above the centre
        auto& text = label.addComponent<platform::Text>();
        text.text = "ZARVO";
        text.fontSize = 200.0f; // about 42 pixels
        text.color = platform::kWhite;
    });
    Extent e;
    int bright = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Counts nearly white pixels only. extentOf() would take in the faint smoothed edges
            // of the letters as well and make the label look larger.
            if (picture.at(x, y)[0] > 200) {
                ++bright;
                e.minX = std::min(e.minX, x);
                e.maxX = std::max(e.maxX, x);
                e.minY = std::min(e.minY, y);
                e.maxY = std::max(e.maxY, y);
            }
        }
    }
    EXPECT_GT(bright, 300);
    EXPECT_NEAR((e.minX + e.maxX) / 2.0, kSide / 2.0, 3.0);
    EXPECT_NEAR((e.minY + e.maxY) / 2.0, kSide / 4.0, 4.0);
    EXPECT_GT(e.height(), 25); // capitals of a 42-pixel font
    EXPECT_LT(e.height(), 45);
}

TEST_F(OffscreenRender, TheAdStandInsShowAStripAndACoveringPanelWithACloseButton) {
    const platform::Screen screen = video_.screen();
    // The square window shows the game's portrait picture in its middle.
    const float left = static_cast<float>(kSide - screen.width) / 2.0f;
    // Declared outside the scene's builder so that the ads live on after render() returns, through
    // the later frames.
    std::unique_ptr<platform::BannerView> banner;
    std::unique_ptr<platform::InterstitialAd> interstitial;
    render([&](platform::Scene& scene) {
        addCard(scene, {0, 0, 0});
        banner = std::make_unique<platform::BannerView>(
            scene.ads(), "banner", platform::AdSize::SmartBanner, platform::AdPosition::Bottom);
        banner->loadAd({});
    });
    engine_->frame(1.0); // the stand-in loads after half a second
    painter_->draw(platform::buildRenderList(*engine_));
    auto picture = video_.readFrame();
    const platform::Rect strip = platform::LocalAds::bannerRect(screen);
    // The ad rectangles are in the portrait picture's coordinates, so x needs the left margin
    // added to become a window column, while y is used as it is. at() gives a pointer, so the
    // colours are checked before `picture` is assigned again.
    const auto stripColour = picture.at(static_cast<int>(left + strip.x + strip.w * 0.75f),
                                        static_cast<int>(strip.y + strip.h / 2));
    EXPECT_GT(stripColour[0], 200);
    // Both red and blue must be high, which neither half of a card can give.
    EXPECT_GT(stripColour[2], 200) << "a light strip over the black background";
    EXPECT_EQ(hueAt(picture, kSide / 2 - 25, kSide / 2), Hue::Red)
        << "the game above it still shows";

    interstitial = std::make_unique<platform::InterstitialAd>(engine_->ads(), "interstitial");
    interstitial->loadAd({});
    engine_->frame(1.0);
    interstitial->show();
    engine_->frame(1.0 / 60.0);
    painter_->draw(platform::buildRenderList(*engine_));
    picture = video_.readFrame();
    EXPECT_NE(hueAt(picture, kSide / 2 - 25, kSide / 2), Hue::Red) << "the panel covers the game";
    const platform::Rect close = platform::LocalAds::closeButtonRect(screen);
    const auto centre = picture.at(static_cast<int>(left + close.x + close.w / 2),
                                   static_cast<int>(close.y + close.h / 2));
    // Two pixels in from the button's top left corner, where its dark ground shows clear of the X.
    const auto corner =
        picture.at(static_cast<int>(left + close.x + 2), static_cast<int>(close.y + 2));
    EXPECT_GT(centre[0], 200) << "the X crosses in the middle of the button";
    EXPECT_LT(corner[0], 80) << "on a dark button";
    banner.reset();
    interstitial.reset();
}

} // namespace

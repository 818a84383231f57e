// SDL's events reach the engine as taps, Back, the background and a close request.
#include "ads/LocalAds.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "headless/RecordingAudio.hpp"
#include "sdl/EventPump.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {

// The scene here loads nothing.
class NoAssets : public platform::AssetLoader {
public:
    const platform::Sprite& sprite(std::string_view path) override {
        throw platform::AssetError(std::string(path), "none");
    }
    const platform::AudioClip& clip(std::string_view path) override {
        throw platform::AssetError(std::string(path), "none");
    }
    std::string text(std::string_view path, std::size_t) override {
        throw platform::AssetError(std::string(path), "none");
    }
};

class TapCounter : public platform::Tappable {
public:
    // Counts calls rather than keeping a flag, so that one press delivered twice shows up as 2.
    bool onTap() override {
        ++taps;
        return true;
    }
    int taps = 0;
};

// A 200 x 100 screen with two tap targets, the left half and the right half.
class EventPumpFixture : public testing::Test {
protected:
    // Some tests call this again by hand to get a new engine, which replaces the old one and
    // points left_ and right_ at new targets. An EventPump is bound to the engine it was given, so
    // it must be made after the last SetUp(). The recorded audio and the data folder are shared by
    // the engines of one test.
    void SetUp() override {
        platform::EngineConfig config;
        config.screen = {200, 100};
        config.dataDir = folder_;
        // Read only here, so a test that changes phone_ must call SetUp() again for it to count.
        config.pauseWhenUnfocused = phone_;
        std::filesystem::create_directories(folder_);
        engine_ = std::make_unique<platform::Engine>(config, assets_, audio_, ads_);
        engine_->sceneManager().registerScene("Taps", [this](platform::Scene& scene) {
            auto& camera = scene.createObject("Main Camera");
            auto& c = camera.addComponent<platform::Camera>();
            // The size is half the view's height: 2 units high, and 4 wide because the screen is
            // twice as wide as it is high. World x therefore runs from -2 to 2.
            c.orthographicSize = 1.0f; // 2 x 4 world units
            camera.setPosition({0.0f, 0.0f, -10.0f});
            scene.setMainCamera(&c);
            left_ = &target(scene, -1.0f);
            right_ = &target(scene, 1.0f);
        });
        engine_->sceneManager().loadNow("Taps");
        engine_->frame(1.0 / 60.0);
    }
    void TearDown() override {
        // The engine goes before its data folder does. The error code keeps a failed removal from
        // throwing out of the teardown.
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // With a 2 x 2 box, a target at x -1 covers -2 to 0 and one at 1 covers 0 to 2, so together
    // they fill the view and meet in the middle.
    static TapCounter& target(platform::Scene& scene, float x) {
        auto& o = scene.createObject("Target");
        o.setPosition({x, 0.0f, 0.0f});
        o.addComponent<platform::BoxCollider2D>().size = platform::Vec2{2.0f, 2.0f};
        return o.addComponent<TapCounter>();
    }

    // SDL gives finger positions as fractions of the window, not pixels: x 0.25 on the 200 pixel
    // wide screen is pixel 50, the centre of the left target.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // Here x and y are pixels, unlike a finger's. `which` tells a real mouse from the one SDL
    // makes up for touches, SDL_TOUCH_MOUSEID.
    static SDL_Event mouse(Uint32 type, Uint32 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Only the scancode is filled in; the key symbol stays zero, so the pump has to recognise keys
    // by scancode.
    static SDL_Event key(SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        return e;
    }
    static SDL_Event window(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    // The process id keeps test processes running side by side out of each other's folder.
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("zarvo-events-" + std::to_string(::getpid()));
    bool phone_ = false;
    NoAssets assets_;
    platform::headless::RecordingAudio audio_;
    platform::LocalAds ads_;
    // Declared after the assets, audio and ads it is built on, so it is destroyed before them.
    std::unique_ptr<platform::Engine> engine_;
    // Owned by the scene, so both pointers are good only until the engine is replaced or reset.
    TapCounter* left_ = nullptr;
    TapCounter* right_ = nullptr;
};

TEST_F(EventPumpFixture, EveryFingerAndTheMouseTapOnceAndSynthesisedMiceAreIgnored) {
    platform::sdl::EventPump pump(*engine_);
    // Two people tap at once with fingers SDL numbers arbitrarily; the mouse SDL makes up for a
    // finger must not tap a second time.
    pump.handle(finger(SDL_FINGERDOWN, 0x7fff0001, 0.25f, 0.5f));
    pump.handle(finger(SDL_FINGERDOWN, 0x7fff0002, 0.75f, 0.5f));
    // Pixel 50 is on the left target, so a made-up click that got through would raise left_ to 2.
    pump.handle(mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 50, 50));
    pump.handle(finger(SDL_FINGERUP, 0x7fff0001, 0.25f, 0.5f));
    pump.handle(finger(SDL_FINGERUP, 0x7fff0002, 0.75f, 0.5f));
    engine_->frame(1.0 / 60.0);
    EXPECT_EQ(left_->taps, 1);
    EXPECT_EQ(right_->taps, 1);

    // A real mouse, id 0, at pixel 150 on the right target. The counts run on from the fingers'
    // taps, hence 2 on the right and still 1 on the left.
    pump.handle(mouse(SDL_MOUSEBUTTONDOWN, 0, 150, 50));
    pump.handle(mouse(SDL_MOUSEBUTTONUP, 0, 150, 50));
    engine_->frame(1.0 / 60.0);
    EXPECT_EQ(left_->taps, 1);
    EXPECT_EQ(right_->taps, 2);
}

TEST_F(EventPumpFixture, TwoFingersHeldAtOnceEachClickTheirOwnButton) {
    // A button clicks when the finger that pressed it lifts over it, so two fingers that SDL
    // reports at once must stay two fingers for the game.
    int leftClicks = 0;
    int rightClicks = 0;
    engine_->sceneManager().registerScene("Buttons", [&](platform::Scene& scene) {
        auto& camera = scene.createObject("Main Camera");
        auto& c = camera.addComponent<platform::Camera>();
        camera.setPosition({0.0f, 0.0f, -10.0f});
        scene.setMainCamera(&c);
        auto& canvas = scene.createObject("Canvas");
        canvas.addComponent<platform::Canvas>(); // 3840 x 1920 units on the 200 x 100 screen
        // One pixel is 19.2 canvas units, so a button centred at -960 has its middle at pixel 50,
        // under the finger at 0.25. At 1800 units wide it ends 60 units short of the screen's
        // centre, which keeps the two buttons apart.
        for (const auto& [x, clicks] :
             {std::pair{-960.0f, &leftClicks}, std::pair{960.0f, &rightClicks}}) {
            auto& button = scene.createObject("Button", &canvas);
            button.setLocalPosition({x, 0.0f, 0.0f});
            button.addComponent<platform::RectTransform>().size = {1800.0f, 1800.0f};
            auto& b = button.addComponent<platform::Button>();
            // The pointer is copied into the handler because the loop's own variables are gone by
            // the time a click comes; the counters it points to outlive the frames run here.
            b.addClickHandler(b, [counter = clicks] { ++*counter; });
        }
    });
    engine_->sceneManager().loadNow("Buttons");
    engine_->frame(1.0 / 60.0);

    platform::sdl::EventPump pump(*engine_);
    pump.handle(finger(SDL_FINGERDOWN, 0x7fff0001, 0.25f, 0.5f));
    pump.handle(finger(SDL_FINGERDOWN, 0x7fff0002, 0.75f, 0.5f));
    // This frame runs with both fingers down, so press and release reach the buttons in different
    // frames.
    engine_->frame(1.0 / 60.0);
    pump.handle(finger(SDL_FINGERUP, 0x7fff0001, 0.25f, 0.5f));
    pump.handle(finger(SDL_FINGERUP, 0x7fff0002, 0.75f, 0.5f));
    engine_->frame(1.0 / 60.0);
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 1);
}

TEST_F(EventPumpFixture, EscapeAndTheAndroidBackKeyAreBack) {
    for (const SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        SetUp(); // a fresh game: without a back handler, Back quits
        platform::sdl::EventPump pump(*engine_);
        // An ordinary key goes first, to show that it is not just any key that quits.
        pump.handle(key(SDL_SCANCODE_SPACE));
        engine_->frame(1.0 / 60.0);
        EXPECT_FALSE(engine_->application().quitRequested());
        pump.handle(key(code));
        engine_->frame(1.0 / 60.0);
        EXPECT_TRUE(engine_->application().quitRequested()) << SDL_GetScancodeName(code);
    }
}

TEST_F(EventPumpFixture, TheClockStandsStillWhileMinimisedOrInTheBackground) {
    platform::sdl::EventPump pump(*engine_);
    const double before = engine_->clock().now();
    pump.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    pump.handle(background);
    pump.handle(window(SDL_WINDOWEVENT_RESTORED)); // still in the background: not yet back
    // No time at all may pass while held, so the clock is compared exactly rather than within a
    // tolerance.
    engine_->frame(0.1);
    EXPECT_EQ(engine_->clock().now(), before);
    EXPECT_TRUE(audio_.paused());

    // The window was already restored, so the background was the last thing holding the game.
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    pump.handle(foreground);
    engine_->frame(0.1);
    EXPECT_GT(engine_->clock().now(), before);
    EXPECT_FALSE(audio_.paused());
}

TEST_F(EventPumpFixture, LosingTheFocusStopsTheGameOnAPhoneOnly) {
    for (const bool phone : {false, true}) {
        phone_ = phone;
        SetUp();
        platform::sdl::EventPump pump(*engine_);
        const double before = engine_->clock().now();
        pump.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
        engine_->frame(0.1);
        // Both sides are truth values: with phone false the clock must have moved, with phone true
        // it must not have.
        EXPECT_EQ(engine_->clock().now() == before, phone) << "phone " << phone;
        EXPECT_EQ(audio_.paused(), phone);
        pump.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED));
        // Read again after the focus returns, because on the desktop the clock has been running
        // all along.
        const double back = engine_->clock().now();
        engine_->frame(0.1);
        EXPECT_GT(engine_->clock().now(), back);
        EXPECT_FALSE(audio_.paused());
    }
}

TEST_F(EventPumpFixture, APhoneGoesOnOnlyWhenBackAndFocusedAgain) {
    // Android leaves with the focus first and comes back before it gets the focus again.
    phone_ = true;
    // The fixture has already built an engine with phone_ false; this one replaces it.
    SetUp();
    platform::sdl::EventPump pump(*engine_);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    pump.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    pump.handle(background);
    pump.handle(foreground);
    const double before = engine_->clock().now();
    engine_->frame(0.1);
    // The app is in the foreground again but the focus is still lost, and that alone must keep the
    // clock and the audio stopped.
    EXPECT_EQ(engine_->clock().now(), before);
    EXPECT_TRUE(audio_.paused());
    pump.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    engine_->frame(0.1);
    EXPECT_GT(engine_->clock().now(), before);
    EXPECT_FALSE(audio_.paused());
}

TEST_F(EventPumpFixture, ClosingTheWindowAsksToQuit) {
    platform::sdl::EventPump pump(*engine_);
    EXPECT_FALSE(pump.closeRequested());
    // The request is kept by the pump itself and can be read at once, without running a frame.
    pump.handle(window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(pump.closeRequested());
}

} // namespace

// The engine's overlays: a modal one takes the taps and Back from the scene and stops the clock
// and the sound, from the frame after it went up until the frame after it went down.
#include "EngineFixture.hpp"

#include "engine/BoxCollider2D.hpp"
#include "engine/Canvas.hpp"
#include "engine/Overlay.hpp"
#include "engine/RenderList.hpp"
#include "engine/SpriteRenderer.hpp"

#include <string>
#include <vector>

namespace {

using platform::PointerEvent;
using platform::Vec2;

// Records what reached it and draws one label with its name.
class RecordingModal : public platform::ModalOverlay {
public:
    explicit RecordingModal(std::string name) : name_(std::move(name)) {}
    void draw(platform::RenderList::Layer& out, const platform::Screen&) const override {
        out.add(platform::RenderList::Label{name_, {}, 10.0f, platform::kWhite});
    }
    void pointer(const PointerEvent& event, const platform::Screen&) override {
        events.push_back(event.phase);
    }
    void back() override { ++backs; }

    std::vector<PointerEvent::Phase> events;
    int backs = 0;

private:
    std::string name_;
};

class Strip : public platform::Overlay {
public:
    void draw(platform::RenderList::Layer& out, const platform::Screen&) const override {
        out.add(platform::RenderList::Label{"strip", {}, 10.0f, platform::kWhite});
    }
};

class Counter : public platform::Tappable {
public:
    explicit Counter(int& taps) : taps_(taps) {}
    bool onTap() override { return ++taps_ > 0; }

private:
    int& taps_;
};

platform::Sequence raiseNextFrame(platform::Engine& engine, platform::ModalOverlay& modal) {
    co_await platform::wait(0.0);
    engine.raiseModal(modal);
}

std::vector<std::string> overlayTexts(platform::Engine& engine) {
    std::vector<std::string> texts;
    for (const auto& label : platform::buildRenderList(engine).overlay.labels) {
        texts.push_back(label.text);
    }
    return texts;
}

class ModalTest : public EngineTest {
protected:
    void SetUp() override {
        load([this](platform::Scene& s) {
            auto& target = s.createObject("Target");
            target.addComponent<platform::SpriteRenderer>().sprite = &unitSprite();
            target.addComponent<platform::BoxCollider2D>();
            auto& counter = target.addComponent<Counter>(taps);
            s.setBackHandler(counter, [this] { return ++backs > 0; });
        });
        game.step();
    }
    platform::Engine& engine() { return game.engine(); }
    Vec2 target() { return engine().worldToScreen({0.0f, 0.0f}); }

    int taps = 0;
    int backs = 0;
};

TEST_F(ModalTest, TapsAndBackGoToTheModalAndTheClockStandsStillMeanwhile) {
    RecordingModal modal("modal");
    engine().raiseModal(modal);
    EXPECT_EQ(engine().modal(), &modal);
    const double up = engine().clock().now();
    game.pressScreen(target());
    game.releaseScreen(target());
    engine().pushBack();
    game.step(10);
    EXPECT_EQ(modal.events, (std::vector{PointerEvent::Phase::Down, PointerEvent::Phase::Up}));
    EXPECT_EQ(modal.backs, 1);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(backs, 0);
    EXPECT_FALSE(engine().application().quitRequested());
    EXPECT_TRUE(engine().clock().paused());
    EXPECT_TRUE(game.audio().paused());
    EXPECT_EQ(engine().clock().now(), up);

    engine().lowerModal(modal);
    EXPECT_EQ(engine().modal(), nullptr);
    game.tapScreen(target());
    EXPECT_EQ(taps, 1) << "taps reach the scene again at once";
    game.step();
    EXPECT_FALSE(engine().clock().paused());
    EXPECT_FALSE(game.audio().paused());
}

// What a full-screen ad shown at the end of a match's frame does: that frame runs to its end on
// the time it began with, and the clock stops with the next one.
TEST_F(ModalTest, AModalRaisedDuringAFrameStopsTheClockFromTheNextFrame) {
    RecordingModal modal("modal");
    game.scene().createObject("host").addComponent<platform::Behaviour>().startSequence(
        raiseNextFrame(engine(), modal));
    const double before = engine().clock().now();
    game.step();
    ASSERT_EQ(engine().modal(), &modal);
    EXPECT_DOUBLE_EQ(engine().clock().now(), before + game.stepSeconds());
    EXPECT_FALSE(engine().clock().paused());
    EXPECT_FALSE(game.audio().paused());
    game.step();
    EXPECT_DOUBLE_EQ(engine().clock().now(), before + game.stepSeconds());
    EXPECT_TRUE(engine().clock().paused());
    EXPECT_TRUE(game.audio().paused());
}

// A finger that pressed a button before the modal went up and is lifted on the modal neither
// clicks nor leaves the button held down.
TEST_F(ModalTest, APressLiftedOnTheModalEndsWithoutAClick) {
    auto& canvas = game.scene().createObject("Canvas");
    canvas.addComponent<platform::Canvas>();
    auto& o = game.scene().createObject("Button", &canvas);
    o.addComponent<platform::RectTransform>().size = {200, 200};
    auto& button = o.addComponent<platform::Button>();
    int clicks = 0;
    button.addClickHandler(button, [&clicks] { ++clicks; });
    game.step();
    const Vec2 at = game.canvasToScreen({0, 0});
    game.pressScreen(at);
    game.step();
    ASSERT_TRUE(button.pressed());
    RecordingModal modal("modal");
    engine().raiseModal(modal);
    game.releaseScreen(at);
    game.step();
    EXPECT_FALSE(button.pressed());
    engine().lowerModal(modal);
    game.releaseScreen(at);
    game.step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ModalTest, TheModalRaisedLastTakesTheInputAndAllDrawOverThePlainOverlays) {
    Strip strip;
    RecordingModal below("below");
    RecordingModal above("above");
    engine().addOverlay(strip);
    engine().raiseModal(below);
    engine().raiseModal(above);
    engine().raiseModal(below); // already up: stays where it is
    EXPECT_EQ(overlayTexts(engine()), (std::vector<std::string>{"strip", "below", "above"}));
    engine().pushBack();
    game.step();
    EXPECT_EQ(above.backs, 1);
    EXPECT_EQ(below.backs, 0);

    engine().lowerModal(above);
    engine().pushBack();
    game.step();
    EXPECT_EQ(below.backs, 1);
    EXPECT_TRUE(engine().clock().paused()) << "one is still up";

    engine().lowerModal(below);
    engine().lowerModal(below); // not up: nothing happens
    engine().removeOverlay(strip);
    EXPECT_TRUE(overlayTexts(engine()).empty());
}

} // namespace

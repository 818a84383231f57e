// A scene whose frame follows the window: a new portrait shape reaches its behaviours as a frame
// change first (the world is laid out then), then as a screen change with the canvases already
// fitted; its canvases keep the shape they were made in, held whole. A scene that does not
// follow keeps its frame.
#include "EngineFixture.hpp"
#include "engine/Canvas.hpp"
#include "engine/Component.hpp"
#include "engine/Engine.hpp"

#include <string>
#include <vector>

namespace {

// Writes down what it hears, with the canvas's width in world units at that moment.
class Listener : public platform::Behaviour {
public:
    std::vector<std::string>* heard = nullptr;
    platform::SceneObject* canvas = nullptr;

    void onFrameChanged() override { note("frame"); }
    void onScreenChanged() override { note("screen"); }

private:
    void note(const char* what) {
        const platform::Screen& f = scene().frame();
        const float worldWidth =
            canvas->getComponent<platform::RectTransform>()->size.x * canvas->localScale().x;
        heard->push_back(std::string(what) + " " + std::to_string(f.width) + "x" +
                         std::to_string(f.height) + " canvas " + std::to_string(worldWidth));
    }
};

class FrameFollow : public EngineTest {
protected:
    FrameFollow() : EngineTest(options()) {}
    static platform::headless::HeadlessOptions options() {
        platform::headless::HeadlessOptions o;
        o.screen = {540, 960};
        return o;
    }
    void build(bool follows) {
        load([this, follows](platform::Scene& s) {
            s.setFrameFollowsWindow(follows);
            auto& canvas = s.createObject("Canvas");
            canvas.addComponent<platform::Canvas>();
            auto& listener = s.createObject("Listener").addComponent<Listener>();
            listener.heard = &heard;
            listener.canvas = &canvas;
        });
        game.step();
    }
    void turn(platform::Screen to) {
        game.resize(to);
        game.step();
    }
    std::vector<std::string> heard;
};

// The camera's orthographic size is 5: the frame is 10 units high, 5.625 wide at 9:16 and
// 4.5 at 9:20.
TEST_F(FrameFollow, ANewShapeIsAFrameChangeThenAScreenChange) {
    build(true);
    turn({432, 960});
    // Same shape in other pixels: nothing to lay out again.
    turn({864, 1920});
    turn({540, 960});
    const std::vector<std::string> expected = {
        // The 9:16 canvas held whole in the narrower frame, fitted before the screen change.
        "frame 432x960 canvas 5.625000",  "screen 432x960 canvas 4.500000",
        "screen 432x960 canvas 4.500000", "frame 540x960 canvas 4.500000",
        "screen 540x960 canvas 5.625000",
    };
    EXPECT_EQ(heard, expected);
}

TEST_F(FrameFollow, AFrameThatDoesNotFollowStaysAsMade) {
    build(false);
    turn({432, 960});
    const std::vector<std::string> expected = {"screen 540x960 canvas 5.625000"};
    EXPECT_EQ(heard, expected);
}

} // namespace

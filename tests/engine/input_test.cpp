/*
 * Sends presses, releases and taps through the headless game and checks who receives them:
 * colliders in the world, buttons on a canvas, or a press watcher. Tapped world objects write
 * their names into one list, whose order is the order of the taps, while buttons write into a list
 * owned by the test. After sending single presses and releases a test must call step() before it
 * looks at the result, and may send several first to have them handled in one frame; after the tap
 * helpers it looks at once.
 */
#include "EngineFixture.hpp"

#include "engine/BoxCollider2D.hpp"
#include "engine/Canvas.hpp"
#include "engine/SpriteRenderer.hpp"

#include <string>
#include <vector>

using platform::Scene;
using platform::SceneObject;
using platform::Vec2;

namespace {

// Records which objects were tapped.
class TapRecorder : public platform::Tappable {
public:
    // The list is held by reference and shared by the recorders of a test, so it has to outlive
    // them.
    TapRecorder(std::vector<std::string>& log) : log_(log) {}
    bool onTap() override {
        log_.push_back(object().name());
        return true;
    }

private:
    std::vector<std::string>& log_;
};

} // namespace

class InputTest : public EngineTest {
protected:
    // GoogleTest makes a new fixture for each test, so every test begins with an empty scene and
    // empty lists.
    void SetUp() override { scene = &load(); }

    // The sprite is one world unit square and centred on the object, so a tap counts up to 0.5 to
    // either side of `at`. No collider size is set here.
    SceneObject& tappable(const std::string& name, Vec2 at, int order) {
        auto& o = scene->createObject(name);
        o.setPosition({at, 0});
        auto& r = o.addComponent<platform::SpriteRenderer>();
        r.sprite = &unitSprite();
        r.sortingOrder = order;
        o.addComponent<platform::BoxCollider2D>();
        o.addComponent<TapRecorder>(taps);
        return o;
    }

    // Position and size are in canvas units: 200 x 200 around `canvasAt` reaches 100 to each side.
    platform::Button& button(Vec2 canvasAt, std::vector<std::string>& clicks,
                             const std::string& name) {
        // Made by the first button of a test and shared by the later ones.
        if (!canvas) {
            canvas = &scene->createObject("Canvas");
            canvas->addComponent<platform::Canvas>();
        }
        auto& o = scene->createObject(name, canvas);
        o.setLocalPosition({canvasAt, 0});
        o.addComponent<platform::RectTransform>().size = {200, 200};
        auto& b = o.addComponent<platform::Button>();
        // The name is captured by copy because the caller's string may be a temporary that is gone
        // after this call; `clicks` is captured by reference and must live as long as clicks can
        // arrive. The button is its own handler's owner.
        b.addClickHandler(b, [&clicks, name] { clicks.push_back(name); });
        return b;
    }

    Scene* scene = nullptr;
    SceneObject* canvas = nullptr;
    std::vector<std::string> taps;
};

TEST_F(InputTest, OverlappingCollidersTheOneDrawnOnTopWins) {
    tappable("under", {0, 0}, 5);
    tappable("over", {0.3f, 0}, 9);
    tappable("elsewhere", {3, 3}, 1);
    // "under" covers x from -0.5 to 0.5 and "over" from -0.2 to 0.8, so 0.1 lies in both and order
    // 9 beats 5.
    game.tapWorld({0.1f, 0});
    game.tapWorld({-0.4f, 0}); // only "under" reaches this far left
    EXPECT_EQ(taps, (std::vector<std::string>{"over", "under"}));
}

TEST_F(InputTest, DrawOrderOfAChildDecidesForItsParentsCollider) {
    // A card: the collider sits on the root, the pictures on its children.
    auto& low = tappable("low", {0, 0}, 50);
    // The root has no renderer of its own, so only the face's 60 can lift the card above the 50 of
    // "low".
    auto& card = scene->createObject("card");
    auto& face = scene->createObject("face", &card);
    auto& r = face.addComponent<platform::SpriteRenderer>();
    r.sprite = &unitSprite();
    r.sortingOrder = 60;
    card.addComponent<platform::BoxCollider2D>().size = Vec2{1, 1};
    card.addComponent<TapRecorder>(taps);
    (void)low;
    game.tapWorld({0, 0});
    EXPECT_EQ(taps, std::vector<std::string>{"card"});
}

TEST_F(InputTest, DisabledCollidersInactiveAndDestroyedObjectsTakeNoTaps) {
    // The three that must not answer all lie above this one, so any of them taking the tap would
    // keep "below" out of the list.
    tappable("below", {0, 0}, 1);
    tappable("disabled", {0, 0}, 10).getComponent<platform::BoxCollider2D>()->enabled = false;
    tappable("inactive", {0, 0}, 11).setActive(false);
    // Destroyed objects stay until the frame ends, but are gone for taps at once.
    scene->destroy(tappable("destroyed", {0, 0}, 12));
    game.tapWorld({0, 0});
    EXPECT_EQ(taps, std::vector<std::string>{"below"});
}

TEST_F(InputTest, ADisabledBehaviourDoesNotAnswer) {
    // Only the behaviour is switched off; the collider under the tap stays enabled.
    tappable("off", {0, 0}, 1).getComponent<TapRecorder>()->enabled = false;
    game.tapWorld({0, 0});
    EXPECT_TRUE(taps.empty());
}

TEST_F(InputTest, AnEdgeOnObjectCannotBeTapped) {
    auto& card = tappable("card", {0, 0}, 1);
    // Turned by 90 degrees about the vertical axis the square is seen with no width. At 180
    // degrees it is mirrored but again one unit wide, so the tap at 0.2 below lands on it.
    card.setLocalEulerAngles({0, 90, 0});
    game.tapWorld({0, 0});
    EXPECT_TRUE(taps.empty());
    card.setLocalEulerAngles({0, 180, 0});
    game.tapWorld({0.2f, 0});
    EXPECT_EQ(taps, std::vector<std::string>{"card"});
}

TEST_F(InputTest, TwoFingersInOneFrameReachTwoObjects) {
    tappable("left", {-2, 0}, 1);
    tappable("right", {2, 0}, 1);
    // Different finger numbers keep the two presses apart, and both are sent before the one step.
    game.pressScreen(game.engine().worldToScreen({-2, 0}), 1);
    game.pressScreen(game.engine().worldToScreen({2, 0}), 2);
    game.step();
    EXPECT_EQ(taps, (std::vector<std::string>{"left", "right"}));
}

TEST_F(InputTest, AButtonClicksOnReleaseInsideTheSameButton) {
    std::vector<std::string> clicks;
    button({0, 0}, clicks, "a");
    // Spans 400 to 600 in height against -100 to 100 for "a", so the two never overlap.
    button({0, 500}, clicks, "b");
    const Vec2 a = game.canvasToScreen({0, 0});
    const Vec2 b = game.canvasToScreen({0, 500});

    game.pressScreen(a);
    game.step();
    EXPECT_TRUE(clicks.empty()); // nothing on press
    game.releaseScreen(a);
    game.step();
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});

    game.pressScreen(a); // slide off onto another button: no click
    game.releaseScreen(b);
    game.step();
    game.releaseScreen(b); // a release with no press
    game.step();
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
}

TEST_F(InputTest, UiTakesTheTapBeforeCollidersBehindIt) {
    std::vector<std::string> clicks;
    // Even order 100 does not help the card: world and canvas origin meet at the screen centre,
    // and the canvas is asked first.
    tappable("card", {0, 0}, 100);
    button({0, 0}, clicks, "ui");
    game.tapWorld({0, 0});
    EXPECT_EQ(clicks, std::vector<std::string>{"ui"});
    EXPECT_TRUE(taps.empty());
}

TEST_F(InputTest, AButtonDestroyedBetweenPressAndReleaseDoesNotClick) {
    std::vector<std::string> clicks;
    auto& b = button({0, 0}, clicks, "gone");
    const Vec2 at = game.canvasToScreen({0, 0});
    game.pressScreen(at);
    game.step();
    scene->destroy(b.object());
    // Lets the destruction finish, so the release arrives when the button pressed earlier no
    // longer exists.
    game.step();
    game.releaseScreen(at);
    game.step(); // ASan would see a freed button touched here
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InputTest, FlatObjectsWithDepthScaleZeroTakeTaps) {
    // Layout code sets scales as two numbers, which leaves the depth scale at 0.
    auto& card = tappable("flat", {1, 1}, 1);
    // Around (1, 1) the card now covers x from 0 to 2 and y from 0.75 to 1.25. With depth scale 0
    // its full 3D transform has no inverse, so a hit test cannot depend on one.
    card.setLocalScale({2, 0.5f, 0});
    game.tapWorld({1.9f, 1.2f});
    game.tapWorld({1.0f, 1.3f}); // above its squashed height
    EXPECT_EQ(taps, std::vector<std::string>{"flat"});
    std::vector<std::string> clicks;
    button({0, 0}, clicks, "flat-button").object().setLocalScale({1, 1, 0});
    game.tapCanvas({90, 90});
    EXPECT_EQ(clicks, std::vector<std::string>{"flat-button"});
}

namespace {
// Counts clicks in itself, so that a handler running after it has gone touches freed memory.
class ClickCounter : public platform::Behaviour {
public:
    int clicks = 0;
};
} // namespace

TEST_F(InputTest, AClickHandlerGoesWithTheBehaviourThatRegisteredIt) {
    std::vector<std::string> clicks;
    platform::Button& b = button({0, 0}, clicks, "stays");
    auto& gone = scene->createObject("Screen").addComponent<ClickCounter>();
    auto& kept = scene->createObject("Other").addComponent<ClickCounter>();
    // The first argument is the owner. The button outlives this one, so the handler must be
    // dropped when its owner is destroyed.
    b.addClickHandler(gone, [&gone] { ++gone.clicks; });
    b.addClickHandler(kept, [&kept] { ++kept.clicks; });
    game.tapCanvas({0, 0});
    EXPECT_EQ(gone.clicks, 1);
    scene->destroy(gone);
    game.step();
    game.tapCanvas({0, 0}); // ASan: a handler calling into the freed behaviour
    EXPECT_EQ(kept.clicks, 2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"stays", "stays"}));
}

TEST_F(InputTest, APressWatcherSeesEveryPressFirstAndTakesNoneAndGoesWithItsOwner) {
    std::vector<std::string> clicks;
    tappable("card", {2, 2}, 1);
    button({0, 0}, clicks, "button");
    // Has no collider, so its recorder never logs a tap itself and serves only as the watcher's
    // owner.
    auto& watcherHost = scene->createObject("watcher");
    auto& owner = watcherHost.addComponent<TapRecorder>(taps);
    scene->setPressWatcher(owner, [this] { taps.push_back("watched"); });
    game.tapWorld({2, 2});
    game.tapCanvas({0, 0});
    game.tapWorld({-3, -3}); // nothing there: still a press
    EXPECT_EQ(taps, (std::vector<std::string>{"watched", "card", "watched", "watched"}));
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});

    // Destroying the host takes the owner component with it, and the watcher must then fall silent
    // while the card still answers.
    scene->destroy(watcherHost);
    game.step();
    taps.clear();
    game.tapWorld({2, 2});
    EXPECT_EQ(taps, std::vector<std::string>{"card"});
}

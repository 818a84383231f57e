/*
 * Checks that tweens of position, scale, rotation and alpha follow their curve, land on their
 * target and stop when replaced or when what they change is destroyed. The tests start them
 * through scene->tweens(), let time pass with game.run() or a single game.step(), then read the
 * values and the count of running tweens. Moves, scales and turns belong to an object, while a
 * fade belongs to one component, which can go before its object does.
 */
#include "EngineFixture.hpp"

#include "engine/Canvas.hpp"
#include "engine/SpriteRenderer.hpp"

#include <string>

using platform::Scene;
using platform::SceneObject;
using platform::Vec3;

class TweenTest : public EngineTest {
protected:
    void SetUp() override { scene = &load(); }
    SceneObject& object() { return scene->createObject("o"); }
    Scene* scene = nullptr;
};

TEST_F(TweenTest, EndsExactlyOnTheTargetValues) {
    SceneObject& o = object();
    o.setPosition({0.1f, 0.2f, 0.0f});
    auto& r = o.addComponent<platform::SpriteRenderer>();
    r.color.a = 0.0f;
    scene->tweens().move(o, {1.7f, -2.3f, 0.0f}, 0.2f);
    scene->tweens().scale(o, {0.3f, 0.7f, 1.0f}, 0.5f);
    scene->tweens().fade(r, 0.6f, 0.5f);
    game.run(0.1);
    // Halfway through the 0.2 move: a tween that jumped to its end at once would fail here.
    EXPECT_NE(o.position(), Vec3(1.7f, -2.3f, 0.0f));
    game.run(1.0);
    // Compared exactly, without a tolerance: start + (target - start) can miss the target by a
    // rounding error in floats, so the last step has to set the target itself.
    EXPECT_EQ(o.position(), Vec3(1.7f, -2.3f, 0.0f));
    EXPECT_EQ(o.localScale(), Vec3(0.3f, 0.7f, 1.0f));
    EXPECT_EQ(r.color.a, 0.6f);
    EXPECT_EQ(scene->tweens().running(), 0u);
}

TEST_F(TweenTest, EasesOutQuadratically) {
    SceneObject& o = object();
    // No easing is passed, so this pins the default curve; a linear one would stand at 0.5.
    scene->tweens().move(o, {1.0f, 0.0f, 0.0f}, 1.0f);
    game.run(0.5);
    EXPECT_NEAR(o.position().x, 0.75f, 1e-4f); // t * (2 - t) at t = 0.5
}

struct TurnCase {
    Vec3 from;
    Vec3 to;
    // Compared as a plain number, not modulo 360: from 350 to 10 the midpoint is 350 + 20 / 2 =
    // 360, and 0 would fail.
    Vec3 midway; // where the object stands halfway (linear easing)
};

class TweenRotationTest : public TweenTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TweenRotationTest, TurnsTheShorterWayRoundPerAxis) {
    const TurnCase c = GetParam();
    SceneObject& o = object();
    o.setLocalEulerAngles(c.from);
    // Linear, so that half the time is half the angle; the default curve would be three quarters
    // round.
    scene->tweens().rotate(o, c.to, 1.0f, platform::Ease::Linear);
    game.run(0.5);
    const Vec3 e = o.localEulerAngles();
    EXPECT_NEAR(e.x, c.midway.x, 1e-3f);
    EXPECT_NEAR(e.y, c.midway.y, 1e-3f);
    EXPECT_NEAR(e.z, c.midway.z, 1e-3f);
    game.run(1.0);
    // Same orientation as the target, whatever the angle's name.
    EXPECT_NEAR(std::abs(glm::dot(o.localRotation(), platform::quatFromEuler(c.to))), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, TweenRotationTest,
    ::testing::Values(TurnCase{{0, 0, 0}, {0, 90, 0}, {0, 45, 0}},
                      TurnCase{{0, 180, 0}, {0, 90, 0}, {0, 135, 0}},    // back 90, not on 270
                      TurnCase{{0, 0, 0}, {0, 270, 0}, {0, -45, 0}},     // 270 is -90
                      TurnCase{{0, -90, 0}, {0, -180, 0}, {0, -135, 0}}, // 0 -> -90 -> -180
                      TurnCase{{0, 0, 350}, {0, 0, 10}, {0, 0, 360}},    // through 0, 20 degrees
                      TurnCase{{0, 0, 0}, {0, 0, -10}, {0, 0, -5}}),
    [](const auto& info) {
        // "From0_0_350To0_0_10": the turn in degrees, minus signs as "m".
        const auto angles = [](Vec3 v) {
            std::string out;
            for (const float a : {v.x, v.y, v.z}) {
                const int degrees = static_cast<int>(a);
                // GoogleTest allows only letters, digits and underscores in a test name, so a
                // minus sign cannot stay: {0, -90, 0} becomes "0_m90_0".
                out += (out.empty() ? "" : "_") + std::string(degrees < 0 ? "m" : "") +
                       std::to_string(degrees < 0 ? -degrees : degrees);
            }
            return out;
        };
        return "From" + angles(info.param.from) + "To" + angles(info.param.to);
    });

TEST_F(TweenTest, ZeroDurationSetsAtOnce) {
    SceneObject& o = object();
    auto& text = o.addComponent<platform::Text>();
    text.color.a = 1.0f;
    scene->tweens().fade(text, 0.0f, 0.0f);
    scene->tweens().move(o, {3, 4, 0}, 0.0f);
    // Read without running a frame: the calls themselves must have set the values.
    EXPECT_EQ(text.color.a, 0.0f);
    EXPECT_EQ(o.position(), Vec3(3, 4, 0));
    EXPECT_EQ(scene->tweens().running(), 0u);
}

TEST_F(TweenTest, ANewTweenOfTheSamePropertyReplacesTheRunningOne) {
    SceneObject& o = object();
    scene->tweens().move(o, {10, 0, 0}, 1.0f);
    scene->tweens().scale(o, {2, 2, 2}, 1.0f); // another property: untouched by the replacement
    game.run(0.5);
    const float reached = o.position().x;
    scene->tweens().move(o, {0, 5, 0}, 0.2f);
    EXPECT_EQ(scene->tweens().running(), 2u);
    game.step();
    // The new move starts at about 7.5 and heads for x = 0, whereas the old one would have gone on
    // towards 10.
    EXPECT_LE(o.position().x, reached); // no jump back onto the older curve
    game.run(1.0);
    EXPECT_EQ(o.position(), Vec3(0, 5, 0));
    EXPECT_EQ(o.localScale(), Vec3(2, 2, 2));
}

TEST_F(TweenTest, ZeroDurationCancelsARunningTweenOfThatProperty) {
    SceneObject& o = object();
    auto& r = o.addComponent<platform::SpriteRenderer>();
    scene->tweens().fade(r, 0.0f, 1.0f);
    scene->tweens().fade(r, 1.0f, 0.0f);
    game.run(1.0);
    // Had the first fade survived, it would have pulled the alpha back to 0 by now.
    EXPECT_EQ(r.color.a, 1.0f);
}

TEST_F(TweenTest, ATweenDiesWithItsTarget) {
    SceneObject& parent = object();
    SceneObject& child = scene->createObject("child", &parent);
    auto& r = child.addComponent<platform::SpriteRenderer>();
    scene->tweens().move(child, {5, 5, 0}, 1.0f);
    scene->tweens().fade(r, 0.0f, 1.0f);
    SceneObject& survivor = object();
    scene->tweens().move(survivor, {1, 0, 0}, 1.0f);
    game.run(0.2);
    scene->destroy(parent);
    game.step();
    // The step finishes the frame and so removes parent and child; the child's move and its
    // renderer's fade go with them.
    EXPECT_EQ(scene->tweens().running(), 1u);
    game.run(1.0); // ASan would catch a tween writing into the freed child
    EXPECT_EQ(survivor.position(), Vec3(1, 0, 0));
}

TEST_F(TweenTest, AFadeDiesWithItsComponentWhileItsObjectLives) {
    SceneObject& o = object();
    auto& r = o.addComponent<platform::SpriteRenderer>();
    scene->tweens().fade(r, 0.0f, 1.0f);
    scene->tweens().move(o, {1, 0, 0}, 1.0f);
    game.run(0.2);
    scene->destroy(r);
    game.step();
    // The move targets the object, not the renderer, so it must outlive the fade.
    EXPECT_TRUE(scene->tweens().isTweening(o));
    EXPECT_EQ(scene->tweens().running(), 1u);
    game.run(1.0); // ASan would catch the fade writing into the freed renderer
    EXPECT_EQ(o.position(), Vec3(1, 0, 0));
}

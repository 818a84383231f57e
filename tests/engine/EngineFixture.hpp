#pragma once

#include "engine/Camera.hpp"
#include "engine/Scene.hpp"
#include "headless/HeadlessGame.hpp"

#include <gtest/gtest.h>

#include <functional>

// A headless engine with one scene built by the test: a camera at the origin, orthographic size
// 5 on a 1080 x 1920 screen, so one world unit is 192 pixels.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(platform::headless::HeadlessOptions options = {}) : game(options) {}

    platform::Scene& load(const std::function<void(platform::Scene&)>& build = {}) {
        game.engine().sceneManager().registerScene("Test", [build](platform::Scene& s) {
            auto& cam = s.createObject("Camera");
            s.setMainCamera(&cam.addComponent<platform::Camera>());
            cam.setPosition({0.0f, 0.0f, -10.0f});
            if (build) {
                build(s);
            }
        });
        game.engine().sceneManager().loadNow("Test");
        return game.scene();
    }

    platform::headless::HeadlessGame game;
};

// A 100 x 100 pixel picture: one world unit square.
inline const platform::Sprite& unitSprite() {
    static const platform::Sprite s{"unit", 100, 100};
    return s;
}

// A card-shaped picture, 1 x 1.4 units.
inline const platform::Sprite& cardSprite() {
    static const platform::Sprite s{"card", 100, 140};
    return s;
}

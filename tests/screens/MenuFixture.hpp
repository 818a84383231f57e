/*
 * Starts the main menu in a headless game and lets tests tap and read its objects by name. The
 * constructor only registers the scenes, so a test can still change settings before openMenu loads
 * the menu; finishOpening then runs the clock past the last tween. Each helper looks its object up
 * anew in the current scene, so it finds a moving object where it is at that moment.
 */
#pragma once

#include "cards/GameNames.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The real main menu on a headless 1080 x 1920 phone.
class MenuTest : public ::testing::Test {
protected:
    static platform::headless::HeadlessOptions phone() {
        platform::headless::HeadlessOptions options;
        options.assetDir = ZARVO_ASSET_DIR;
        return options;
    }

    // A derived fixture can pass other options, such as another screen size; they must be complete
    // by now, because the game is built from them.
    explicit MenuTest(platform::headless::HeadlessOptions options = phone()) : game(options) {
        zarvo::registerScenes(game.engine());
    }

    // Loads the menu with "mute" as given (absent when unset); its first step runs at once.
    void openMenu(std::optional<int> mute = std::nullopt) {
        if (mute) {
            game.engine().settings().setInt(zarvo::keys::kMute, *mute);
        }
        game.engine().sceneManager().loadNow(zarvo::kMainMenu);
    }

    // The opening's last step runs at 2.5 s and its tweens end 0.2 s later.
    void finishOpening() { game.run(3.0); }

    platform::SceneObject& object(const std::string& name) {
        platform::SceneObject* o = game.scene().find(name);
        if (!o) {
            // Fails the test with the missing name instead of handing a null pointer to the
            // helpers below.
            throw std::logic_error("the menu has no object named " + name);
        }
        return *o;
    }
    platform::SpriteRenderer& renderer(const std::string& name) {
        return *object(name).getComponent<platform::SpriteRenderer>();
    }
    bool colliderOn(const std::string& name) {
        return object(name).getComponent<platform::BoxCollider2D>()->enabled;
    }
    float alpha(const std::string& name) { return renderer(name).color.a; }

    void tap(const std::string& name) {
        const platform::Vec3 p = object(name).position();
        game.tapWorld({p.x, p.y});
    }
    void tapCloseButton() {
        // This button lies on the canvas, so its tap goes in canvas coordinates, not in world
        // ones.
        const platform::Vec3 p = object(zarvo::objects::kCloseButton).localPosition();
        game.tapCanvas({p.x, p.y});
    }

    std::vector<std::string> played() {
        std::vector<std::string> names;
        for (const auto& p : game.audio().played()) {
            names.push_back(p.clip);
        }
        return names;
    }
    int setting(const char* key) { return game.engine().settings().getInt(key); }
    bool loading() { return game.engine().sceneManager().fading(); }

    platform::headless::HeadlessGame game;
};

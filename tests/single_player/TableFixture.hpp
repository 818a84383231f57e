#pragma once

#include "RuleWatch.hpp"
#include "cards/Card_Controller.hpp"
#include "platform/BoxCollider2D.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"
#include "screens/WinLoose_Controller.hpp"
#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Init_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/Stack_Controller.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

inline platform::headless::HeadlessOptions tableOptions(std::uint32_t seed = 5489u) {
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    options.seed = seed;
    return options;
}

// The real single-player scene in the headless backend, with handles on its controllers.
class TableTest : public ::testing::Test {
protected:
    explicit TableTest(platform::headless::HeadlessOptions options = tableOptions())
        : game(options), rules(game) {
        zarvo::registerScenes(game.engine());
        // No full-screen ad unless a test asks for one: it would stop the clock until closed.
        game.engine().settings().setInt("nextAd", 5);
    }

    void SetUp() override { start(); }

    // Loads the scene; its set-up runs at once.
    void start() { game.engine().sceneManager().loadNow("SinglePlayer"); }

    platform::Scene& scene() { return game.scene(); }
    template <class T> T& find(const char* object) {
        return *scene().find(object)->getComponent<T>();
    }
    zarvo::Game_Controller& referee() { return find<zarvo::Game_Controller>("Game"); }
    zarvo::Player_Place_Controller& player() {
        return find<zarvo::Player_Place_Controller>("PlayerPlace");
    }
    zarvo::Player_Place_Controller& computer() {
        return find<zarvo::Player_Place_Controller>("ComputerPlace");
    }
    zarvo::Center_Place_Controller& center() {
        return find<zarvo::Center_Place_Controller>("Center");
    }
    zarvo::Stack_Controller& stack(const char* name) { return find<zarvo::Stack_Controller>(name); }
    zarvo::WinLoose_Controller& result() { return find<zarvo::WinLoose_Controller>("WinLoose"); }
    zarvo::Init_Controller& init() { return find<zarvo::Init_Controller>("Init"); }

    // Takes cards off the table, as if a stack had run out. The table has fewer than its 52
    // cards from then on, so its rules are no longer checked.
    void takeOffTable(zarvo::CardList& cards) {
        cards.clear();
        rules.stop();
    }

    static zarvo::Card_Controller& card(platform::SceneObject* o) { return zarvo::cardOf(*o); }
    static bool tappable(const platform::SceneObject* o) {
        return o->getComponent<platform::BoxCollider2D>()->enabled;
    }
    static bool showsFace(platform::SceneObject* o) {
        auto& c = card(o);
        return c.front->getComponent<platform::SpriteRenderer>()->enabled &&
               !c.back->getComponent<platform::SpriteRenderer>()->enabled && !c.showsBack();
    }
    static bool showsBack(platform::SceneObject* o) {
        auto& c = card(o);
        return !c.front->getComponent<platform::SpriteRenderer>()->enabled &&
               c.back->getComponent<platform::SpriteRenderer>()->enabled && c.showsBack();
    }

    // Waits out the countdown: play is open 3 seconds after the start.
    void skipCountdown() { game.run(3.05); }
    // Taps where a person would: the middle of the object on screen.
    void tap(const platform::SceneObject* o) {
        const platform::Vec3 p = o->position();
        game.tapWorld({p.x, p.y});
    }

    int leftValue() { return card(referee().getLeftCard()).getValue(); }
    int rightValue() { return card(referee().getRightCard()).getValue(); }
    // Gives the piles chosen top values, for rule tables.
    void setPiles(int left, int right) {
        card(referee().getLeftCard()).setValue(left);
        card(referee().getRightCard()).setValue(right);
    }

    std::vector<std::string> sounds() const {
        std::vector<std::string> names;
        for (const auto& p : const_cast<platform::headless::HeadlessGame&>(game).audio().played()) {
            names.push_back(p.clip);
        }
        return names;
    }
    long countSound(const std::string& name) const {
        const auto all = sounds();
        return std::count_if(all.begin(), all.end(), [&](const std::string& s) {
            return s.find(name) != std::string::npos;
        });
    }

    platform::headless::HeadlessGame game;
    RuleWatch rules;
};

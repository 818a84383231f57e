#pragma once

#include "RuleWatch.hpp"
#include "cards/Card_Controller.hpp"
#include "cards/GameNames.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"
#include "screens/WinLoose_Controller.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

inline platform::headless::HeadlessOptions tableOptions(std::uint32_t seed = 5489u) {
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    options.seed = seed;
    return options;
}

// A real match scene of either table in the headless backend, with handles on its controllers,
// ways to tap like a person and to rig the cards' values for rule tables; the table's rules are
// checked after every frame.
template <class Table> class TableFixture : public ::testing::Test {
protected:
    using Referee = typename Table::Referee;
    using Row = typename Table::Row;
    using Stack = typename Table::Stack;
    using Centre = typename Table::Centre;

    TableFixture(platform::headless::HeadlessOptions options, const char* sceneName)
        : game(options), rules(game), sceneName_(sceneName) {
        zarvo::registerScenes(game.engine());
        // No full-screen ad unless a test asks for one: it would stop the clock until closed.
        game.engine().settings().setInt(zarvo::keys::kNextAd, 5);
    }

    // Loads the scene; its set-up runs at once.
    void start() { game.engine().sceneManager().loadNow(sceneName_); }

    platform::Scene& scene() { return game.scene(); }
    template <class T> T& find(const char* object) {
        return *scene().find(object)->template getComponent<T>();
    }
    Referee& referee() { return find<Referee>(zarvo::objects::kReferee); }
    Centre& centre() { return find<Centre>(zarvo::objects::kCentre); }
    Stack& stack(const char* name) { return find<Stack>(name); }
    zarvo::WinLoose_Controller& result() {
        return find<zarvo::WinLoose_Controller>(zarvo::objects::kResultScreen);
    }

    static zarvo::Card_Controller& card(const platform::SceneObject* o) {
        return zarvo::cardOf(*o);
    }
    static bool tappable(const platform::SceneObject* o) {
        return o->getComponent<platform::BoxCollider2D>()->enabled;
    }
    static bool showsFace(const platform::SceneObject* o) {
        const auto& c = card(o);
        return c.front->getComponent<platform::SpriteRenderer>()->enabled &&
               !c.back->getComponent<platform::SpriteRenderer>()->enabled && !c.showsBack();
    }
    static bool showsBack(const platform::SceneObject* o) {
        const auto& c = card(o);
        return !c.front->getComponent<platform::SpriteRenderer>()->enabled &&
               c.back->getComponent<platform::SpriteRenderer>()->enabled && c.showsBack();
    }

    // Waits out the countdown: play is open 3 seconds after the start.
    void skipCountdown() { game.run(3.05); }
    // Takes cards off the table, as if a stack had run out. The table has fewer than its 52
    // cards from then on, so its rules are no longer checked.
    void takeOffTable(zarvo::CardList& cards) {
        cards.clear();
        rules.stop();
    }
    // Where a person taps an object: its middle on the screen.
    platform::Vec2 screenPoint(const platform::SceneObject* o) {
        const platform::Vec3 p = o->position();
        return game.engine().worldToScreen({p.x, p.y});
    }
    void tap(const platform::SceneObject* o, int finger = 0) {
        game.tapScreen(screenPoint(o), finger);
    }

    int leftValue() { return card(referee().getLeftCard()).getValue(); }
    int rightValue() { return card(referee().getRightCard()).getValue(); }
    // Gives the piles chosen top values.
    void setPiles(int left, int right) {
        card(referee().getLeftCard()).setValue(left);
        card(referee().getRightCard()).setValue(right);
    }
    // Gives the row's slot cards these values, slot by slot.
    static void setRow(Row& row, std::initializer_list<int> values) {
        auto it = values.begin();
        for (platform::SceneObject* c : row.getCards()) {
            if (c && it != values.end()) {
                card(c).setValue(*it++);
            }
        }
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

private:
    const char* sceneName_;
};

#pragma once

#include "RuleWatch.hpp"
#include "cards/Card_Controller.hpp"
#include "platform/BoxCollider2D.hpp"
#include "platform/Canvas.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"
#include "screens/WinLoose_Controller.hpp"
#include "two_player/MultiPlayerCenterPlaceController.hpp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"
#include "two_player/MultiPlayerStackController.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

// The real two-player scene in the headless backend, with handles on its controllers and ways
// to rig the cards' values for rule tables.
class TwoPlayerTest : public ::testing::Test {
protected:
    using Row = zarvo::MultiPlayerPlayerPlaceController;

    TwoPlayerTest() : game(options()), rules(game) {
        zarvo::registerScenes(game.engine());
        // No full-screen ad: it would stop the clock until closed.
        game.engine().settings().setInt("nextAd", 5);
        game.engine().sceneManager().loadNow(zarvo::kMultiPlayer);
    }

    static platform::headless::HeadlessOptions options() {
        platform::headless::HeadlessOptions o;
        o.assetDir = ZARVO_ASSET_DIR;
        o.seed = 77;
        return o;
    }

    template <class T> T& find(const char* name) {
        return *game.scene().find(name)->getComponent<T>();
    }
    zarvo::MultiPlayerGameController& referee() {
        return find<zarvo::MultiPlayerGameController>("Game");
    }
    Row& one() { return find<Row>("PlayerOnePlace"); }
    Row& two() { return find<Row>("PlayerTwoPlace"); }
    zarvo::MultiPlayerCenterPlaceController& center() {
        return find<zarvo::MultiPlayerCenterPlaceController>("Center");
    }
    zarvo::MultiPlayerStackController& stack(const char* name) {
        return find<zarvo::MultiPlayerStackController>(name);
    }
    zarvo::WinLoose_Controller& result() { return find<zarvo::WinLoose_Controller>("WinLoose"); }

    static zarvo::Card_Controller& card(const platform::SceneObject* o) {
        return zarvo::cardOf(*o);
    }
    static bool tappable(const platform::SceneObject* o) {
        return o->getComponent<platform::BoxCollider2D>()->enabled;
    }
    static bool showsFace(const platform::SceneObject* o) {
        return !card(o).showsBack() &&
               card(o).front->getComponent<platform::SpriteRenderer>()->enabled;
    }

    void skipCountdown() { game.run(3.05); }
    // Takes cards off the table, as if a stack had run out. The table has fewer than its 52
    // cards from then on, so its rules are no longer checked.
    void takeOffTable(zarvo::CardList& cards) {
        cards.clear();
        rules.stop();
    }
    platform::Vec2 screenPoint(const platform::SceneObject* o) {
        const platform::Vec3 p = o->position();
        return game.engine().worldToScreen({p.x, p.y});
    }
    void tap(const platform::SceneObject* o, int finger = 0) {
        game.tapScreen(screenPoint(o), finger);
    }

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
    // A table on which nobody can move: full rows of tens on piles of tens, tens waiting on the
    // side stacks too, so that renewals keep it blocked. A jack at the bottom of the right side
    // stack could fit one day, so the table is not dead.
    void block() {
        setPiles(10, 10);
        setRow(one(), {10, 10, 10, 10, 10});
        setRow(two(), {10, 10, 10, 10, 10});
        for (const char* side : {"LeftStack", "RightStack"}) {
            for (platform::SceneObject* c : stack(side).getCards()) {
                card(c).setValue(10);
            }
        }
        card(stack("RightStack").getCards().front()).setValue(11);
    }
    std::size_t pileCards() { return center().getCards().size(); }

    platform::headless::HeadlessGame game;
    RuleWatch rules;
};

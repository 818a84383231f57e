/*
 * Plays the app through screen taps and keeps track of what happened. After watch() has bound it
 * to a game, look() is meant to run after each frame and act() after look(): look() rebuilds the
 * match when a scene has loaded and updates the counters and flags, and act() decides from them
 * what to tap. The number of finished matches doubles as the index of the next menu stack in the
 * plan.
 */
#include "Person.hpp"

#include "ads/LocalAds.hpp"
#include "cards/GameNames.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "scenes/Scenes.hpp"
#include "sim/TableBot.hpp"
#include "table/ResultScreen.hpp"

#include <utility>

// The match under way, whichever the table, seen from the people's seats.
struct Person::Match {
    // The far seat gets a bot only if the table takes taps there. Its seed is multiplied modulo
    // 2^32 so the two bots differ: 11 becomes 3428989595. Starting from the current stack count
    // keeps the first look from reporting a renewal.
    Match(platform::Engine& engine, const zarvo::TableView& table, std::uint32_t botSeed)
        : table(table), leftStackSeen(table.sideStackCards(zarvo::Pile::Left)) {
        bots.emplace_back(engine, table, zarvo::Seat::Near, botSeed, 1);
        if (table.takesTaps(zarvo::Seat::Far)) {
            bots.emplace_back(engine, table, zarvo::Seat::Far, botSeed * 2654435761u, 2);
        }
    }

    void playSeats() {
        for (auto& bot : bots) {
            bot.update();
        }
    }

    // Valid until the next scene load, which ends the match.
    const zarvo::TableView& table;
    std::vector<zarvo::sim::TableBot> bots;
    bool over = false;
    int leftStackSeen = 0;
};

Person::Person(std::uint32_t botSeed, std::vector<std::string> plan)
    : botSeed_(botSeed), plan_(std::move(plan)) {}

Person::~Person() = default;

// Finished matches, ads seen and the first violation survive this call, so a plan carries on
// across an app restart.
void Person::watch(platform::headless::HeadlessGame& game) {
    game_ = &game;
    match_.reset();
    table_.emplace(game.engine());
    rules_.emplace(game.engine(), *table_);
    // No load count equals -1, so the next look() treats the current scene as new.
    loadsSeen_ = -1;
    adUp_ = false;
    renewing_ = false;
}

void Person::sceneStarted() {
    platform::Engine& engine = game_->engine();
    sceneStartedAt_ = engine.clock().now();
    // The old match refers to a table that went with its scene; in a scene without a table there
    // is no match at all.
    match_.reset();
    if (const zarvo::TableView* table = table_->view()) {
        match_ = std::make_unique<Match>(engine, *table, botSeed_);
    }
}

void Person::look() {
    platform::Engine& engine = game_->engine();
    if (engine.sceneManager().loadsDone() != loadsSeen_) {
        loadsSeen_ = engine.sceneManager().loadsDone();
        sceneStarted();
    }
    const bool adUp = game_->ads().interstitialShowing();
    // Counts only the frame in which an ad appears, so one that stays up for many frames counts
    // once.
    adsSeen_ += adUp && !adUp_ ? 1 : 0;
    adUp_ = adUp;
    renewing_ = false;
    if (!violation_) {
        violation_ = rules_->afterFrame();
    }
    if (!match_) {
        return;
    }
    Match& m = *match_;
    const int left = m.table.sideStackCards(zarvo::Pile::Left);
    // A renewal takes exactly one card off the left stack, say from 5 to 4 since the last look; a
    // change during a reshuffle does not count.
    renewing_ = left + 1 == m.leftStackSeen && !m.table.reshuffling();
    m.leftStackSeen = left;
    // The over flag latches, so a match is counted once however long its table stays loaded.
    if (!m.over && !m.table.running()) {
        m.over = true;
        ++finished_;
    }
}

void Person::act() {
    if (match_) {
        match_->playSeats();
    }
    platform::Engine& engine = game_->engine();
    // The counter advances during fades too; with every sixth frame eligible, a tap falling in a
    // fade is skipped, not postponed. The bots above play in every frame.
    if (++frames_ % kTapEveryFrames != 0 || engine.sceneManager().fading()) {
        return;
    }
    if (game_->ads().interstitialShowing()) {
        const platform::Rect close = platform::LocalAds::closeButtonRect(engine.screen());
        tap({close.x + close.w / 2, close.y + close.h / 2});
        return;
    }
    if (game_->scene().name() == zarvo::kMainMenu) {
        if (settingsUp()) {
            tapCanvasObject(zarvo::objects::kCloseButton);
        } else if (finished_ < static_cast<int>(plan_.size()) && menuStacksTakeTaps()) {
            // With a plan of two stacks, the first is tapped while no match is finished and the
            // second after one.
            tapObject(plan_[static_cast<std::size_t>(finished_)].c_str());
        }
        return;
    }
    if (resultShown()) {
        tapObject(zarvo::objects::kMainMenuButton);
    }
}

bool Person::backAtTheMenu() const {
    return finished_ >= static_cast<int>(plan_.size()) &&
           game_->scene().name() == zarvo::kMainMenu && !game_->engine().sceneManager().fading() &&
           menuStacksTakeTaps() && !settingsUp();
}

// Measured on the game clock, so time during which that clock is paused does not count.
double Person::secondsInScene() const {
    return game_->engine().clock().now() - sceneStartedAt_;
}

bool Person::matchRunning() const {
    return match_ && match_->table.running();
}

bool Person::matchOver() const {
    return match_ && match_->over;
}

bool Person::resultShown() const {
    return match_ && match_->table.resultScreen().isShown();
}

bool Person::reshuffling() const {
    return matchRunning() && match_->table.reshuffling();
}

void Person::tap(platform::Vec2 screenPoint) {
    game_->pressScreen(screenPoint);
    game_->releaseScreen(screenPoint);
}

// For objects placed in the world; the name must exist in the current scene, since the result of
// find() is used unchecked.
void Person::tapObject(const char* name) {
    const platform::Vec3 p = game_->scene().find(name)->position();
    tap(game_->engine().worldToScreen({p.x, p.y}));
}

// Canvas objects are located by their local position, which needs a different conversion to the
// screen.
void Person::tapCanvasObject(const char* name) {
    const platform::Vec3 p = game_->scene().find(name)->localPosition();
    tap(game_->canvasToScreen({p.x, p.y}));
}

bool Person::settingsUp() const {
    platform::SceneObject* close = game_->scene().find(zarvo::objects::kCloseButton);
    return close && close->getComponent<platform::Button>()->interactable;
}

// The single-player stack's collider answers for both stacks; outside the menu the object is not
// found and the result is false.
bool Person::menuStacksTakeTaps() const {
    platform::SceneObject* stack = game_->scene().find(zarvo::objects::kSinglePlayerStack);
    return stack && stack->getComponent<platform::BoxCollider2D>()->enabled;
}

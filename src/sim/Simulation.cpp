#include "sim/Simulation.hpp"

#include "ads/LocalAds.hpp"
#include "cards/GameNames.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "sim/SideNames.hpp"
#include "table/ResultScreen.hpp"

#include <optional>
#include <vector>

namespace zarvo::sim {

namespace {

// The bots' own random numbers must not follow the deck's.
constexpr std::uint32_t kBotSeedMix = 0x9e3779b9u;

} // namespace

struct Simulation::Match {
    Match(platform::Engine& engine, const TableView& table, const SideNames& sides,
          std::uint32_t seed, NearBot nearBot)
        : table(table), startedAt(engine.clock().now()),
          leftStackCards(table.sideStackCards(Pile::Left)) {
        report.sides = {sides[0], sides[1]};
        if (nearBot == NearBot::Blind) {
            blind.emplace(engine, table, Seat::Near, seed ^ kBotSeedMix, 1);
        } else {
            bots.emplace_back(engine, table, Seat::Near, seed ^ kBotSeedMix, 1);
        }
        if (table.takesTaps(Seat::Far)) {
            bots.emplace_back(engine, table, Seat::Far, (seed ^ kBotSeedMix) * 2654435761u, 2);
        }
    }

    // Counts renewals and reshuffles and lets the bots look at the table.
    void observe() {
        // A renewal takes one card off each side stack.
        const int left = table.sideStackCards(Pile::Left);
        const bool shuffling = table.reshuffling();
        if (left + 1 == leftStackCards && !shuffling) {
            ++report.renewals;
        }
        if (!wasShuffling && shuffling) {
            ++report.reshuffles;
        }
        leftStackCards = left;
        wasShuffling = shuffling;
        for (auto& bot : bots) {
            bot.update();
        }
        if (blind) {
            blind->update();
        }
    }

    // The table as it is now: who won, and what each seat played and drew.
    void fill() {
        report.winner = table.winner();
        for (const Seat seat : kSeats) {
            const auto i = static_cast<std::size_t>(indexOf(seat));
            report.plays[i] = 20 - table.cardsLeft(seat);
            report.draws[i] = 15 - table.stackCards(seat);
        }
    }

    // Valid until the next scene load, which ends the match.
    const TableView& table;
    double startedAt;
    bool over = false;
    // Frames since the match started, then since it ended.
    long frames = 0;
    MatchReport report;
    std::vector<TableBot> bots;
    std::optional<BlindTapper> blind;
    int leftStackCards;
    bool wasShuffling = false;
};

namespace {

const char* sceneOf(Mode mode) {
    return mode == Mode::Single ? kSinglePlayer : kMultiPlayer;
}

} // namespace

Simulation::Simulation(platform::Engine& engine, int matches, std::uint32_t seed, Mode mode,
                       bool storm, WayOn wayOn, NearBot nearBot)
    : engine_(engine), matches_(matches), seed_(seed), mode_(mode), wayOn_(wayOn),
      nearBot_(nearBot), table_(engine), invariants_(engine, table_) {
    if (storm) {
        storm_ = std::make_unique<TapStorm>(engine, seed * 2246822519u + kBotSeedMix);
    }
}

Simulation::~Simulation() = default;

const char* Simulation::firstScene() const {
    return sceneOf(mode_);
}

void Simulation::begin() {
    engine_.random().reseed(seed_);
    engine_.sceneManager().loadNow(firstScene());
    afterFrame();
}

void Simulation::startMatch(platform::Scene& scene) {
    // Whichever table the menu led to: a careless tap may pick the other one.
    const std::uint32_t botSeed = seed_ + static_cast<std::uint32_t>(summary_.matches);
    match_.reset();
    if (const TableView* table = table_.view()) {
        const SideNames& sides = scene.name() == kSinglePlayer ? kSingleSides : kTwoSides;
        match_ = std::make_unique<Match>(engine_, *table, sides, botSeed, nearBot_);
        match_->report.match = summary_.matches;
    }
}

void Simulation::afterFrame() {
    if (finished()) {
        return;
    }
    const int loads = engine_.sceneManager().loadsDone();
    if (loads != loadsSeen_) {
        loadsSeen_ = loads;
        if (match_ && !match_->over) {
            // Left with Back before the end.
            finishMatch(Ending::Left);
        }
        startMatch(*engine_.scene());
    }
    if (finished()) {
        return;
    }
    if (auto broken = invariants_.afterFrame()) {
        violation_ = *broken;
        return;
    }
    if (storm_) {
        storm_->update();
    }
    if (confirmLeaving()) {
        return;
    }
    if (!match_) {
        chooseTableOnMenu();
        return;
    }
    Match& m = *match_;
    ++m.frames;
    // Counted in frames, so that a clock stopped for good cannot hold the run either.
    const bool stuck = m.frames > kMatchLimitFrames;
    if (m.over) {
        if (stuck) {
            // The result screen never let go (an ad that did not close): Back leaves it.
            pressBack();
            return;
        }
        leaveResultScreen();
        return;
    }
    if (!m.table.running() || stuck) {
        finishMatch(stuck ? Ending::CalledOff : Ending::Played);
        if (stuck) {
            pressBack();
        }
        return;
    }
    m.observe();
    m.fill();
}

void Simulation::finishMatch(Ending ending) {
    Match& m = *match_;
    m.over = true;
    MatchReport& r = m.report;
    if (ending == Ending::Left) {
        // The table is gone already; its look in the last frame is what is reported.
        r.left = true;
    } else {
        m.fill();
        if (ending == Ending::CalledOff) {
            r.winner.reset();
        }
    }
    r.gameSeconds = engine_.clock().now() - m.startedAt;
    summary_.add(r);
    if (reported_) {
        reported_(r);
    }
    m.frames = 0;
}

bool Simulation::calmedDown() {
    // A person looks before pressing again; half a second between presses.
    constexpr std::uint64_t kFramesBetweenPresses = 30;
    const std::uint64_t frame = engine_.frameCount();
    if (lastActionFrame_ && frame < *lastActionFrame_ + kFramesBetweenPresses) {
        return false;
    }
    lastActionFrame_ = frame;
    return true;
}

void Simulation::tapScreen(platform::Vec2 at) {
    engine_.pushPointer({0, at, platform::PointerEvent::Phase::Down});
    engine_.pushPointer({0, at, platform::PointerEvent::Phase::Up});
}

void Simulation::pressBack() {
    if (calmedDown()) {
        engine_.pushBack();
    }
}

bool Simulation::confirmLeaving() {
    platform::Scene* scene = engine_.scene();
    const platform::SceneObject* pause = scene ? scene->find(objects::kPauseLayer) : nullptr;
    if (!pause || !pause->activeInHierarchy()) {
        return false;
    }
    const platform::SceneObject* leave = scene->find(objects::kLeaveMatchButton);
    if (calmedDown()) {
        const platform::Vec3 at = leave->position();
        tapScreen(engine_.worldToScreen({at.x, at.y}));
    }
    return true;
}

void Simulation::chooseTableOnMenu() {
    platform::Scene* scene = engine_.scene();
    if (!scene || engine_.sceneManager().fading()) {
        return;
    }
    const platform::SceneObject* close = scene->find(objects::kCloseButton);
    const auto* closeButton = close ? close->getComponent<platform::Button>() : nullptr;
    if (closeButton && closeButton->interactable) {
        pressBack();
        return;
    }
    const platform::SceneObject* stack = scene->find(
        mode_ == Mode::Single ? objects::kSinglePlayerStack : objects::kMultiPlayerStack);
    const auto* collider = stack ? stack->getComponent<platform::BoxCollider2D>() : nullptr;
    if (collider && collider->enabled && calmedDown()) {
        const platform::Vec3 at = stack->position();
        tapScreen(engine_.worldToScreen({at.x, at.y}));
    }
}

void Simulation::leaveResultScreen() {
    if (finished() || engine_.sceneManager().fading()) {
        return;
    }
    const platform::Screen& screen = engine_.screen();
    // The only modal overlay is the local stand-in's full-screen ad.
    if (engine_.modal()) {
        if (calmedDown()) {
            const platform::Rect close = platform::LocalAds::closeButtonRect(screen);
            tapScreen({close.x + close.w / 2, close.y + close.h / 2});
        }
        return;
    }
    if (!match_->table.resultScreen().isShown() || !calmedDown()) {
        return;
    }
    // "Play again" where a person would press it, unless the bots go on through the menu. A
    // match on the other table, which a careless tap on the menu chose, goes back through the
    // menu too.
    const bool again = wayOn_ == WayOn::PlayAgain && engine_.scene()->name() == sceneOf(mode_);
    const platform::Vec3 button =
        engine_.scene()
            ->find(again ? objects::kRestartButton : objects::kMainMenuButton)
            ->position();
    tapScreen(engine_.worldToScreen({button.x, button.y}));
}

bool Simulation::resultShown() const {
    return finished() && match_ && match_->table.resultScreen().isShown();
}

} // namespace zarvo::sim

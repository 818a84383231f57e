#include "sim/Simulation.hpp"

#include "platform/BoxCollider2D.hpp"
#include "platform/Canvas.hpp"
#include "platform/Engine.hpp"
#include "platform/LocalAds.hpp"
#include "platform/Scene.hpp"
#include "screens/WinLoose_Controller.hpp"
#include "sim/SceneLookup.hpp"
#include "sim/SeatNames.hpp"
#include "sim/TableInvariants.hpp"
#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/Stack_Controller.hpp"
#include "two_player/MultiPlayerCenterPlaceController.hpp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"
#include "two_player/MultiPlayerStackController.hpp"

#include <vector>

namespace zarvo::sim {

namespace {

// The bots' own random numbers must not follow the deck's.
constexpr std::uint32_t kBotSeedMix = 0x9e3779b9u;

} // namespace

struct Simulation::Match {
    virtual ~Match() = default;
    virtual bool running() const = 0;
    // Counts renewals and reshuffles and lets the bots look at the table.
    virtual void observe() = 0;
    virtual void fill(MatchReport& report) const = 0;

    Match(WinLoose_Controller& result, double startedAt) : result(result), startedAt(startedAt) {}
    WinLoose_Controller& result;
    double startedAt;
    bool over = false;
    // Frames since the match started, then since it ended.
    long frames = 0;
    MatchReport report;
};

namespace {

template <class Table> struct TableMatch final : Simulation::Match {
    using Referee = typename Table::Referee;
    using Row = typename Table::Row;
    using Stack = typename Table::Stack;

    TableMatch(platform::Engine& engine, WinLoose_Controller& result, Referee& referee, Row& near,
               Row& far, Stack& leftStack, const SeatNames& seats, bool botInFarSeat,
               std::uint32_t seed)
        : Match(result, engine.clock().now()), referee(referee), near(near), far(far),
          leftStack(leftStack), seats(seats), leftStackCards(leftStack.getCards().size()) {
        bots.emplace_back(engine, referee, near, seed ^ kBotSeedMix, 1);
        if (botInFarSeat) {
            bots.emplace_back(engine, referee, far, (seed ^ kBotSeedMix) * 2654435761u, 2);
        }
    }

    bool running() const override { return referee.isGameRunning(); }

    void observe() override {
        // A renewal takes one card off each side stack.
        const std::size_t left = leftStack.getCards().size();
        const bool shuffling = reshuffling<Table>(referee);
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
    }

    void fill(MatchReport& r) const override {
        const int nearLeft = near.cardsLeft();
        const int farLeft = far.cardsLeft();
        const Row* winner = referee.getWinner();
        r.winner = !winner ? "none" : (winner == &near ? seats.nearSide : seats.farSide);
        r.sides = {seats.nearSide, seats.farSide};
        r.playerPlays = 20 - nearLeft;
        r.computerPlays = 20 - farLeft;
        r.playerDraws = 15 - static_cast<int>(near.getStackCards().size());
        r.computerDraws = 15 - static_cast<int>(far.getStackCards().size());
    }

    Referee& referee;
    Row& near;
    Row& far;
    Stack& leftStack;
    const SeatNames& seats;
    std::vector<TableBot<Table>> bots;
    std::size_t leftStackCards;
    bool wasShuffling = false;
};

template <class Table>
std::unique_ptr<Simulation::Match> tableMatch(platform::Engine& engine, platform::Scene& scene,
                                              const SeatNames& seats, bool botInFarSeat,
                                              std::uint32_t seed) {
    auto* referee = findController<typename Table::Referee>(scene, "Game");
    auto* near = findController<typename Table::Row>(scene, seats.nearRow);
    auto* far = findController<typename Table::Row>(scene, seats.farRow);
    auto* leftStack = findController<typename Table::Stack>(scene, "LeftStack");
    auto* result = findController<WinLoose_Controller>(scene, "WinLoose");
    if (!referee || !near || !far || !leftStack || !result) {
        return nullptr; // not this table
    }
    return std::make_unique<TableMatch<Table>>(engine, *result, *referee, *near, *far, *leftStack,
                                               seats, botInFarSeat, seed);
}

const char* sceneOf(Mode mode) {
    return mode == Mode::Single ? "SinglePlayer" : "MultiPlayer";
}

} // namespace

Simulation::Simulation(platform::Engine& engine, int matches, std::uint32_t seed, Mode mode,
                       bool storm)
    : engine_(engine), matches_(matches), seed_(seed), mode_(mode), invariants_(engine) {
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
    match_ = tableMatch<SinglePlayerTable>(engine_, scene, kSingleSeats, false, botSeed);
    if (!match_) {
        match_ = tableMatch<TwoPlayerTable>(engine_, scene, kMultiSeats, true, botSeed);
    }
    if (match_) {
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
    if (!m.running() || stuck) {
        finishMatch(stuck ? Ending::CalledOff : Ending::Played);
        if (stuck) {
            pressBack();
        }
        return;
    }
    m.observe();
    m.fill(m.report);
}

void Simulation::finishMatch(Ending ending) {
    Match& m = *match_;
    m.over = true;
    MatchReport& r = m.report;
    if (ending == Ending::Left) {
        // The table is gone already; its look in the last frame is what is reported.
        r.winner = "left";
    } else {
        m.fill(r);
        if (ending == Ending::CalledOff) {
            r.winner = "none";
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

void Simulation::chooseTableOnMenu() {
    platform::Scene* scene = engine_.scene();
    if (!scene || engine_.sceneManager().fading()) {
        return;
    }
    const platform::SceneObject* close = scene->find("CloseButton");
    const auto* closeButton = close ? close->getComponent<platform::Button>() : nullptr;
    if (closeButton && closeButton->interactable) {
        pressBack();
        return;
    }
    const platform::SceneObject* stack =
        scene->find(mode_ == Mode::Single ? "SinglePlayerStack" : "MultiPlayerStack");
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
    if (!match_->result.isShown() || !calmedDown()) {
        return;
    }
    // "Play again" where a person would press it. A match on the other table, which a careless
    // tap on the menu chose, goes back through the menu instead.
    const bool again = engine_.scene()->name() == sceneOf(mode_);
    const platform::Vec3 button =
        engine_.scene()->find(again ? "RestartButton" : "MainMenuButton")->position();
    tapScreen(engine_.worldToScreen({button.x, button.y}));
}

bool Simulation::resultShown() const {
    return finished() && match_ && match_->result.isShown();
}

} // namespace zarvo::sim

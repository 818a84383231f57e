#include "sim/Simulation.hpp"

#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "screens/WinLoose_Controller.hpp"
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

template <class T> T* controller(platform::Scene& scene, const char* object) {
    platform::SceneObject* o = scene.find(object);
    return o ? o->getComponent<T>() : nullptr;
}

template <class Row> int cardsLeft(const Row& row) {
    int n = static_cast<int>(row.getStackCards().size());
    for (const auto* card : row.getCards()) {
        n += card ? 1 : 0;
    }
    return n;
}

// The bots' own random numbers must not follow the deck's.
constexpr std::uint32_t kBotSeedMix = 0x9e3779b9u;

// What each table calls its seats in the report.
struct Seats {
    const char* nearRow;
    const char* farRow;
    const char* nearWinner;
    const char* farWinner;
};
constexpr Seats kSingleSeats{"PlayerPlace", "ComputerPlace", "player", "computer"};
constexpr Seats kMultiSeats{"PlayerOnePlace", "PlayerTwoPlace", "player1", "player2"};

} // namespace

struct Simulation::Match {
    virtual ~Match() = default;
    virtual bool running() const = 0;
    // Counts renewals and reshuffles and lets the bots look at the table.
    virtual void observe() = 0;
    virtual void fill(MatchReport& report) const = 0;
    virtual std::optional<std::string> broken(std::uint64_t frame) const = 0;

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

    TableMatch(platform::Engine& engine, platform::Scene& scene, WinLoose_Controller& result,
               Referee& referee, Row& near, Row& far, Stack& leftStack, const Seats& seats,
               bool botInFarSeat, std::uint32_t seed)
        : Match(result, engine.clock().now()), referee(referee), near(near), far(far),
          leftStack(leftStack), seats(seats), leftStackCards(leftStack.getCards().size()),
          invariants(scene, referee, {&near, &far},
                     botInFarSeat ? std::vector<Row*>{&near, &far} : std::vector<Row*>{&near},
                     *referee.center_Place_Controller) {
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
        const int nearLeft = cardsLeft(near);
        const int farLeft = cardsLeft(far);
        r.winner = nearLeft == 0 ? seats.nearWinner : (farLeft == 0 ? seats.farWinner : "none");
        r.sides = {seats.nearWinner, seats.farWinner};
        r.playerPlays = 20 - nearLeft;
        r.computerPlays = 20 - farLeft;
        r.playerDraws = 15 - static_cast<int>(near.getStackCards().size());
        r.computerDraws = 15 - static_cast<int>(far.getStackCards().size());
    }

    std::optional<std::string> broken(std::uint64_t frame) const override {
        return invariants.check(frame);
    }

    Referee& referee;
    Row& near;
    Row& far;
    Stack& leftStack;
    const Seats& seats;
    std::vector<TableBot<Table>> bots;
    std::size_t leftStackCards;
    bool wasShuffling = false;
    TableInvariants<Table> invariants;
};

template <class Table>
std::unique_ptr<Simulation::Match> tableMatch(platform::Engine& engine, platform::Scene& scene,
                                              const Seats& seats, bool botInFarSeat,
                                              std::uint32_t seed) {
    auto* referee = controller<typename Table::Referee>(scene, "Game");
    auto* near = controller<typename Table::Row>(scene, seats.nearRow);
    auto* far = controller<typename Table::Row>(scene, seats.farRow);
    auto* leftStack = controller<typename Table::Stack>(scene, "LeftStack");
    auto* result = controller<WinLoose_Controller>(scene, "WinLoose");
    if (!referee || !near || !far || !leftStack || !result) {
        return nullptr; // not this table
    }
    return std::make_unique<TableMatch<Table>>(engine, scene, *result, *referee, *near, *far,
                                               *leftStack, seats, botInFarSeat, seed);
}

const char* sceneOf(Mode mode) {
    return mode == Mode::Single ? "SinglePlayer" : "MultiPlayer";
}

} // namespace

Simulation::Simulation(platform::Engine& engine, int matches, std::uint32_t seed, Mode mode)
    : engine_(engine), matches_(matches), seed_(seed), mode_(mode) {}

Simulation::~Simulation() = default;

void Simulation::begin() {
    engine_.random().reseed(seedOf(0));
    engine_.sceneManager().loadNow(sceneOf(mode_));
    afterFrame();
}

void Simulation::startMatch(platform::Scene& scene) {
    const std::uint32_t seed = seedOf(reports_.size());
    match_ = mode_ == Mode::Single
                 ? tableMatch<SinglePlayerTable>(engine_, scene, kSingleSeats, false, seed)
                 : tableMatch<TwoPlayerTable>(engine_, scene, kMultiSeats, true, seed);
    if (match_) {
        match_->report.seed = seed;
    }
}

void Simulation::afterFrame() {
    if (finished()) {
        return;
    }
    const int loads = engine_.sceneManager().loadsDone();
    if (loads != loadsSeen_) {
        loadsSeen_ = loads;
        startMatch(*engine_.scene());
    }
    if (!match_) {
        return;
    }
    Match& m = *match_;
    ++m.frames;
    if (auto broken = m.broken(engine_.frameCount())) {
        violation_ = *broken;
        return;
    }
    if (m.over) {
        if (m.frames > kMatchLimitFrames) {
            // The result screen never let go (an ad that did not close): deal the next match.
            startNextMatchNow();
            return;
        }
        leaveResultScreen();
        return;
    }
    // Counted in frames, so that a clock stopped for good cannot hold the run either.
    const bool calledOff = m.frames > kMatchLimitFrames;
    if (!m.running() || calledOff) {
        finishMatch();
        return;
    }
    m.observe();
}

void Simulation::finishMatch() {
    Match& m = *match_;
    m.over = true;
    MatchReport& r = m.report;
    m.fill(r);
    r.gameSeconds = engine_.clock().now() - m.startedAt;
    reports_.push_back(r);
    m.frames = 0;
    if (r.winner == "none") {
        // Called off: there is no result screen to leave.
        startNextMatchNow();
    }
}

void Simulation::startNextMatchNow() {
    if (finished()) {
        return;
    }
    engine_.random().reseed(seedOf(reports_.size()));
    engine_.sceneManager().loadNow(sceneOf(mode_));
}

void Simulation::leaveResultScreen() {
    if (finished() || engine_.sceneManager().fading()) {
        return;
    }
    const platform::Screen& screen = engine_.screen();
    if (engine_.ads().showingInterstitial()) {
        const platform::Rect close = platform::Ads::closeButtonRect(screen);
        const platform::Vec2 p{close.x + close.w / 2, close.y + close.h / 2};
        engine_.pushPointer({0, p, platform::PointerEvent::Phase::Down});
        engine_.pushPointer({0, p, platform::PointerEvent::Phase::Up});
        return;
    }
    if (!match_->result.isShown()) {
        return;
    }
    // The two-player result screen's restart leads into a single-player match; the simulation
    // of two-player matches deals the next one itself, as people would pick it on the menu.
    engine_.random().reseed(seedOf(reports_.size()));
    if (mode_ == Mode::Multi) {
        engine_.sceneManager().loadNow(sceneOf(mode_));
        return;
    }
    // "Play again", where a person would press it. The next match deals from its own seed.
    const platform::Vec3 button = engine_.scene()->find("RestartButton")->position();
    const platform::Vec2 p = engine_.worldToScreen({button.x, button.y});
    engine_.pushPointer({0, p, platform::PointerEvent::Phase::Down});
    engine_.pushPointer({0, p, platform::PointerEvent::Phase::Up});
}

bool Simulation::resultShown() const {
    return finished() && match_ && match_->result.isShown();
}

double Simulation::gameSecondsSimulated() const {
    double total = 0.0;
    for (const MatchReport& r : reports_) {
        total += r.gameSeconds;
    }
    return total;
}

} // namespace zarvo::sim

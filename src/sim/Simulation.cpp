#include "sim/Simulation.hpp"

#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "screens/WinLoose_Controller.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/Stack_Controller.hpp"

namespace zarvo::sim {

namespace {

template <class T> T* controller(platform::Scene& scene, const char* object) {
    platform::SceneObject* o = scene.find(object);
    return o ? o->getComponent<T>() : nullptr;
}

int cardsLeft(const Player_Place_Controller& row) {
    int n = static_cast<int>(row.getStackCards().size());
    for (const auto* card : row.getCards()) {
        n += card ? 1 : 0;
    }
    return n;
}

// The bot's own random numbers must not follow the deck's.
constexpr std::uint32_t kBotSeedMix = 0x9e3779b9u;

} // namespace

struct Simulation::Match {
    Game_Controller& referee;
    Player_Place_Controller& player;
    Player_Place_Controller& computer;
    Stack_Controller& leftStack;
    WinLoose_Controller& result;
    TableBot bot;
    double startedAt;
    std::size_t leftStackCards;
    bool cardsCouldMove = true;
    bool over = false;
    // Frames since the match started, then since it ended.
    long frames = 0;
    MatchReport report;
};

Simulation::Simulation(platform::Engine& engine, int matches, std::uint32_t seed)
    : engine_(engine), matches_(matches), seed_(seed) {}

Simulation::~Simulation() = default;

void Simulation::begin() {
    engine_.random().reseed(seedOf(0));
    engine_.sceneManager().loadNow("SinglePlayer");
    afterFrame();
}

void Simulation::startMatch(platform::Scene& scene) {
    match_.reset();
    auto* referee = controller<Game_Controller>(scene, "Game");
    auto* player = controller<Player_Place_Controller>(scene, "PlayerPlace");
    auto* computer = controller<Player_Place_Controller>(scene, "ComputerPlace");
    auto* leftStack = controller<Stack_Controller>(scene, "LeftStack");
    auto* result = controller<WinLoose_Controller>(scene, "WinLoose");
    if (!referee || !player || !computer || !leftStack || !result) {
        return; // not a single-player table
    }
    const std::uint32_t seed = seedOf(reports_.size());
    match_.reset(new Match{*referee, *player, *computer, *leftStack, *result,
                           TableBot(engine_, *referee, *player, seed ^ kBotSeedMix),
                           engine_.clock().now(), leftStack->getCards().size(), true, false, 0,
                           MatchReport{}});
    match_->report.seed = seed;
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
    if (m.over) {
        if (m.frames > kMatchLimitFrames) {
            // The result screen never let go (an ad that did not close): deal the next match.
            startNextMatchNow();
            return;
        }
        leaveResultScreen();
        return;
    }
    // A renewal takes one card off each side stack; a reshuffle locks the piles.
    const std::size_t left = m.leftStack.getCards().size();
    const bool canMove = m.referee.getCardCanMove();
    if (left + 1 == m.leftStackCards && canMove) {
        ++m.report.renewals;
    }
    if (m.cardsCouldMove && !canMove) {
        ++m.report.reshuffles;
    }
    m.leftStackCards = left;
    m.cardsCouldMove = canMove;

    // Counted in frames, so that a clock stopped for good cannot hold the run either.
    const bool calledOff = m.frames > kMatchLimitFrames;
    if (!m.referee.isGameRunning() || calledOff) {
        finishMatch();
        return;
    }
    m.bot.update();
}

void Simulation::finishMatch() {
    Match& m = *match_;
    m.over = true;
    MatchReport& r = m.report;
    const int playerLeft = cardsLeft(m.player);
    const int computerLeft = cardsLeft(m.computer);
    r.winner = playerLeft == 0 ? "player" : (computerLeft == 0 ? "computer" : "none");
    r.gameSeconds = engine_.clock().now() - m.startedAt;
    r.playerPlays = 20 - playerLeft;
    r.computerPlays = 20 - computerLeft;
    r.playerDraws = 15 - static_cast<int>(m.player.getStackCards().size());
    r.computerDraws = 15 - static_cast<int>(m.computer.getStackCards().size());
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
    engine_.sceneManager().loadNow("SinglePlayer");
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
    // "Play again", where a person would press it. The next match deals from its own seed.
    engine_.random().reseed(seedOf(reports_.size()));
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

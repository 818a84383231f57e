/*
 * Turns the kept match records into the texts of the statistics page and clears them after a
 * confirmed reset. refresh() reads the setting and the statistics anew on each call and overwrites
 * the figures, so none are cached here. The only state is the pending question, which
 * resetClicked() raises and cancelReset() drops.
 */
#include "screens/StatisticsBoard.hpp"

#include "cards/GameNames.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "screens/MatchStatistics.hpp"
#include "system/SettingsStore.hpp"

#include <string>

namespace zarvo {

namespace {

constexpr const char* kResetCaption = "Reset";
constexpr const char* kAskCaption = "Sure? Tap again";

// Zero or less counts as no time recorded: 0 gives the dash, 65000 goes to matchClock().
std::string timeOrDash(int ms) {
    return ms > 0 ? matchClock(ms) : "–";
}

} // namespace

void StatisticsBoard::onSceneStart() {
    resetButton->getComponent<platform::Button>()->addClickHandler(*this,
                                                                   [this] { resetClicked(); });
}

void StatisticsBoard::refresh() {
    const bool careful = scene().settings().getInt(keys::kCarefulPlay) == 1;
    const MatchStatistics statistics(scene().engine().statistics(), careful);
    heading->text = careful ? "Statistics · Careful play" : "Statistics";
    for (std::size_t i = 0; i < levelRows.size(); ++i) {
        // Rows count from 0 and levels from 1, so row 2 shows level 3, Normal.
        const LevelRecord r = statistics.level(static_cast<int>(i) + kFirstLevel);
        // The order here decides the column: figures[c] lands in column c, so it has to follow the
        // order listed at kColumns.
        const std::array<std::string, kColumns> figures{
            std::to_string(r.played),     std::to_string(r.won),        std::to_string(r.lost),
            std::to_string(r.streak),     std::to_string(r.bestStreak), timeOrDash(r.fastestWinMs),
            std::to_string(r.cardsPlayed)};
        for (std::size_t c = 0; c < kColumns; ++c) {
            levelRows[i][c]->text = figures[c];
        }
    }
    const TwoPlayerRecord two = statistics.twoPlayers();
    twoPlayerLine->text = "Two players: " + std::to_string(two.matches) + " matches · bottom " +
                          std::to_string(two.bottomWins) + " · top " + std::to_string(two.topWins) +
                          " · fastest " + timeOrDash(two.fastestWinMs);
    // Null where the page was built without this line; the online record is then not read either.
    if (onlineLine) {
        const OnlineRecord online = statistics.online();
        onlineLine->text = "Online: " + std::to_string(online.matches) + " matches · won " +
                           std::to_string(online.wins) + " · fastest win " +
                           timeOrDash(online.fastestWinMs);
    }
}

void StatisticsBoard::resetClicked() {
    if (!asking) {
        asking = true;
        resetCaption->text = kAskCaption;
        return;
    }
    MatchStatistics(scene().engine().statistics()).reset();
    // refresh() leaves the button's caption alone, so the question is dropped here; with asking
    // still true, the next single click would clear the record without asking.
    cancelReset();
    refresh();
}

void StatisticsBoard::cancelReset() {
    asking = false;
    resetCaption->text = kResetCaption;
}

} // namespace zarvo

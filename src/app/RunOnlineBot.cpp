/*
 * Plays online matches from a bot's seat without a window, paced by the clock at about 60 updates
 * a second. Each pass updates the client, notes a change of phase, and acts on the phase: watch a
 * time limit, let the bot look and tap, print a result, or exit. Times are milliseconds since the
 * start, and phaseSince is what the limits on waiting and playing count from. Finished matches and
 * errors return from inside the switch, so the code after the loop runs only on a stop signal.
 */
#include "app/Runs.hpp"

#include "cards/GameNames.hpp"
#include "headless/HeadlessGame.hpp"
#include "net/BeastLink.hpp"
#include "net/IntentBot.hpp"
#include "net/MatchHash.hpp"
#include "net/OnlineClient.hpp"
#include "scenes/OnlineTable.hpp"
#include "scenes/Scenes.hpp"
#include "system/StopSignals.hpp"

#include <chrono>
#include <iostream>
#include <optional>
#include <thread>

namespace zarvo::app {

namespace {

using Clock = std::chrono::steady_clock;
using Phase = net::OnlineClient::Phase;

// Every wait of the bot ends: for the other seat, for a match, for the relay's witness.
constexpr double kWaitForOpponentMs = 180'000;
constexpr double kLongestMatchMs = 30 * 60'000;
constexpr double kWaitForWitnessMs = 5'000;

// The steady clock is never set back, so a change of the system time cannot stretch or cut short a
// wait.
double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void printOutcome(const char* what, const net::OnlineClient::Outcome& o) {
    std::cout << what << "winner " << o.winner << " hash " << net::hashHex(o.hash) << " frames "
              << o.frames << std::endl;
}

} // namespace

int runOnlineBot(const Options& options, const std::string& assetDir) {
    const platform::StopSignals stop;
    platform::headless::HeadlessOptions headless;
    headless.assetDir = assetDir;
    headless.seed = options.seed;
    platform::headless::HeadlessGame game(headless);
    registerScenes(game.engine());
    // The bot's taps go to the match as intents; its table shows the first seat at the bottom
    // whichever seat it takes (no screen to look at).
    const OnlineSeats seats;
    registerOnlineTable(game.engine(), seats);
    const Clock::time_point started = Clock::now();
    net::OnlineClient client(net::openBeastLink, options.online,
                             options.room == "new" ? "" : options.room, game.engine(), kOnlineTable,
                             options.name);

    bool roomShown = false;
    int matchesDone = 0;
    int botsMatch = 0;
    std::optional<net::IntentBot> bot;
    std::optional<double> finishedAt;
    double phaseSince = 0;
    Phase lastPhase = client.phase();
    auto nextTick = Clock::now();
    while (!stop.requested()) {
        // The deadline moves on by a fixed step and is not taken from the present time, so one
        // late pass does not shift the later ones. After a delay sleep_until returns at once until
        // the loop has caught up.
        nextTick += std::chrono::microseconds(16'667);
        std::this_thread::sleep_until(nextTick);
        const double now = msSince(started);
        client.update(now);
        if (client.phase() != lastPhase) {
            lastPhase = client.phase();
            phaseSince = now;
        }
        const double inPhase = now - phaseSince;
        if (!roomShown && !client.room().empty() && client.phase() != Phase::Lobby &&
            client.phase() != Phase::Stopped) {
            // std::endl flushes, so a program reading this through a pipe gets the code while the
            // bot is still waiting for an opponent.
            std::cout << "room " << client.room() << "\nseat " << client.seat() << std::endl;
            roomShown = true;
        }
        switch (client.phase()) {
        case Phase::Lobby:
            break;
        case Phase::Waiting:
            if (inPhase > kWaitForOpponentMs) {
                std::cerr << "zarvo: nobody came to room " << client.room() << '\n';
                client.leave();
                return 1;
            }
            break;
        case Phase::Playing:
            // A new match number replaces the bot, so nothing it kept from the last match carries
            // over. The seed depends only on the run's seed and the match number: seed 1 and match
            // 2 give 2654435763, so a repeated run seeds its bots alike.
            if (botsMatch != client.matchNumber()) {
                botsMatch = client.matchNumber();
                bot.emplace(client.seat() == 0 ? Seat::Near : Seat::Far,
                            options.seed * 2654435761u + static_cast<unsigned>(botsMatch));
            }
            // Without a view there is nothing to decide on, and the bot may also choose no key;
            // either way this pass sends no tap.
            if (const TableView* view = client.table()->view()) {
                if (const auto key = bot->look(*view, client.table()->frame())) {
                    client.tap(*key);
                }
            }
            if (inPhase > kLongestMatchMs) {
                std::cerr << "zarvo: the match went on too long\n";
                client.leave();
                return 1;
            }
            break;
        case Phase::Finished:
            // The result is printed on the first pass in this phase only; later passes just wait
            // for the witness. A match finished at 60,000 ms is left as soon as the witness is
            // there, or on the first pass after 65,000 ms.
            if (!finishedAt) {
                finishedAt = now;
                printOutcome("", *client.ownEnd());
                std::cout << "stalled " << client.stalledUpdates() << " of " << client.steps()
                          << " steps" << std::endl;
            }
            if (client.witnessed() || now - *finishedAt > kWaitForWitnessMs) {
                if (client.witnessed()) {
                    printOutcome("witness ", *client.witnessed());
                }
                // Cleared so that the next match prints its own result and gets its own wait for
                // the witness.
                finishedAt.reset();
                // The last match over, the bot just goes: leaving would give nothing up now.
                if (++matchesDone >= options.simulate) {
                    return 0;
                }
                client.again();
                // Set by hand together with lastPhase: if the next pass finds the client in
                // Waiting, no change is seen, and the limit on waiting for an opponent counts from
                // here.
                phaseSince = now;
                lastPhase = Phase::Waiting; // a new start is awaited as in the room at first
            }
            break;
        case Phase::Stopped:
            // Disagreement is tested first because it has an exit code of its own, 3. An opponent
            // who left still gives a winner and 0; whatever else stopped the client gives 1.
            if (client.line() == net::kDisagreeLine) {
                std::cerr << "zarvo: " << client.line() << '\n';
                return 3;
            }
            if (client.leftWinner()) {
                std::cout << "winner " << *client.leftWinner() << " (" << client.line() << ")"
                          << std::endl;
                return 0;
            }
            std::cerr << "zarvo: " << client.line() << '\n';
            return 1;
        }
    }
    client.leave();
    client.update(msSince(started));
    return stop.reportStop(game.engine().frameCount(), "online match given up");
}

} // namespace zarvo::app

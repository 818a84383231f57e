// The online table as a device shows it: its own row at the bottom, taps sent rather than
// applied, its own result and statistics; the match itself the same on both devices.
#include "cards/GameNames.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "headless/HeadlessGame.hpp"
#include "net/IntentBot.hpp"
#include "net/MatchHash.hpp"
#include "net/MatchTable.hpp"
#include "scenes/OnlineTable.hpp"
#include "scenes/Scenes.hpp"
#include "screens/MatchStatistics.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zarvo::net::MatchTable;

struct Device {
    explicit Device(int seat) : game(options()) {
        seats.localSeat = seat;
        seats.tapped = [this](int key) { taps.push_back(key); };
        zarvo::registerScenes(game.engine());
        zarvo::registerOnlineTable(game.engine(), seats);
        table = std::make_unique<MatchTable>(game.engine(), 11, zarvo::kOnlineTable);
    }
    static platform::headless::HeadlessOptions options() {
        platform::headless::HeadlessOptions o;
        o.assetDir = ZARVO_ASSET_DIR;
        return o;
    }
    void stepTo(std::int64_t frame) {
        while (table->frame() < frame) {
            table->step({});
        }
    }
    platform::Vec3 slotCard(zarvo::Seat seat, int k) {
        return table->view()->row(seat)[static_cast<std::size_t>(k)]->position();
    }
    void tapWorld(platform::Vec3 at) {
        // The finger's press and lift are handled in the next step, as on a device.
        game.pressScreen(game.engine().worldToScreen({at.x, at.y}));
        game.releaseScreen(game.engine().worldToScreen({at.x, at.y}));
        table->step({});
    }

    platform::headless::HeadlessGame game;
    zarvo::OnlineSeats seats;
    std::vector<int> taps;
    std::unique_ptr<MatchTable> table;
};

// Each device has its own seat's row at the bottom: the first seat's device as the table for two
// has it, the second seat's the other way round.
TEST(OnlineTable, EachDeviceShowsItsOwnRowAtTheBottom) {
    for (const int seat : {0, 1}) {
        Device d(seat);
        d.stepTo(10);
        const auto own = seat == 0 ? zarvo::Seat::Near : zarvo::Seat::Far;
        const auto other = seat == 0 ? zarvo::Seat::Far : zarvo::Seat::Near;
        EXPECT_LT(d.slotCard(own, 0).y, d.slotCard(other, 0).y) << seat;
    }
}

// A tap on this device's own card is sent as that slot's key, and the table stays as it was
// until the match applies it; the opponent's cards and the stack of the other seat send nothing.
TEST(OnlineTable, ATapIsSentNotAppliedAndOnlyForTheOwnRow) {
    Device d(1);
    d.stepTo(zarvo::net::kFirstPlayFrame + 5);
    const std::uint64_t before = zarvo::net::matchHash(*d.table->view(), 0);
    d.tapWorld(d.slotCard(zarvo::Seat::Far, 3));
    d.tapWorld(d.table->view()->drawStack(zarvo::Seat::Far).position());
    d.tapWorld(d.slotCard(zarvo::Seat::Near, 1));
    d.tapWorld(d.table->view()->drawStack(zarvo::Seat::Near).position());
    EXPECT_EQ(d.taps, (std::vector<int>{3, zarvo::net::kDrawStackKey}));
    EXPECT_EQ(zarvo::net::matchHash(*d.table->view(), 0), before);
    EXPECT_NE(d.table->view()->row(zarvo::Seat::Far)[3], nullptr);
}

// A whole match, played on the second seat's device: its result and its statistics are its own
// seat's, in the online record only.
TEST(OnlineTable, TheResultAndTheStatisticsAreThisDevicesSeats) {
    Device d(1);
    zarvo::net::IntentBot bots[] = {{zarvo::Seat::Near, 5}, {zarvo::Seat::Far, 6}};
    while (!d.table->endFrame() && d.table->frame() < 60LL * 60 * 10) {
        std::vector<zarvo::net::SeatTap> taps;
        if (const auto* view = d.table->view()) {
            for (int seat : {0, 1}) {
                if (const auto key = bots[seat].look(*view, d.table->frame())) {
                    taps.push_back({seat, d.table->frame(), *key});
                }
            }
        }
        d.table->step(taps);
    }
    ASSERT_TRUE(d.table->endFrame());
    const bool won = d.table->winner() == 1;
    d.game.run(3.0); // the result's presentation
    const auto* title = d.game.scene().find(zarvo::objects::kWinText);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getComponent<platform::Text>()->text, won ? "You win!" : "You lose");
    const zarvo::MatchStatistics stats(d.game.engine().statistics());
    EXPECT_EQ(stats.online().matches, 1);
    EXPECT_EQ(stats.online().wins, won ? 1 : 0);
    EXPECT_EQ(stats.online().fastestWinMs > 0, won);
    EXPECT_EQ(stats.twoPlayers().matches, 0);
}

} // namespace

/*
 * Plays a match between two simulated devices over links with different faults, and checks that
 * both come to the same end or stop with the right line. The case list pairs each link with the
 * ending it must lead to, and one parameterised test plays each pair. It judges the outcome from
 * what the two seats report and, when both must end, from a replay of the match log as a third
 * opinion.
 */
#include "SimulatedMatch.hpp"
#include "net/MatchHash.hpp"
#include "net/MatchReplay.hpp"
#include "net/Taps.hpp"

#include <gtest/gtest.h>

namespace {

using zarvo::net::testing::LinkCase;

// What the two devices must come to.
enum class Expect { SameEnd, Disagree, OpponentLeft };

struct Case {
    LinkCase link;
    // A case that gives only a link must end alike on both devices; the two that must stop name
    // their ending.
    Expect expect = Expect::SameEnd;
};

class LockstepLinkTest : public ::testing::TestWithParam<Case> {};

// Whatever the link does, both devices finish the match with the same table and the relay's
// witness, replaying the log, comes to the same result; or the match stops with one clear line.
TEST_P(LockstepLinkTest, BothDevicesEndAlikeOrStopWithALine) {
    const Case& c = GetParam();
    const auto result = zarvo::net::testing::playSimulated(c.link, 7);
    // Checked first, since the seats of a match that never finished have no outcome to compare.
    ASSERT_FALSE(result.hung) << c.link.name;
    const auto& near = result.seats[0];
    const auto& far = result.seats[1];
    switch (c.expect) {
    case Expect::SameEnd: {
        ASSERT_TRUE(near.ended && far.ended) << near.line << far.line;
        EXPECT_EQ(near.endFrame, far.endFrame);
        EXPECT_EQ(zarvo::net::hashHex(near.hash), zarvo::net::hashHex(far.hash));
        EXPECT_EQ(near.winner, far.winner);
        // Two seats that both report -1 would pass the comparison above, so a real winner is asked
        // for as well.
        EXPECT_NE(near.winner, -1);
        // A whole match: both seats played.
        EXPECT_GT(near.endFrame, zarvo::net::kFirstPlayFrame);
        EXPECT_GE(result.log.taps.size(), 20u);
        const auto witness = zarvo::net::replayMatch(result.log, ZARVO_ASSET_DIR);
        EXPECT_TRUE(witness.ended);
        EXPECT_EQ(witness.frames, near.endFrame);
        EXPECT_EQ(witness.winner, near.winner);
        EXPECT_EQ(zarvo::net::hashHex(witness.hash), zarvo::net::hashHex(near.hash));
        break;
    }
    case Expect::Disagree:
        EXPECT_EQ(near.line, zarvo::net::kDisagreeLine);
        EXPECT_EQ(far.line, zarvo::net::kDisagreeLine);
        EXPECT_FALSE(near.ended || far.ended);
        break;
    case Expect::OpponentLeft:
        // Only the near seat is checked here: the far one is the side that went silent.
        EXPECT_EQ(near.line, zarvo::net::kOpponentLeftLine);
        EXPECT_FALSE(near.ended);
        // It held the match where the other seat's input ended, and guessed nothing beyond.
        EXPECT_LE(near.framesStepped, result.log.upto[1] + 1);
        // silentFrom is read without a check, so a case that expects OpponentLeft must set it.
        // With 700, the near device must have stepped at least 700 frames, so stopping early fails
        // too.
        EXPECT_GE(near.framesStepped, *c.link.silentFrom);
        break;
    }
}

LinkCase link(const char* name, double rtt, double jitter = 0, double loss = 0) {
    LinkCase l;
    l.name = name;
    l.roundTripMs = rtt;
    l.jitterMs = jitter;
    l.lossChance = loss;
    return l;
}

std::vector<Case> cases() {
    std::vector<Case> all;
    all.push_back({link("loopback", 1)});
    all.push_back({link("phone_80ms_jitter_loss", 80, 20, 0.02)});
    all.push_back({link("far_160ms", 160, 20)});
    auto dup = link("duplicates", 40, 10);
    dup.duplicateChance = 0.2;
    all.push_back({dup});
    auto reorder = link("reordered_lost_duplicated", 60, 30, 0.05);
    reorder.reorder = true;
    reorder.duplicateChance = 0.1;
    all.push_back({reorder});
    auto late = link("late_burst", 40);
    late.lateFrom = 600;
    late.lateMs = 1500;
    all.push_back({late});
    auto reconnect = link("reconnect_by_log", 50, 10);
    reconnect.reconnectAt = 900;
    reconnect.reconnectAfterMs = 5000;
    all.push_back({reconnect});
    auto silent = link("peer_stops_sending", 40);
    silent.silentFrom = 700;
    all.push_back({silent, Expect::OpponentLeft});
    // The link itself has no loss or jitter, so the disagreement can come only from the seed.
    auto wrong = link("devices_dealt_differently", 20);
    wrong.wrongSeed = true;
    all.push_back({wrong, Expect::Disagree});
    return all;
}

// The link's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Links, LockstepLinkTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.link.name); });

} // namespace

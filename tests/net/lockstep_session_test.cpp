#include "net/LockstepSession.hpp"
#include "net/MatchHash.hpp"

#include <gtest/gtest.h>

namespace {

using zarvo::net::InputMessage;
using zarvo::net::LockstepSession;
using zarvo::net::SeatTap;
using zarvo::net::Tap;

// Same-frame taps of both seats: the first seat turns with the frame and with the hash before,
// and the order between the seats is the same whichever device asks.
TEST(LockstepSessionTest, SameFrameTapsTakeTurnsBetweenTheSeats) {
    const std::vector<SeatTap> taps{{1, 200, 2}, {0, 200, 3}, {1, 200, 5}};
    struct Row {
        std::int64_t frame;
        std::uint64_t hashBefore;
        int first;
    };
    for (const Row& r : {Row{200, 0, 0}, Row{200, 1, 1}, Row{201, 0, 1}, Row{201, 1, 0}}) {
        auto t = taps;
        for (auto& tap : t) {
            tap.frame = r.frame;
        }
        const auto ordered = zarvo::net::orderedForFrame(t, r.frame, r.hashBefore);
        EXPECT_EQ(ordered.front().seat, r.first) << r.frame << ' ' << r.hashBefore;
        // A seat's own taps keep the order they were made in.
        std::vector<int> farKeys;
        for (const auto& tap : ordered) {
            if (tap.seat == 1) {
                farKeys.push_back(tap.key);
            }
        }
        EXPECT_EQ(farKeys, (std::vector<int>{2, 5}));
    }
}

// The other seat's input arrives late, twice or out of order: the frame waits for it, and each
// tap is applied once.
TEST(LockstepSessionTest, WaitsForMissingInputAndTakesEachTapOnce) {
    LockstepSession s(0);
    ASSERT_TRUE(s.setDelay(4));
    EXPECT_FALSE(s.setDelay(5)); // both devices keep the one delay
    EXPECT_TRUE(s.canStep(179));
    EXPECT_FALSE(s.canStep(180));
    const InputMessage first{1, 179, 190, {Tap{185, 1}}};
    const InputMessage second{1, 190, 200, {Tap{195, 5}}};
    EXPECT_TRUE(s.receive(second)); // before the one it follows: it waits
    EXPECT_FALSE(s.canStep(180));
    EXPECT_TRUE(s.receive(first));
    EXPECT_TRUE(s.receive(first)); // a duplicate
    EXPECT_EQ(s.remoteUpto(), 200);
    EXPECT_TRUE(s.canStep(200));
    EXPECT_FALSE(s.canStep(201));
    EXPECT_EQ(s.takeTaps(185), (std::vector<SeatTap>{{1, 185, 1}}));
    EXPECT_EQ(s.takeTaps(195), (std::vector<SeatTap>{{1, 195, 5}}));
    EXPECT_TRUE(s.takeTaps(185).empty());
}

// Input that cannot be right is refused: the wrong seat, a bad key, a tap outside its message's
// frames or before play starts.
TEST(LockstepSessionTest, RefusesInputThatCannotBeRight) {
    const InputMessage wrong[] = {
        {0, 179, 190, {}},            // this device's own seat
        {1, 179, 190, {Tap{185, 6}}}, // no such key
        {1, 179, 190, {Tap{191, 1}}}, // beyond its upto
        {1, 185, 190, {Tap{185, 1}}}, // not after its from
        {1, 170, 190, {Tap{175, 1}}}, // before play starts
        {1, 190, 180, {}},            // upto before from
    };
    for (const auto& m : wrong) {
        LockstepSession s(0);
        s.setDelay(3);
        EXPECT_FALSE(s.receive(m));
        EXPECT_EQ(s.remoteUpto(), 179);
    }
}

// A tap goes out a delay ahead, never into frames already promised free of input.
TEST(LockstepSessionTest, LocalTapsApplyADelayLaterInFramesNotPromised) {
    LockstepSession s(1);
    s.tapLocal(100, 2); // no delay known yet: like a tap on the countdown
    s.setDelay(5);
    s.tapLocal(170, 2); // would apply before play starts
    auto m = s.outgoing(180);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->upto, 185);
    EXPECT_TRUE(m->taps.empty());
    s.tapLocal(178, 4); // late news of an older frame: it goes after what was promised
    m = s.outgoing(181);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->from, 185);
    EXPECT_EQ(m->taps, (std::vector<Tap>{{186, 4}}));
    EXPECT_FALSE(s.outgoing(181)); // nothing new to say
}

TEST(LockstepSessionTest, HashesRoundTripAsHex) {
    EXPECT_EQ(zarvo::net::hashHex(0xab), "00000000000000ab");
    EXPECT_EQ(zarvo::net::parseHashHex("00000000000000AB"), 0xabu);
    for (const char* bad : {"", "ab", "00000000000000ag", "000000000000000ab"}) {
        EXPECT_FALSE(zarvo::net::parseHashHex(bad)) << bad;
    }
}

} // namespace

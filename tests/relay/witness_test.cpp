// The relay's witness: whatever the devices claim, the result both get is the replay of the log
// the relay forwarded.
#include "relay/BotMatch.hpp"
#include "relay/RelayWorld.hpp"

#include <cinttypes>
#include <cstdio>

namespace {

using json = nlohmann::json;

std::string hex(std::uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

// Each seat sends its taps of the log as a device would, a second's worth of frames at a time.
void sendLog(SeatedMatch& match, const zarvo::net::MatchLog& log) {
    std::size_t next[2] = {0, 0};
    std::vector<zarvo::net::SeatTap> taps[2];
    for (const auto& tap : log.taps) {
        taps[tap.seat].push_back(tap);
    }
    for (std::int64_t upto = 239;; upto = std::min(upto + 60, log.upto[0])) {
        for (int s = 0; s < 2; ++s) {
            json batch = json::array();
            while (next[s] < taps[s].size() && taps[s][next[s]].frame <= upto) {
                batch.push_back({taps[s][next[s]].frame, taps[s][next[s]].key});
                ++next[s];
            }
            match.send(s, {{"t", "in"}, {"upto", upto}, {"taps", batch}});
        }
        if (upto == log.upto[0]) {
            return;
        }
    }
}

TEST(WitnessTest, BothSeatsGetTheReplaysResultNotTheirClaims) {
    RedisServer redis;
    RelayServer relay(redis.address());
    auto match = seatMatch(relay.port());
    const int delay = match.agreeDelay(20, 20);
    const auto bots = playBotMatch(match.seed, delay);
    ASSERT_TRUE(bots.outcome.ended);

    sendLog(match, bots.log);
    const int wrongWinner = bots.outcome.winner == 0 ? 1 : 0;
    for (int s = 0; s < 2; ++s) {
        match.send(s, {{"t", "end"},
                       {"frame", bots.outcome.frames},
                       {"winner", wrongWinner},
                       {"h", "00000000000000ff"}});
    }
    for (auto& seat : match.seat) {
        const auto result = seat->expect("result", std::chrono::seconds(20));
        ASSERT_TRUE(result);
        EXPECT_EQ((*result)["winner"], bots.outcome.winner);
        EXPECT_EQ((*result)["h"], hex(bots.outcome.hash));
        EXPECT_EQ((*result)["frames"], bots.outcome.frames);
    }
}

} // namespace

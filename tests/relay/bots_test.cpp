// Two of the game's headless bots play a whole match through a real relay: both devices end
// with the same table, and the relay's witnessed result is that same end.
#include "relay/RelayWorld.hpp"

#include <regex>

namespace {

struct BotEnd {
    std::string own;     // "winner W hash H frames F" as the device saw it
    std::string witness; // the relay's result, in the same words
};

// Reads a bot's lines to its end: its own view of the match and the relay's.
BotEnd readEnd(ServerProcess& bot) {
    BotEnd end;
    for (std::string line = bot.nextLine(); !line.empty(); line = bot.nextLine()) {
        line.erase(line.find_last_not_of('\n') + 1);
        if (line.rfind("witness ", 0) == 0) {
            end.witness = line.substr(8);
        } else if (line.rfind("winner ", 0) == 0) {
            end.own = line;
        }
    }
    return end;
}

std::vector<std::string> botArguments(const RelayServer& relay, const std::string& room) {
    return {ZARVO_EXE, "--headless", "--online", relay.url(), "--room", room, "--simulate", "1"};
}

TEST(BotsTest, AWholeMatchThroughTheRelayEndsAlikeOnBothAndAsWitnessed) {
    RedisServer redis;
    RelayServer relay(redis.address());
    ServerProcess host(botArguments(relay, "new"));
    const std::string first = host.nextLine();
    std::smatch room;
    ASSERT_TRUE(std::regex_search(first, room, std::regex("^room ([0-9A-Z]{10})"))) << first;
    ServerProcess guest(botArguments(relay, room[1]));

    const BotEnd ends[2] = {readEnd(host), readEnd(guest)};
    // A match lasts a minute or so at 60 steps a second; the bots bound their own waits.
    EXPECT_EQ(host.exitCode(240), 0);
    EXPECT_EQ(guest.exitCode(60), 0);
    EXPECT_TRUE(
        std::regex_match(ends[0].own, std::regex("winner -?[01] hash [0-9a-f]{16} frames [0-9]+")))
        << ends[0].own;
    EXPECT_EQ(ends[0].own, ends[1].own);
    EXPECT_EQ(ends[0].witness, ends[0].own);
    EXPECT_EQ(ends[1].witness, ends[1].own);
}

} // namespace

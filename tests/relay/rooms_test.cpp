// Rooms and matches through a real relay and redis-server: seats, the delay, forwarding, hash
// checks, leaving, coming back and playing again.
#include "relay/RelayWorld.hpp"

#include <regex>
#include <thread>

namespace {

using json = nlohmann::json;

class RoomsTest : public ::testing::Test {
protected:
    RedisServer redis;
    RelayServer relay{redis.address(), {"--rejoin-grace-ms", "1500", "--half-empty-ms", "600"}};
};

TEST_F(RoomsTest, SeatsTwoAndSaysSoToAThirdOrAWrongCode) {
    auto match = seatMatch(relay.port());
    EXPECT_TRUE(std::regex_match(match.code, std::regex("[0-9A-HJKMNP-TV-Z]{10}")));
    EXPECT_EQ(match.token[0].size(), 32u);
    EXPECT_NE(match.token[0], match.token[1]);

    const struct {
        std::string code;
        std::string line;
    } refusals[] = {
        {match.code, "That room is full"},
        {"0000000000", "No room with that code"},
        {"not a code", "No room with that code"},
    };
    for (const auto& refusal : refusals) {
        RelayClient late(relay.port());
        late.send({{"t", "join"}, {"room", refusal.code}});
        const auto answer = late.expect("refused");
        ASSERT_TRUE(answer) << refusal.code;
        EXPECT_EQ((*answer)["line"], refusal.line);
        // A refused join leaves the client free to make a room of its own.
        late.send({{"t", "create"}});
        EXPECT_TRUE(late.expect("room")) << refusal.code;
    }
}

TEST_F(RoomsTest, CodeAsAPersonTypesItFindsTheRoom) {
    RelayClient host(relay.port());
    host.send({{"t", "create"}});
    std::string code = (*host.expect("room"))["room"];
    std::string typed = code.substr(0, 5) + "-" + code.substr(5);
    for (char& c : typed) {
        c = static_cast<char>(std::tolower(c));
    }
    RelayClient guest(relay.port());
    guest.send({{"t", "join"}, {"room", typed}});
    EXPECT_TRUE(guest.expect("room"));
    EXPECT_TRUE(host.expect("start"));
}

TEST_F(RoomsTest, DelayFromBothRoundTripsOrTheDeadline) {
    auto match = seatMatch(relay.port());
    // 30 ms and 80 ms to the relay: 55 ms from device to device, twice that is seven frames,
    // and three more.
    EXPECT_EQ(match.agreeDelay(30, 80), 10);
    // Only one seat measured: the other counts as 200 ms once the countdown's deadline passes
    // (the relay's own grace for a silent seat is longer than that countdown).
    RelayServer patient(redis.address());
    auto quiet = seatMatch(patient.port());
    quiet.send(0, {{"t", "rtt"}, {"ms", 10}});
    const auto delay = quiet.seat[0]->expect("delay");
    ASSERT_TRUE(delay);
    EXPECT_EQ((*delay)["frames"], 15); // 210 ms: thirteen frames and three, at most fifteen
}

TEST_F(RoomsTest, InputsAreStampedAndForwardedToTheOtherSeatOnly) {
    auto match = seatMatch(relay.port());
    EXPECT_TRUE(inputCrosses(match, 200, json::array({{185, 2}, {190, 5}})));
    EXPECT_TRUE(inputCrosses(match, 203, json::array()));
    match.send(0, {{"t", "ping"}, {"n", 1}, {"ms", 5}});
    const auto pong = match.seat[0]->expect("pong");
    ASSERT_TRUE(pong);
    EXPECT_EQ((*pong)["n"], 1);
    EXPECT_EQ((*pong)["ms"], 5);
}

TEST_F(RoomsTest, HashesThatDifferStopTheMatchForBoth) {
    auto match = seatMatch(relay.port());
    match.send(0, {{"t", "hash"}, {"frame", 60}, {"h", "0123456789abcdef"}});
    match.send(1, {{"t", "hash"}, {"frame", 60}, {"h", "0123456789ABCDEF"}});
    match.send(0, {{"t", "hash"}, {"frame", 120}, {"h", "0123456789abcdef"}});
    match.send(1, {{"t", "hash"}, {"frame", 120}, {"h", "0123456789abcdee"}});
    for (auto& seat : match.seat) {
        const auto stop = seat->expect("stop");
        ASSERT_TRUE(stop);
        EXPECT_EQ((*stop)["line"], "The two devices disagree — match stopped");
    }
    // Both want another: a new match in the same room, with a new seed.
    match.send(0, {{"t", "again"}});
    match.send(1, {{"t", "again"}});
    const auto next0 = match.seat[0]->expect("start");
    const auto next1 = match.seat[1]->expect("start");
    ASSERT_TRUE(next0 && next1);
    EXPECT_EQ((*next0)["match"], 2);
    EXPECT_EQ((*next0)["seed"], (*next1)["seed"]);
}

TEST_F(RoomsTest, AClaimedEndIsNotBelievedWithoutTheReplay) {
    auto match = seatMatch(relay.port());
    match.agreeDelay();
    EXPECT_TRUE(inputCrosses(match, 300, json::array()));
    match.send(1, {{"t", "in"}, {"upto", 300}, {"taps", json::array()}});
    // Both say seat 0 won at frame 300, with no card played: the replay of the log does not end.
    match.send(0, {{"t", "end"}, {"frame", 300}, {"winner", 0}, {"h", "0000000000000001"}});
    match.send(1, {{"t", "end"}, {"frame", 300}, {"winner", 0}, {"h", "0000000000000001"}});
    const auto answer = match.seat[0]->receive();
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["t"], "in");
    const auto verdict = match.seat[0]->receive();
    ASSERT_TRUE(verdict);
    EXPECT_EQ((*verdict)["t"], "stop");
}

TEST_F(RoomsTest, LeavingGivesTheMatchToTheOtherSeatWhoCanPlayANewcomer) {
    auto match = seatMatch(relay.port());
    match.send(1, {{"t", "leave"}});
    const auto over = match.seat[0]->expect("over");
    ASSERT_TRUE(over);
    EXPECT_EQ((*over)["winner"], 0);
    EXPECT_EQ((*over)["line"], "Your opponent left");
    EXPECT_TRUE(match.seat[1]->closedByRelay());

    RelayClient newcomer(relay.port());
    newcomer.send({{"t", "join"}, {"room", match.code}});
    const auto seat = newcomer.expect("room");
    ASSERT_TRUE(seat);
    EXPECT_EQ((*seat)["seat"], 1);
    match.send(0, {{"t", "again"}});
    const auto start = newcomer.expect("start");
    ASSERT_TRUE(start);
    EXPECT_EQ((*start)["match"], 2);
}

TEST_F(RoomsTest, ALostSeatComesBackWithTheLogOrIsGivenUp) {
    auto match = seatMatch(relay.port());
    const int delay = match.agreeDelay();
    EXPECT_TRUE(inputCrosses(match, 210, json::array({{200, 1}, {205, 5}})));
    match.seat[0]->vanish();

    match.seat[0] = std::make_unique<RelayClient>(relay.port());
    match.seat[0]->send({{"t", "rejoin"}, {"room", match.code}, {"token", match.token[0]}});
    const auto log = match.seat[0]->expect("log");
    ASSERT_TRUE(log);
    EXPECT_EQ((*log)["match"], 1);
    EXPECT_EQ((*log)["seed"], match.seed);
    EXPECT_EQ((*log)["delay"], delay);
    EXPECT_EQ((*log)["upto"], json::array({210, -1}));
    EXPECT_EQ((*log)["taps"], json::array({{0, 200, 1}, {0, 205, 5}}));
    // The match goes on with the new connection.
    EXPECT_TRUE(inputCrosses(match, 215, json::array()));

    // Gone for longer than the grace: the other seat wins.
    match.seat[1]->vanish();
    const auto over = match.seat[0]->expect("over");
    ASSERT_TRUE(over);
    EXPECT_EQ((*over)["winner"], 0);
    EXPECT_EQ((*over)["line"], "Your opponent left");
    RelayClient late(relay.port());
    late.send({{"t", "rejoin"}, {"room", match.code}, {"token", match.token[1]}});
    EXPECT_TRUE(late.closedByRelay());
}

TEST_F(RoomsTest, ASeatThatFallsSilentMidMatchIsGivenUp) {
    auto match = seatMatch(relay.port());
    match.agreeDelay();
    // Seat 1's connection stays open, but it says nothing more; seat 0 goes on as a device does,
    // a few messages a frame's worth apart, until the relay gives the silent seat up (a bounded
    // number of rounds: the grace is 1.5 s, the rounds last 10 s at least).
    for (int round = 0; round < 200; ++round) {
        const int upto = 200 + 3 * round;
        match.send(0, {{"t", "in"}, {"upto", upto}, {"taps", json::array()}});
        match.send(0, {{"t", "ping"}, {"n", round}, {"ms", 1}});
        const auto reply = match.seat[0]->receive();
        ASSERT_TRUE(reply);
        if ((*reply)["t"] == "over") {
            EXPECT_EQ((*reply)["winner"], 0);
            EXPECT_EQ((*reply)["line"], "Your opponent left");
            EXPECT_TRUE(match.seat[1]->closedByRelay());
            return;
        }
        EXPECT_EQ((*reply)["t"], "pong");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    FAIL() << "the silent seat kept its match";
}

TEST_F(RoomsTest, ARoomNobodyJoinsExpires) {
    RelayClient host(relay.port());
    host.send({{"t", "create"}});
    const std::string code = (*host.expect("room"))["room"];
    EXPECT_TRUE(host.closedByRelay());
    RelayClient late(relay.port());
    late.send({{"t", "join"}, {"room", code}});
    const auto answer = late.expect("refused");
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["line"], "No room with that code");
}

TEST_F(RoomsTest, BrowsersOnlyFromAllowedPages) {
    RelayServer guarded(redis.address(), {"--allow-origin", "https://zarvo.com"});
    EXPECT_TRUE(RelayClient(guarded.port()).connected());
    EXPECT_TRUE(RelayClient(guarded.port(), "https://zarvo.com").connected());
    EXPECT_FALSE(RelayClient(guarded.port(), "https://elsewhere.example").connected());
}

TEST(RelaysTest, AJoinAtAnotherProcessIsSentToTheRoomsOwn) {
    RedisServer redis;
    RelayServer first(redis.address());
    RelayServer second(redis.address());
    RelayClient host(first.port());
    host.send({{"t", "create"}});
    const std::string code = (*host.expect("room"))["room"];

    RelayClient guest(second.port());
    guest.send({{"t", "join"}, {"room", code}});
    const auto redirect = guest.expect("redirect");
    ASSERT_TRUE(redirect);
    EXPECT_EQ((*redirect)["url"], first.url());
    EXPECT_TRUE(guest.closedByRelay());

    RelayClient redirected(first.port());
    redirected.send({{"t", "join"}, {"room", code}});
    EXPECT_TRUE(redirected.expect("room"));
    EXPECT_TRUE(host.expect("start"));

    RelayClient lost(second.port());
    lost.send({{"t", "join"}, {"room", "ZZZZZZZZZZ"}});
    const auto refused = lost.expect("refused");
    ASSERT_TRUE(refused);
    EXPECT_EQ((*refused)["line"], "No room with that code");
}

} // namespace

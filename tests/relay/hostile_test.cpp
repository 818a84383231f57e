// Clients that break the protocol, each in a room of its own beside a match of others: each is
// cut off, its opponent keeps its seat, and the other match goes on untouched.
#include "relay/RelayWorld.hpp"

#include <functional>

namespace {

using json = nlohmann::json;

// One way of breaking the protocol. The name also becomes part of the test's name, so two rows
// must still differ once their spaces and signs have turned into underscores.
struct Hostile {
    const char* name;
    std::function<void(SeatedMatch&)> act; // what seat 0 does
};

// Each row must end with the relay closing seat 0's connection. Keep the rest of a row's messages
// acceptable, or the close may come from another rule than the one named.
const Hostile hostileClients[] = {
    {"wrong token",
     [](SeatedMatch& m) {
         m.seat[0]->send({{"t", "in"},
                          {"token", std::string(32, '0')},
                          {"upto", 190},
                          {"taps", json::array()}});
     }},
    {"no token",
     [](SeatedMatch& m) {
         m.seat[0]->send({{"t", "in"}, {"upto", 190}});
     }},
    {"the other seat's token",
     [](SeatedMatch& m) {
         // The token is a real one of this room and the tap at 185 lies within upto 190, so what
         // is wrong is the seat it comes from.
         m.seat[0]->send({{"t", "in"},
                          {"token", m.token[1]},
                          {"upto", 190},
                          {"taps", json::array({{185, 1}})}});
     }},
    {"huge message",
     [](SeatedMatch& m) {
         m.send(0, {{"t", "ping"}, {"n", 1}, {"ms", 1}, {"pad", std::string(9000, 'x')}});
     }},
    {"flood",
     [](SeatedMatch& m) {
         // Each ping is fine by itself; sending 400 with no pause is the offence.
         for (int i = 0; i < 400; ++i) {
             m.send(0, {{"t", "ping"}, {"n", i}, {"ms", 1}});
         }
     }},
    {"replayed message",
     [](SeatedMatch& m) {
         // The first copy is a good input, with its tap at 190 before upto 200. The second brings
         // the same upto and tap again.
         const json in{{"t", "in"}, {"upto", 200}, {"taps", json::array({{190, 3}})}};
         m.send(0, in);
         m.send(0, in);
     }},
    {"tap in the countdown",
     [](SeatedMatch& m) {
         m.send(0, {{"t", "in"}, {"upto", 190}, {"taps", json::array({{170, 3}})}});
     }},
    {"upto far ahead",
     [](SeatedMatch& m) {
         m.send(0, {{"t", "in"}, {"upto", 5000}, {"taps", json::array()}});
     }},
    {"upto going back",
     [](SeatedMatch& m) {
         // 300 has to go first: it is what makes the 250 after it a step back.
         m.send(0, {{"t", "in"}, {"upto", 300}, {"taps", json::array()}});
         m.send(0, {{"t", "in"}, {"upto", 250}, {"taps", json::array()}});
     }},
    {"no such key",
     [](SeatedMatch& m) {
         m.send(0, {{"t", "in"}, {"upto", 200}, {"taps", json::array({{190, 9}})}});
     }},
    {"unknown message",
     [](SeatedMatch& m) {
         m.send(0, {{"t", "teleport"}});
     }},
    {"not JSON", [](SeatedMatch& m) { m.seat[0]->sendText("{\"t\":\"in\",[[["); }},
    {"binary frame", [](SeatedMatch& m) { m.seat[0]->sendText("{\"t\":\"again\"}", true); }},
    {"bad hash",
     [](SeatedMatch& m) {
         m.send(0, {{"t", "hash"}, {"frame", 60}, {"h", "x"}});
     }},
};

// Names the case in test output.
void PrintTo(const Hostile& hostile, std::ostream* out) {
    *out << hostile.name;
}

// All rows share one redis and one relay, so harm done to the relay by one row can also surface in
// a later one.
class HostileTest : public ::testing::TestWithParam<Hostile> {
protected:
    static void SetUpTestSuite() {
        redis = new RedisServer;
        relay = new RelayServer(redis->address());
    }
    static void TearDownTestSuite() {
        // The relay was given the address of redis, so it goes first.
        delete relay;
        delete redis;
    }
    static RedisServer* redis;
    static RelayServer* relay;
};
RedisServer* HostileTest::redis = nullptr;
RelayServer* HostileTest::relay = nullptr;

TEST_P(HostileTest, CostsOnlyThatClientItsConnection) {
    // Seated before the hostile client acts, so that this match is already running when the relay
    // has to deal with it.
    auto others = seatMatch(relay->port());
    auto match = seatMatch(relay->port());
    GetParam().act(match);
    EXPECT_TRUE(match.seat[0]->closedByRelay());

    // The opponent still has its seat and its connection.
    match.send(1, {{"t", "ping"}, {"n", 7}, {"ms", 1}});
    const auto pong = match.seat[1]->expect("pong");
    ASSERT_TRUE(pong);
    EXPECT_EQ((*pong)["n"], 7);
    // The other match: inputs still cross, both ways.
    EXPECT_TRUE(inputCrosses(others, 200, json::array({{195, 4}})));
    // inputCrosses sends from seat 0 to seat 1, so the way back is tried by hand.
    others.send(1, {{"t", "in"}, {"upto", 200}, {"taps", json::array()}});
    EXPECT_TRUE(others.seat[0]->expect("in"));
}

INSTANTIATE_TEST_SUITE_P(Table, HostileTest, ::testing::ValuesIn(hostileClients),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest takes only letters, digits and underscores here: "upto
                             // far ahead" becomes "upto_far_ahead".
                             for (char& c : name) {
                                 // Without the cast, a negative char would be undefined behaviour
                                 // in isalnum.
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(HostileConnection, AClientThatNeverSaysWhatItWantsOrSpeaksFirstOutOfTurn) {
    RedisServer redis;
    RelayServer relay(redis.address());
    // A message that needs a seat, on a connection that has none.
    RelayClient early(relay.port());
    early.send({{"t", "in"}, {"token", std::string(32, 'a')}, {"upto", 190}});
    EXPECT_TRUE(early.closedByRelay());
    // A rejoin with a token the room never gave.
    auto match = seatMatch(relay.port());
    RelayClient impostor(relay.port());
    // The room code is real and the token has the 32 characters of an issued one, so only its
    // value is wrong.
    impostor.send({{"t", "rejoin"}, {"room", match.code}, {"token", std::string(32, 'f')}});
    EXPECT_TRUE(impostor.closedByRelay());
    // The failed rejoin must not have displaced the client that holds seat 0.
    EXPECT_TRUE(inputCrosses(match, 190, json::array()));
}

} // namespace

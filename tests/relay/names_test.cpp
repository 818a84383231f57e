// Players' names: outside input the relay passes from one device to the other's screen. A name
// that breaks the rule costs its client the connection and nobody else anything, and a kept one
// reaches the other seat at each match's start.
#include "protocol/PlayerName.hpp"
#include "relay/RelayWorld.hpp"

#include <string_view>

namespace {

using json = nlohmann::json;

struct NameCase {
    const char* why;
    std::string_view name;
    bool valid;
};

const NameCase nameCases[] = {
    {"letters", "Ann", true},
    {"Latin-1", "Zo\xc3\xab", true},
    {"inner space and signs", "A.B-c d_9!", true},
    {"twelve characters", "Abcdefghijkl", true},
    {"twelve two-byte characters",
     "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
     "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
     true},
    {"empty", "", false},
    {"thirteen characters", "Abcdefghijklm", false},
    {"space first", " Ann", false},
    {"space last", "Ann ", false},
    {"only a space", " ", false},
    {"a line break", "A\nB", false},
    {"a terminal escape", "A\x1b[31m", false},
    {"a NUL byte", std::string_view("A\0B", 3), false},
    {"DEL", "A\x7f", false},
    {"a C1 control", "A\xc2\x85", false},
    {"no-break space", "A\xc2\xa0", false},
    {"soft hyphen", "A\xc2\xad", false},
    {"beyond Latin-1", "\xe2\x82\xac", false},
    {"right-to-left override",
     "\xe2\x80\xae"
     "evil",
     false},
    {"an emoji", "\xf0\x9f\x98\x80", false},
    {"overlong encoding", "\xc0\x81", false},
    {"cut-off sequence", "Zo\xc3", false},
    {"a lone continuation byte", "\xab", false},
};

TEST(PlayerName, OnlyWhatTheFontDrawsAndNoPaddingGetsThrough) {
    for (const NameCase& c : nameCases) {
        EXPECT_EQ(zarvo::protocol::validPlayerName(c.name), c.valid) << c.why;
    }
}

class PlayerNames : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        redis = new RedisServer;
        relay = new RelayServer(redis->address());
    }
    static void TearDownTestSuite() {
        delete relay;
        delete redis;
    }
    static RedisServer* redis;
    static RelayServer* relay;
};
RedisServer* PlayerNames::redis = nullptr;
RelayServer* PlayerNames::relay = nullptr;

TEST_F(PlayerNames, EachSeatIsToldTheOthersNameAtTheStartAndNoneWhenItGaveNone) {
    RelayClient host(relay->port());
    host.send({{"t", "create"}, {"name", "Ann"}});
    const auto room = host.expect("room");
    ASSERT_TRUE(room);
    RelayClient guest(relay->port());
    guest.send({{"t", "join"}, {"room", (*room)["room"]}, {"name", "Zo\xc3\xab"}});
    const auto toHost = host.expect("start");
    const auto toGuest = guest.expect("start");
    ASSERT_TRUE(toHost && toGuest);
    EXPECT_EQ((*toHost)["opponent"], "Zo\xc3\xab");
    EXPECT_EQ((*toGuest)["opponent"], "Ann");

    // A seat that gave no name: the other is told none.
    RelayClient quiet(relay->port());
    quiet.send({{"t", "create"}});
    const auto quietRoom = quiet.expect("room");
    ASSERT_TRUE(quietRoom);
    RelayClient named(relay->port());
    named.send({{"t", "join"}, {"room", (*quietRoom)["room"]}, {"name", "Bo"}});
    const auto toQuiet = quiet.expect("start");
    const auto toNamed = named.expect("start");
    ASSERT_TRUE(toQuiet && toNamed);
    EXPECT_EQ((*toQuiet)["opponent"], "Bo");
    EXPECT_FALSE(toNamed->contains("opponent"));
}

// A create or a join with a name the rule refuses (or a name that is no text) is cut off; the
// room it aimed at keeps its seat free for a good join, and another match goes on untouched.
TEST_F(PlayerNames, ANameThatBreaksTheRuleCostsOnlyThatClientItsConnection) {
    auto others = seatMatch(relay->port());
    // Each bad name as a create's and a join's text; a name that is not UTF-8 goes in as raw
    // bytes (nlohmann's json writes none such).
    std::vector<std::string> badNames;
    for (const NameCase& c : nameCases) {
        if (c.valid) {
            continue;
        }
        try {
            badNames.push_back(json(std::string(c.name)).dump());
        } catch (const json::type_error&) {
            badNames.push_back('"' + std::string(c.name) + '"');
        }
    }
    for (const char* other : {"42", "null", "[\"Ann\"]", "{\"n\":\"Ann\"}"}) {
        badNames.emplace_back(other);
    }

    RelayClient host(relay->port());
    host.send({{"t", "create"}, {"name", "Ann"}});
    const auto room = host.expect("room");
    ASSERT_TRUE(room);
    const std::string code = (*room)["room"];
    for (const std::string& name : badNames) {
        SCOPED_TRACE(name);
        RelayClient creator(relay->port());
        creator.sendText(R"({"t":"create","name":)" + name + "}");
        EXPECT_TRUE(creator.closedByRelay());
        RelayClient joiner(relay->port());
        joiner.sendText(R"({"t":"join","room":")" + code + R"(","name":)" + name + "}");
        EXPECT_TRUE(joiner.closedByRelay());
    }
    // The room still waits for its second seat, and a good join takes it.
    RelayClient guest(relay->port());
    guest.send({{"t", "join"}, {"room", code}, {"name", "Bo"}});
    const auto joined = guest.expect("room");
    ASSERT_TRUE(joined);
    EXPECT_EQ((*joined)["seat"], 1);
    const auto start = host.expect("start");
    ASSERT_TRUE(start);
    EXPECT_EQ((*start)["opponent"], "Bo");
    EXPECT_TRUE(inputCrosses(others, 200, json::array({{195, 4}})));
}

} // namespace

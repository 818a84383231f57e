#include "net/Wire.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace wire = zarvo::net::wire;

// The relay's messages as the contract writes them are read with every field.
TEST(WireTest, ReadsTheRelaysMessages) {
    const auto room = wire::parse(R"({"t":"room","room":"7K3M9QXZ","seat":1,"token":"ab12"})");
    ASSERT_TRUE(room);
    EXPECT_EQ(std::get<wire::Room>(*room).seat, 1);
    const auto in =
        wire::parse(R"({"t":"in","seat":0,"upto":190,"taps":[[185,2],[188,5]],"at":12})");
    ASSERT_TRUE(in);
    const auto& input = std::get<zarvo::net::InputMessage>(*in);
    EXPECT_EQ(input.from, -1); // follows the one before
    EXPECT_EQ(input.taps.size(), 2u);
    EXPECT_EQ(input.taps[1].key, 5);
    const auto log = wire::parse(R"({"t":"log","match":2,"seed":4294967295,"delay":6,)"
                                 R"("upto":[300,296],"taps":[[0,200,1],[1,250,5]]})");
    ASSERT_TRUE(log);
    EXPECT_EQ(std::get<wire::Log>(*log).log.seed, 4294967295u);
    EXPECT_EQ(std::get<wire::Log>(*log).log.taps.size(), 2u);
    const auto result =
        wire::parse(R"({"t":"result","winner":-1,"h":"00000000000000ff","frames":4000})");
    ASSERT_TRUE(result);
    EXPECT_EQ(std::get<wire::Result>(*result).hash, 0xffu);
}

// Whatever else comes is nothing: the relay is outside the device.
TEST(WireTest, RefusesWhatTheContractDoesNotWrite) {
    for (const char* text : {
             "",
             "not json",
             "[]",
             R"({"t":"nothing"})",
             R"({"room":"7K3M9QXZ"})",
             R"({"t":"room","room":"short","seat":0,"token":"a"})",         // code too short
             R"({"t":"room","room":"7K3M9QXI","seat":0,"token":"a"})",      // I is not base32
             R"({"t":"room","room":"7K3M9QXZ","seat":2,"token":"a"})",      // no third seat
             R"({"t":"delay","frames":16})",                                // beyond the bounds
             R"({"t":"in","seat":0,"upto":190,"taps":[[185,6]]})",          // no such key
             R"({"t":"in","seat":0,"upto":190,"taps":[[185,4294967298]]})", // wraps to a key
             R"({"t":"in","seat":0,"upto":190,"taps":[[185]]})",
             R"({"t":"in","seat":0,"upto":"190","taps":[]})",
             R"({"t":"log","match":1,"seed":1,"delay":6,"upto":[300,296],"taps":[[1,297,1]]})",
             R"({"t":"result","winner":0,"h":"xyz","frames":10})",
             R"({"t":"start","match":1,"seed":4294967296})",
         }) {
        EXPECT_FALSE(wire::parse(text)) << text;
    }
}

// The opponent's name in a match's start is shown only when it keeps the rule; any other start
// still starts the match, with "Opponent" on the screen.
TEST(WireTest, TakesTheOpponentsNameOnlyWhenItKeepsTheRule) {
    const struct {
        const char* text;
        const char* opponent;
    } cases[] = {
        {R"({"t":"start","match":1,"seed":5,"opponent":"Zo\u00eb"})", "Zo\xc3\xab"},
        {R"({"t":"start","match":1,"seed":5})", ""},
        {R"({"t":"start","match":1,"seed":5,"opponent":"Ann\u0007"})", ""},
        {R"({"t":"start","match":1,"seed":5,"opponent":"\u202eevil"})", ""},
        {R"({"t":"start","match":1,"seed":5,"opponent":"ThirteenChars"})", ""},
        {R"({"t":"start","match":1,"seed":5,"opponent":7})", ""},
    };
    for (const auto& c : cases) {
        const auto start = wire::parse(c.text);
        ASSERT_TRUE(start) << c.text;
        EXPECT_EQ(std::get<wire::Start>(*start).opponent, c.opponent) << c.text;
    }
}

// What a device sends carries its token and the fields the relay reads.
TEST(WireTest, WritesTheDevicesMessages) {
    const auto in = nlohmann::json::parse(
        wire::input("tok", zarvo::net::InputMessage{1, 185, 190, {zarvo::net::Tap{188, 3}}}));
    EXPECT_EQ(in["t"], "in");
    EXPECT_EQ(in["token"], "tok");
    EXPECT_EQ(in["upto"], 190);
    EXPECT_EQ(in["from"], 185);
    EXPECT_EQ(in["taps"], nlohmann::json::parse("[[188,3]]"));
    const auto hash = nlohmann::json::parse(wire::hash("tok", {120, 0xabcu}));
    EXPECT_EQ(hash["h"], "0000000000000abc");
    EXPECT_EQ(hash["frame"], 120);
    // A name goes with create and join, and nothing when there is none.
    EXPECT_EQ(nlohmann::json::parse(wire::create("Ann"))["name"], "Ann");
    EXPECT_EQ(nlohmann::json::parse(wire::join("7K3M9QXZ", "Bo"))["name"], "Bo");
    EXPECT_FALSE(nlohmann::json::parse(wire::create()).contains("name"));
    EXPECT_FALSE(nlohmann::json::parse(wire::join("7K3M9QXZ")).contains("name"));
}

} // namespace

// Online play on a device's screen, against a relay played by the test: the menu's way in, the
// room screen, the match stepping only as the other seat's input allows, and the lines.
#include "cards/GameNames.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "headless/HeadlessGame.hpp"
#include "net/OnlinePlay.hpp"
#include "scenes/Scenes.hpp"
#include "screens/MatchStatistics.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <memory>

namespace {

using nlohmann::json;

// The relay's end of the device's link, as the test sees it.
struct FakeRelay {
    std::vector<json> received;
    std::deque<std::string> toDevice;
    bool open = true;
    int links = 0;

    void say(const json& message) { toDevice.push_back(message.dump()); }
    std::vector<json> of(const std::string& kind) const {
        std::vector<json> found;
        for (const json& m : received) {
            if (m["t"] == kind) {
                found.push_back(m);
            }
        }
        return found;
    }
};

class FakeLink final : public zarvo::net::MessageLink {
public:
    explicit FakeLink(FakeRelay& relay) : relay_(relay) {}
    void send(std::string message) override { relay_.received.push_back(json::parse(message)); }
    std::vector<std::string> receive() override {
        std::vector<std::string> out(relay_.toDevice.begin(), relay_.toDevice.end());
        relay_.toDevice.clear();
        return out;
    }
    bool open() const override { return relay_.open; }
    std::string failure() const override { return "closed"; }

private:
    FakeRelay& relay_;
};

struct Device {
    explicit Device(std::string name = {})
        : game(options()), registered((zarvo::registerScenes(game.engine()), true)),
          play(
              game.engine(), opener(), "ws://relay:1", "", [this] { return ms; }, std::move(name)) {
    }
    static platform::headless::HeadlessOptions options() {
        platform::headless::HeadlessOptions o;
        o.assetDir = ZARVO_ASSET_DIR;
        return o;
    }
    zarvo::net::LinkOpener opener() {
        return [this](const std::string&) {
            ++relay.links;
            return std::make_unique<FakeLink>(relay);
        };
    }
    // Display frames of 1/60 s of a steady clock.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ms += 1000.0 / 60.0;
            play.runFrame(1.0 / 60.0);
        }
    }
    platform::SceneObject& object(const std::string& name) {
        platform::SceneObject* o = game.scene().find(name);
        if (!o) {
            throw std::logic_error("no object named " + name);
        }
        return *o;
    }
    std::string text(const std::string& name) {
        return object(name).getComponent<platform::Text>()->text;
    }
    // Whether any label of the scene reads `wanted`.
    bool shows(const std::string& wanted) {
        for (const auto& o : game.scene().objects()) {
            const auto* t = o->getComponent<platform::Text>();
            if (t && t->text == wanted && o->activeInHierarchy()) {
                return true;
            }
        }
        return false;
    }
    void click(const std::string& name) {
        platform::Vec3 p{0.0f};
        for (platform::SceneObject* o = &object(name); o->parent(); o = o->parent()) {
            p += o->localPosition();
        }
        game.pressScreen(game.canvasToScreen({p.x, p.y}));
        game.releaseScreen(game.canvasToScreen({p.x, p.y}));
        frames(1);
    }

    double ms = 0;
    FakeRelay relay;
    platform::headless::HeadlessGame game;
    // The game's scenes first: online play adds its own and its menu button to them.
    bool registered;
    zarvo::net::OnlinePlay play;
};

// From the menu's "Online" button to a room, its code while waiting, and the match: the table
// loads with the seed and holds at every frame the other seat has not covered.
TEST(OnlinePlay, FromTheMenuToAMatchThatWaitsForTheOtherSeat) {
    Device d;
    d.game.engine().sceneManager().loadNow(zarvo::kMainMenu);
    d.frames(200); // the menu's opening
    d.click("OnlineButton");
    d.frames(150);
    ASSERT_EQ(d.game.scene().name(), zarvo::kOnlineRoom);
    d.click("OnlineCreate");
    ASSERT_EQ(d.relay.of("create").size(), 1u);
    d.relay.say({{"t", "room"}, {"room", "7K3M9QXZAB"}, {"seat", 1}, {"token", "tok"}});
    d.frames(10);
    EXPECT_EQ(d.text("OnlineHeading"), "7K3M9QXZAB");
    EXPECT_EQ(d.text("OnlineLine"), "Waiting for your opponent…");

    d.relay.say({{"t", "start"}, {"match", 1}, {"seed", 99}});
    d.frames(100);
    ASSERT_EQ(d.game.scene().name(), zarvo::kOnlineTable);
    EXPECT_FALSE(d.relay.of("ping").empty());
    d.frames(40);
    ASSERT_EQ(d.relay.of("rtt").size(), 1u);
    d.relay.say({{"t", "delay"}, {"frames", 4}});
    // The countdown's frames need no input; frame 180 needs the other seat's word.
    d.frames(200);
    const auto hashes = d.relay.of("hash");
    ASSERT_FALSE(hashes.empty());
    EXPECT_EQ(hashes.back()["frame"], 120);
    const auto in = d.relay.of("in");
    ASSERT_FALSE(in.empty());
    EXPECT_EQ(in.front()["token"], "tok");
    d.relay.say({{"t", "in"}, {"seat", 0}, {"upto", 300}, {"taps", json::array()}});
    d.frames(200);
    EXPECT_EQ(d.relay.of("hash").back()["frame"], 300);

    // The other seat goes: the line, and the way to the menu.
    d.relay.say({{"t", "over"}, {"winner", 1}, {"line", "Your opponent left"}});
    d.frames(10);
    EXPECT_EQ(d.text("OnlineStopLine"), "Your opponent left");
    d.click("OnlineStopMenu");
    d.frames(150);
    EXPECT_EQ(d.game.scene().name(), zarvo::kMainMenu);
}

// The player's name goes with the room's making; the opponent's, from the match's start, heads
// the opponent's row, and "Opponent" stands there when it gave none.
TEST(OnlinePlay, TheOpponentsRowShowsTheNameItsDeviceGave) {
    const struct {
        const char* own;
        json start;
        const char* shown;
    } cases[] = {
        {"Ann",
         {{"t", "start"}, {"match", 1}, {"seed", 9}, {"opponent", "Zo\u00eb"}},
         "Zo\xc3\xab"},
        {"", {{"t", "start"}, {"match", 1}, {"seed", 9}}, "Opponent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Device d(c.own);
        d.game.engine().sceneManager().loadNow(zarvo::kOnlineRoom);
        d.frames(5);
        d.click("OnlineCreate");
        const auto create = d.relay.of("create");
        ASSERT_EQ(create.size(), 1u);
        EXPECT_EQ(create[0].contains("name"), *c.own != '\0');
        if (*c.own) {
            EXPECT_EQ(create[0]["name"], c.own);
        }
        d.relay.say({{"t", "room"}, {"room", "7K3M9QXZAB"}, {"seat", 0}, {"token", "tok"}});
        d.frames(5);
        d.relay.say(c.start);
        d.frames(5);
        ASSERT_EQ(d.game.scene().name(), zarvo::kOnlineTable);
        EXPECT_TRUE(d.shows(c.shown));
        EXPECT_TRUE(d.shows("You"));
    }
}

// A room joined by its code, typed on the screen's keypad with taps and on a keyboard: Join takes
// no taps until the code is long enough, Delete takes the last character off, a keyboard's I and
// O count as 1 and 0, and Back leaves the keypad for the choice before it leaves the screen.
TEST(OnlinePlay, ACodeTypedOnTheKeypadJoinsThatRoom) {
    using Kind = platform::TypedKey::Kind;
    Device d;
    d.game.engine().sceneManager().loadNow(zarvo::kOnlineRoom);
    d.frames(5);
    EXPECT_FALSE(d.object("OnlineKeypad").activeInHierarchy());
    d.click("OnlineEnterCode");
    d.frames(2);
    ASSERT_TRUE(d.object("OnlineKeypad").activeInHierarchy());
    EXPECT_FALSE(d.object("OnlineCreate").activeInHierarchy());
    EXPECT_EQ(d.text("OnlineHeading"), "··········");
    for (const char* key : {"OnlineKey7", "OnlineKeyK", "OnlineKeyQ", "OnlineKeyDelete",
                            "OnlineKey3", "OnlineKeyM"}) {
        d.click(key);
    }
    EXPECT_EQ(d.text("OnlineHeading"), "7K3M······");
    d.click("OnlineKeyJoin"); // four characters are no code yet
    d.frames(2);
    EXPECT_TRUE(d.relay.of("join").empty());
    EXPECT_TRUE(d.object("OnlineKeypad").activeInHierarchy());
    for (const platform::TypedKey key : {platform::TypedKey{Kind::Character, 'I'},
                                         {Kind::Character, 'o'},
                                         {Kind::Character, 'U'}, // not in a code
                                         {Kind::Character, 'X'},
                                         {Kind::Character, 'Z'},
                                         {Kind::Character, 'A'},
                                         {Kind::Character, 'B'}}) {
        d.game.engine().pushKey(key);
    }
    d.frames(2);
    EXPECT_EQ(d.text("OnlineHeading"), "7K3M10XZAB");

    // Back goes to the choice; the keypad comes back empty.
    d.game.engine().pushBack();
    d.frames(2);
    EXPECT_EQ(d.game.scene().name(), zarvo::kOnlineRoom);
    EXPECT_FALSE(d.object("OnlineKeypad").activeInHierarchy());
    EXPECT_TRUE(d.object("OnlineCreate").activeInHierarchy());
    d.click("OnlineEnterCode");
    d.frames(2);
    EXPECT_EQ(d.text("OnlineHeading"), "··········");
    for (const char c : std::string("7K3M10XZAB")) {
        d.click(std::string("OnlineKey") + c);
    }
    d.game.engine().pushKey({Kind::Enter, 0});
    d.frames(2);
    const auto joins = d.relay.of("join");
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0]["room"], "7K3M10XZAB");
    EXPECT_FALSE(d.object("OnlineKeypad").activeInHierarchy());
    EXPECT_EQ(d.text("OnlineLine"), "Reaching the room…");
}

// A phone that loses the focus stops its clock: the match waits, as for the other seat, and goes
// on where it stood when the focus comes back.
TEST(OnlinePlay, AMatchWaitsWhileTheClockStandsStill) {
    Device d;
    d.game.engine().sceneManager().loadNow(zarvo::kOnlineRoom);
    d.frames(2);
    d.click("OnlineCreate");
    d.relay.say({{"t", "room"}, {"room", "7K3M9QXZAB"}, {"seat", 0}, {"token", "tok"}});
    d.relay.say({{"t", "start"}, {"match", 1}, {"seed", 5}});
    d.relay.say({{"t", "delay"}, {"frames", 3}});
    d.relay.say({{"t", "in"}, {"seat", 1}, {"upto", 3000}, {"taps", json::array()}});
    d.frames(100);
    const auto hashesBefore = d.relay.of("hash").size();
    d.game.engine().setInBackground(true);
    d.frames(200);
    EXPECT_EQ(d.relay.of("hash").size(), hashesBefore);
    d.game.engine().setInBackground(false);
    d.frames(70);
    EXPECT_EQ(d.relay.of("hash").size(), hashesBefore + 1);
}

// Back gives the match up, even while the match waits for the other seat.
TEST(OnlinePlay, BackGivesTheMatchUp) {
    Device d;
    d.game.engine().sceneManager().loadNow(zarvo::kOnlineRoom);
    d.frames(2);
    d.click("OnlineCreate");
    d.relay.say({{"t", "room"}, {"room", "7K3M9QXZAB"}, {"seat", 0}, {"token", "tok"}});
    d.relay.say({{"t", "start"}, {"match", 1}, {"seed", 5}});
    d.frames(150);
    d.relay.say({{"t", "delay"}, {"frames", 3}});
    d.frames(100); // held at frame 180: no input from the other seat
    d.game.engine().pushBack();
    d.frames(150);
    EXPECT_EQ(d.relay.of("leave").size(), 1u);
    EXPECT_EQ(d.game.scene().name(), zarvo::kMainMenu);
}

// The statistics page of a game that knows a relay has the online record's line.
TEST(OnlinePlay, TheStatisticsPageHasTheOnlineRecord) {
    Device d;
    zarvo::MatchStatistics(d.game.engine().statistics()).recordOnline(true, 61.0);
    d.game.engine().sceneManager().loadNow(zarvo::kMainMenu);
    d.frames(200);
    d.click(zarvo::objects::kStatisticsButton);
    d.frames(30);
    EXPECT_EQ(d.text("StatisticsOnline"), "Online: 1 matches · won 1 · fastest win 1:01");
}

// A refused room says so in its own line.
TEST(OnlinePlay, ARefusedRoomSaysWhy) {
    Device d;
    d.game.engine().sceneManager().loadNow(zarvo::kOnlineRoom);
    d.frames(2);
    d.click("OnlineCreate");
    d.relay.say({{"t", "refused"}, {"line", "That room is full"}});
    d.frames(10);
    EXPECT_EQ(d.text("OnlineLine"), "That room is full");
}

} // namespace

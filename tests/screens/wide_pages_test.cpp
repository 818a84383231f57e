// The menu and its pages on screens wider than a phone's (a laptop's window and full screen, a
// phone turned sideways in its browser, a square window): every word legible, every button a
// thumb's, everything on screen, whichever shape the window takes on the way.
#include "MenuFixture.hpp"
#include "QuietOnlineEntry.hpp"
#include "WorldBounds.hpp"
#include "cards/GameNames.hpp"
#include "engine/Engine.hpp"
#include "scenes/OnlineEntry.hpp"
#include "screens/WinLoose_Controller.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::Bounds;
using platform::Vec3;
using zarvo::RoomStatus;

// In pixels of the window (CSS pixels in a browser: the page at a device pixel ratio of 1).
constexpr float kSmallestText = 12.0f;
constexpr float kThumb = 48.0f;

struct Shape {
    const char* name;
    int width, height;
};

// What one screen shows, measured in pixels: the smallest text and tap area, and what lies off
// the screen.
struct Measures {
    float smallestText = 1e9f;
    std::string smallestTextName;
    float smallestTap = 1e9f;
    std::string smallestTapName;
    std::vector<std::string> offScreen;
};

bool visible(const platform::SceneObject& o) {
    return o.activeInHierarchy() && !o.isDestroyed();
}

Bounds colliderBounds(const platform::SceneObject& o, const platform::BoxCollider2D& area) {
    const platform::Vec2 half = area.effectiveSize() * 0.5f;
    Bounds b{Vec3{1e9f}, Vec3{-1e9f}};
    for (const platform::Vec2 c :
         {area.offset + half, area.offset - half, area.offset + platform::Vec2{half.x, -half.y},
          area.offset + platform::Vec2{-half.x, half.y}}) {
        const Vec3 w = Vec3(o.worldMatrix() * platform::Vec4(c, 0.0f, 1.0f));
        b.min = glm::min(b.min, w);
        b.max = glm::max(b.max, w);
    }
    return b;
}

bool under(const platform::SceneObject& o, const platform::SceneObject* root) {
    for (const platform::SceneObject* p = &o; p; p = p->parent()) {
        if (p == root) {
            return true;
        }
    }
    return false;
}

// Everything the scene shows, or only what lies under `root`.
Measures measure(platform::headless::HeadlessGame& game,
                 const platform::SceneObject* root = nullptr) {
    const platform::Screen& screen = game.engine().screen();
    const platform::Vec2 a = game.engine().screenToWorld({0.0f, static_cast<float>(screen.height)});
    const platform::Vec2 b = game.engine().screenToWorld({static_cast<float>(screen.width), 0.0f});
    const Bounds view{Vec3{a, 0.0f}, Vec3{b, 0.0f}};
    const float pixels = static_cast<float>(screen.height) / view.size().y;
    const float slack = 0.5f / pixels; // half a pixel
    Measures m;
    const auto onScreen = [&](const Bounds& r, const std::string& name) {
        if (r.min.x < view.min.x - slack || r.max.x > view.max.x + slack ||
            r.min.y < view.min.y - slack || r.max.y > view.max.y + slack) {
            m.offScreen.push_back(name);
        }
    };
    const auto tapArea = [&](const Bounds& r, const std::string& name) {
        const float side = std::min(r.size().x, r.size().y) * pixels;
        if (side < m.smallestTap) {
            m.smallestTap = side;
            m.smallestTapName = name;
        }
        onScreen(r, name);
    };
    for (const auto& owned : game.scene().objects()) {
        const platform::SceneObject& o = *owned;
        if (!visible(o) || (root && !under(o, root))) {
            continue;
        }
        if (const auto* t = o.getComponent<platform::Text>();
            t && !t->text.empty() && t->color.a > 0.01f) {
            const float px = t->fontSize * o.lossyScale().y * pixels;
            const std::string name = o.name() + " \"" + t->text + "\"";
            if (px < m.smallestText) {
                m.smallestText = px;
                m.smallestTextName = name;
            }
            onScreen(rectBounds(o), name);
        }
        if (const auto* button = o.getComponent<platform::Button>();
            button && button->interactable) {
            Bounds area = rectBounds(o);
            area.min.y -= button->reachBelow * o.lossyScale().y;
            tapArea(area, o.name());
        }
        if (const auto* area = o.getComponent<platform::BoxCollider2D>(); area && area->enabled) {
            tapArea(colliderBounds(o, *area), o.name());
        }
    }
    return m;
}

// The goals on what the scene shows (or only what lies under `root`), the figures kept in the
// test's record.
void expectFairMeasures(platform::headless::HeadlessGame& game, const platform::SceneObject* root,
                        const std::string& when) {
    const Measures m = measure(game, root);
    EXPECT_GE(m.smallestText, kSmallestText)
        << when << ": " << m.smallestTextName << " is " << m.smallestText << " px";
    EXPECT_GE(m.smallestTap, kThumb)
        << when << ": " << m.smallestTapName << " is " << m.smallestTap << " px";
    for (const std::string& name : m.offScreen) {
        ADD_FAILURE() << when << ": " << name << " lies off the screen";
    }
    ::testing::Test::RecordProperty(when + "_smallestTextPx", std::to_string(m.smallestText));
    ::testing::Test::RecordProperty(when + "_smallestTapPx", std::to_string(m.smallestTap));
}

// Where the menu is: the bare menu, or one of its pages open.
struct Page {
    const char* name;
    const char* button; // pressed to open it; none for the bare menu
};

class WidePages : public MenuTest, public ::testing::WithParamInterface<std::tuple<Shape, Page>> {
protected:
    static platform::headless::HeadlessOptions sized() {
        platform::headless::HeadlessOptions options = phone();
        const Shape s = std::get<0>(GetParam());
        options.screen = {s.width, s.height};
        return options;
    }
    WidePages() : MenuTest(sized()) {}

    void openPage() {
        game.engine().settings().setInt(zarvo::keys::kNextAd, 3);
        openMenu();
        finishOpening();
        if (const char* button = std::get<1>(GetParam()).button) {
            tap(button);
            game.run(0.6);
        }
    }
};

TEST_P(WidePages, EveryWordLegibleEveryTapAThumbAndAllOnScreen) {
    openPage();
    expectFairMeasures(game, nullptr, "opened");
}

// The window changes shape with the page open: the page goes to a phone's layout and back.
TEST_P(WidePages, FollowTheWindowWhenItChangesShape) {
    openPage();
    const Shape s = std::get<0>(GetParam());
    // A phone's shape at the same height: the page as a phone shows it.
    game.resize({s.height * 9 / 16, s.height});
    game.step();
    const Measures phone = measure(game);
    EXPECT_TRUE(phone.offScreen.empty()) << "on the phone's shape: " << phone.offScreen.front();
    game.resize({s.width, s.height});
    game.step();
    expectFairMeasures(game, nullptr, "back to the wide window");
}

class WidePause : public ::testing::TestWithParam<Shape> {};

// Back mid-match on a wide screen: the pause's words and buttons grow with the table, and follow
// the window when it changes shape.
TEST_P(WidePause, EveryWordLegibleEveryTapAThumbAndAllOnScreen) {
    const Shape s = GetParam();
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    options.screen = {s.width, s.height};
    platform::headless::HeadlessGame game(options);
    zarvo::registerScenes(game.engine());
    game.engine().settings().setInt(zarvo::keys::kNextAd, 5);
    game.engine().sceneManager().loadNow(zarvo::kSinglePlayer);
    game.run(4.0);
    game.engine().pushBack();
    game.step();
    const auto expectFair = [&](const char* when) {
        expectFairMeasures(game, game.scene().find(zarvo::objects::kPauseLayer), when);
    };
    expectFair("paused");
    game.resize({s.height * 9 / 16, s.height});
    game.step();
    EXPECT_TRUE(measure(game, game.scene().find(zarvo::objects::kPauseLayer)).offScreen.empty());
    game.resize({s.width, s.height});
    game.step();
    expectFair("back to the wide window");
}

struct ResultCase {
    Shape shape;
    const char* scene;
};

class WideResultScreen : public ::testing::TestWithParam<ResultCase> {};

// The result on a wide screen, a seat's title, line and icon beside its buttons, both seats'
// face to face: legible, a thumb's buttons, on screen, and back to the phone's layout and again
// when the window changes shape.
TEST_P(WideResultScreen, EveryWordLegibleEveryTapAThumbAndAllOnScreen) {
    const ResultCase c = GetParam();
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    options.screen = {c.shape.width, c.shape.height};
    platform::headless::HeadlessGame game(options);
    zarvo::registerScenes(game.engine());
    game.engine().settings().setInt(zarvo::keys::kNextAd, 5);
    // Not the first match: its hints went with the first tap.
    game.engine().settings().setInt(zarvo::keys::kFirstMatchHints, 1);
    game.engine().sceneManager().loadNow(c.scene);
    game.run(4.0);
    auto& result = *game.scene()
                        .find(zarvo::objects::kResultScreen)
                        ->getComponent<zarvo::WinLoose_Controller>();
    result.faceSeats(true);
    result.startSequence(result.PlayerWon());
    game.run(2.0);
    const auto expectFair = [&](const char* when) {
        expectFairMeasures(game, game.scene().find("ResultCanvas"), when);
        EXPECT_FALSE(game.scene().find(zarvo::objects::kTableCanvas)->activeSelf())
            << when << ": the seats' names would lie on the panel";
    };
    expectFair("shown");
    game.resize({c.shape.height * 9 / 16, c.shape.height});
    game.step();
    EXPECT_TRUE(measure(game, game.scene().find("ResultCanvas")).offScreen.empty());
    EXPECT_TRUE(game.scene().find(zarvo::objects::kTableCanvas)->activeSelf());
    game.resize({c.shape.width, c.shape.height});
    game.step();
    expectFair("back to the wide window");
}

// Where the online room screen stands: the choice (with a room named on the way in or not),
// the keypad, waiting with the link to send, or refused with the reason.
struct RoomCase {
    const char* name;
    const char* knownRoom;
    RoomStatus::Phase phase;
    bool typing;
};

class WideRoom : public ::testing::TestWithParam<std::tuple<Shape, RoomCase>> {};

// The online room on a wide screen: the keypad's keys and the buttons a thumb's, the link to send
// and the reasons legible, all on screen, and back to the phone's layout and again when the
// window changes shape.
TEST_P(WideRoom, EveryWordLegibleEveryTapAThumbAndAllOnScreen) {
    const auto [s, c] = GetParam();
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    options.screen = {s.width, s.height};
    platform::headless::HeadlessGame game(options);
    zarvo::OnlineEntry entry;
    entry.knownRoom = c.knownRoom;
    entry.create = [] {};
    entry.join = [](const std::string&) {};
    entry.cancel = [] {};
    entry.status = [&c] {
        // The longest words each phase shows: a browser's link, a relay's refusal.
        return RoomStatus{c.phase, "7K3QM0XZ9D",
                          "Cannot reach wss://relay.example.com:443 (cannot connect: timed out)"};
    };
    entry.howToJoin = [](const std::string& room) {
        return "Send your friend the link https://zarvo.example.com/play/?online=wss://"
               "relay.example.com&room=" +
               room;
    };
    zarvo::registerScenes(game.engine());
    zarvo::registerOnlineEntry(game.engine(), entry);
    game.engine().sceneManager().loadNow(zarvo::kOnlineRoom);
    game.run(0.5);
    if (c.typing) {
        const Vec3 p = game.scene().find("OnlineEnterCode")->position();
        game.tapWorld({p.x, p.y});
        game.run(0.5);
        ASSERT_TRUE(game.scene().find("OnlineKeypad")->activeInHierarchy());
    }
    expectFairMeasures(game, nullptr, "shown");
    game.resize({s.height * 9 / 16, s.height});
    game.step();
    const Measures phone = measure(game);
    EXPECT_TRUE(phone.offScreen.empty()) << "on the phone's shape: " << phone.offScreen.front();
    game.resize({s.width, s.height});
    game.step();
    expectFairMeasures(game, nullptr, "back to the wide window");
}

class WideOnlineMenu : public ::testing::TestWithParam<Shape> {};

// The menu of a game that knows a relay: its "Online" button beside the pages' a thumb's size
// and its words legible too, whatever shape the window takes on the way.
TEST_P(WideOnlineMenu, EveryWordLegibleEveryTapAThumbAndAllOnScreen) {
    const Shape s = GetParam();
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    options.screen = {s.width, s.height};
    platform::headless::HeadlessGame game(options);
    zarvo::registerScenes(game.engine());
    zarvo::registerOnlineEntry(game.engine(), quietOnlineEntry());
    game.engine().settings().setInt(zarvo::keys::kNextAd, 3);
    game.engine().sceneManager().loadNow(zarvo::kMainMenu);
    game.run(3.0);
    ASSERT_NE(game.scene().find("OnlineButton"), nullptr);
    expectFairMeasures(game, nullptr, "opened");
    game.resize({s.height * 9 / 16, s.height});
    game.step();
    EXPECT_TRUE(measure(game).offScreen.empty());
    game.resize({s.width, s.height});
    game.step();
    expectFairMeasures(game, nullptr, "back to the wide window");
    // A thumb a little under the drawn pill, where its taps reach, opens the room.
    const platform::SceneObject& online = *game.scene().find("OnlineButton");
    const float reach = online.getComponent<platform::Button>()->reachBelow * online.lossyScale().y;
    game.tapWorld({online.position().x, rectBounds(online).min.y - 0.5f * reach});
    game.run(3.0);
    EXPECT_EQ(game.scene().name(), zarvo::kOnlineRoom);
}

const Shape kWideShapes[] = {{"Landscape1280x720", 1280, 720},
                             {"Landscape1920x1080", 1920, 1080},
                             {"PhoneTurned844x390", 844, 390},
                             {"Square1000", 1000, 1000}};
const Page kPages[] = {{"Menu", nullptr},
                       {"Settings", zarvo::objects::kMenuButton},
                       {"Statistics", zarvo::objects::kStatisticsButton},
                       {"HowToPlay", zarvo::objects::kHelpButton}};

INSTANTIATE_TEST_SUITE_P(
    , WidePages, ::testing::Combine(::testing::ValuesIn(kWideShapes), ::testing::ValuesIn(kPages)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

INSTANTIATE_TEST_SUITE_P(, WidePause, ::testing::ValuesIn(kWideShapes),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<ResultCase> resultCases() {
    std::vector<ResultCase> all;
    for (const char* scene : {zarvo::kSinglePlayer, zarvo::kMultiPlayer}) {
        for (const Shape& shape : kWideShapes) {
            all.push_back({shape, scene});
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(, WideResultScreen, ::testing::ValuesIn(resultCases()),
                         [](const auto& info) {
                             return std::string(info.param.scene) + "_" + info.param.shape.name;
                         });

const RoomCase kRoomCases[] = {
    {"Choosing", "", RoomStatus::Phase::Choosing, false},
    {"ChoosingKnownRoom", "7K3QM0XZ9D", RoomStatus::Phase::Choosing, false},
    {"Keypad", "", RoomStatus::Phase::Choosing, true},
    {"Waiting", "", RoomStatus::Phase::Waiting, false},
    {"Refused", "", RoomStatus::Phase::Refused, false}};

INSTANTIATE_TEST_SUITE_P(, WideRoom,
                         ::testing::Combine(::testing::ValuesIn(kWideShapes),
                                            ::testing::ValuesIn(kRoomCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

INSTANTIATE_TEST_SUITE_P(, WideOnlineMenu, ::testing::ValuesIn(kWideShapes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

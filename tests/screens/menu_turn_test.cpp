// A phone that takes another portrait shape while the menu is up (its bars coming or going, a
// window dragged taller), after the opening or in the middle of it: the menu ends as it would
// had it started at the new shape, and a page opened after the turn veils the whole window.
#include "MenuFixture.hpp"
#include "QuietOnlineEntry.hpp"
#include "WorldBounds.hpp"
#include "engine/Engine.hpp"
#include "scenes/OnlineEntry.hpp"

#include <string>
#include <utility>
#include <vector>

namespace {

using platform::Bounds;
using platform::Vec3;

struct Turn {
    const char* name;
    platform::Screen from;
    platform::Screen to;
    // When the window turns, seconds into the menu: the opening's steps come at 1, 1.5 and 2.5 s.
    double at;
    // A shape taken on the way, a second later (none: straight to `to`).
    platform::Screen via{0, 0};
    // The game knows a relay: the menu has its "Online" button among the corner's.
    bool online = false;
};

constexpr platform::Screen k9x16{540, 960};
constexpr platform::Screen k9x20{432, 960};
constexpr platform::Screen kLandscape{1280, 720};

const Turn kTurns[] = {
    {"TallerAfterTheOpening", k9x16, k9x20, 3.5},
    {"ShorterAfterTheOpening", k9x20, k9x16, 3.5},
    {"TallerBeforeTheCardsShow", k9x16, k9x20, 0.5},
    {"TallerWhileTheCardsGrow", k9x16, k9x20, 1.2},
    {"ShorterWhileTheCardsFly", k9x20, k9x16, 1.8},
    {"TallerWhileTheGearSlides", k9x16, k9x20, 2.55},
    {"ShorterWhileTheGearSlides", k9x20, k9x16, 2.55},
    {"TallerWithTheOnlineButton", k9x16, k9x20, 3.5, {0, 0}, true},
    {"TallThenSideways", k9x20, kLandscape, 3.5},
    {"SidewaysThroughATallPhone", kLandscape, kLandscape, 3.5, {324, 720}, true},
    {"SidewaysToATallPhoneMidOpening", kLandscape, k9x20, 1.2},
};

// The seconds both menus run in all: the opening and its last tweens over.
constexpr double kSettled = 5.0;

platform::headless::HeadlessOptions sized(platform::Screen screen) {
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    options.screen = screen;
    return options;
}

// A menu, with the test's own names for what it measures.
struct Menu {
    Menu(platform::Screen screen, bool online, const char* scene = zarvo::kMainMenu)
        : game(sized(screen)) {
        zarvo::registerScenes(game.engine());
        if (online) {
            zarvo::registerOnlineEntry(game.engine(), quietOnlineEntry());
        }
        game.engine().settings().setInt(zarvo::keys::kNextAd, 3);
        game.engine().sceneManager().loadNow(scene);
    }
    platform::SceneObject& named(const std::string& name) {
        platform::SceneObject* o = game.scene().find(name);
        if (!o) {
            throw std::logic_error("the menu has no object named " + name);
        }
        return *o;
    }
    Bounds view() {
        const platform::Camera& camera = *game.scene().mainCamera();
        const platform::Vec2 half = 0.5f * game.engine().viewSize(camera);
        const Vec3 c = camera.object().position();
        return {{c.x - half.x, c.y - half.y, 0.0f}, {c.x + half.x, c.y + half.y, 0.0f}};
    }

    platform::headless::HeadlessGame game;
};

Bounds colliderBounds(const platform::SceneObject& o) {
    const auto& area = *o.getComponent<platform::BoxCollider2D>();
    const platform::Vec2 half = area.effectiveSize() * 0.5f;
    Bounds b{Vec3{1e9f}, Vec3{-1e9f}};
    for (const platform::Vec2 c : {area.offset + half, area.offset - half}) {
        const Vec3 w = Vec3(o.worldMatrix() * platform::Vec4(c, 0.0f, 1.0f));
        b.min = glm::min(b.min, w);
        b.max = glm::max(b.max, w);
    }
    return b;
}

// What the menu shows and takes taps on, each a name and its rectangle in the world.
struct Measured {
    std::string name;
    Bounds bounds;
};

std::vector<Measured> measure(Menu& menu) {
    std::vector<Measured> m;
    const auto sprite = [&](const std::string& name) {
        m.push_back({name, platform::rendererOf(menu.named(name)).bounds()});
    };
    sprite(zarvo::objects::kBackground);
    for (int i = 0; i < 10; ++i) {
        sprite(zarvo::objects::kCardBackPrefix + std::to_string(i));
    }
    for (const char* name : {zarvo::objects::kSinglePlayerStack, zarvo::objects::kMultiPlayerStack,
                             zarvo::objects::kMenuButton}) {
        sprite(name);
        m.push_back({std::string(name) + " tap area", colliderBounds(menu.named(name))});
    }
    for (const char* name : {zarvo::objects::kGameTitle, zarvo::objects::kSinglePlayerTitle,
                             zarvo::objects::kMultiPlayerTitle, zarvo::objects::kStatisticsButton,
                             zarvo::objects::kHelpButton}) {
        m.push_back({name, rectBounds(menu.named(name))});
    }
    if (const platform::SceneObject* online = menu.game.scene().find("OnlineButton")) {
        m.push_back({"OnlineButton", rectBounds(*online)});
    }
    return m;
}

class MenuTurn : public testing::TestWithParam<Turn> {
protected:
    MenuTurn()
        : turned(GetParam().from, GetParam().online), fresh(GetParam().to, GetParam().online) {
        const Turn& t = GetParam();
        turned.game.run(t.at);
        double ran = t.at;
        if (t.via.width > 0) {
            turned.game.resize(t.via);
            turned.game.run(1.0);
            ran += 1.0;
        }
        turned.game.resize(t.to);
        turned.game.run(kSettled - ran);
        fresh.game.run(kSettled);
    }

    Menu turned;
    Menu fresh;
};

TEST_P(MenuTurn, EndsAsAMenuStartedAtTheNewShape) {
    EXPECT_EQ(platform::rendererOf(turned.named(zarvo::objects::kBackground)).sprite->name,
              platform::rendererOf(fresh.named(zarvo::objects::kBackground)).sprite->name)
        << "the backdrop drawn for another shape";
    const std::vector<Measured> got = measure(turned);
    const std::vector<Measured> want = measure(fresh);
    ASSERT_EQ(got.size(), want.size());
    // A thousandth of the view's height: under a pixel of a 960 high window.
    const float tolerance = 1e-3f * fresh.view().size().y;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const Bounds& g = got[i].bounds;
        const Bounds& w = want[i].bounds;
        const bool same = glm::all(glm::lessThanEqual(glm::abs(g.min - w.min), Vec3{tolerance})) &&
                          glm::all(glm::lessThanEqual(glm::abs(g.max - w.max), Vec3{tolerance}));
        EXPECT_TRUE(same) << want[i].name << " lies at " << boundsText(g) << ", started there at "
                          << boundsText(w);
    }
}

// After the turn a page opens over the whole window, its panel on screen and round what it
// holds; turned back with the page up, the same.
TEST_P(MenuTurn, APageOpenedAfterTheTurnVeilsTheWholeWindow) {
    struct Page {
        const char* button;
        const char* veil;
        const char* panel;
        // A part of the canvas on the panel: the overlay's panel is a sprite of the world.
        const char* onPanel;
    };
    const Page settings{zarvo::objects::kMenuButton, zarvo::objects::kSettingsVeil,
                        zarvo::objects::kSettingsPanel, zarvo::objects::kCloseButton};
    const Page statistics{zarvo::objects::kStatisticsButton, zarvo::objects::kStatisticsPage,
                          "StatisticsPanel", "StatisticsHeading"};
    const auto boundsIn = [](Menu& menu, const char* name) {
        return objectBounds(menu.named(name));
    };
    const auto bounds = [&](const char* name) { return boundsIn(turned, name); };
    const auto open = [](Menu& menu, const char* button) {
        const Vec3 at = menu.named(button).position();
        menu.game.tapWorld({at.x, at.y});
        menu.game.run(0.6);
    };
    // Between two phone shapes the statistics, laid out alike on every phone, are as large as
    // on a menu started at the new shape: turned to a shorter phone, they grow into the width.
    // The settings, laid out for their phone's height, grow as far as that height allows there:
    // held as built, they would be 0.8 as wide.
    const auto isPhone = [](platform::Screen s) { return 16 * s.width <= 9 * s.height; };
    const bool phones =
        isPhone(GetParam().from) && isPhone(GetParam().to) && GetParam().via.width == 0;
    const auto expectVeiled = [&](const Page& page, const std::string& when) {
        const Bounds covered = bounds(page.veil);
        const Bounds view = turned.view();
        EXPECT_TRUE(liesWithin(view, covered))
            << when << ": " << page.veil << " covers " << boundsText(covered) << " of the view "
            << boundsText(view);
        // The panel's face: 344 of its picture's 400 pixels, the rest its shadow.
        Bounds face = bounds(page.panel);
        const Vec3 middle = 0.5f * (face.min + face.max);
        face = {middle + (face.min - middle) * (344.0f / 400.0f),
                middle + (face.max - middle) * (344.0f / 400.0f)};
        EXPECT_TRUE(liesWithin(face, view))
            << when << ": " << page.panel << " lies at " << boundsText(face) << ", off the view "
            << boundsText(view);
        const Bounds part = bounds(page.onPanel);
        EXPECT_TRUE(liesWithin(part, face))
            << when << ": " << page.onPanel << " lies at " << boundsText(part) << ", off its panel "
            << boundsText(face);
    };
    for (const Page& page : {settings, statistics}) {
        open(turned, page.button);
        expectVeiled(page, "opened after the turn");
        if (phones) {
            open(fresh, page.button);
            const Vec3 got = bounds(page.panel).size();
            const Vec3 want = boundsIn(fresh, page.panel).size();
            if (&page == &statistics) {
                EXPECT_NEAR(got.x, want.x, 1e-3f * want.y) << page.panel << "'s width";
                EXPECT_NEAR(got.y, want.y, 1e-3f * want.y) << page.panel << "'s height";
            } else {
                EXPECT_GE(got.x, 0.9f * want.x) << page.panel << "'s width";
                EXPECT_LE(got.x, want.x * 1.001f) << page.panel << "'s width";
            }
            fresh.game.engine().pushBack();
            fresh.game.run(0.6);
        }
        turned.game.resize(GetParam().from);
        turned.game.run(0.1);
        expectVeiled(page, "turned back while open");
        turned.game.resize(GetParam().to);
        turned.game.run(0.1);
        turned.game.engine().pushBack();
        turned.game.run(0.6);
    }
}

// The online room, all canvas, is held whole in the new shape: its panel to the window's edges
// and its buttons on screen.
TEST(OnlineRoomTurn, ThePanelCoversTheWholeWindowAndTheButtonsStayOnScreen) {
    const std::pair<platform::Screen, platform::Screen> turns[] = {{k9x16, k9x20}, {k9x20, k9x16}};
    for (const auto& [from, to] : turns) {
        Menu room(from, true, zarvo::kOnlineRoom);
        room.game.run(0.5);
        room.game.resize(to);
        room.game.run(0.5);
        const Bounds view = room.view();
        const Bounds panel = rectBounds(room.named("OnlinePanel"));
        EXPECT_TRUE(liesWithin(view, panel))
            << "the panel covers " << boundsText(panel) << " of the view " << boundsText(view)
            << " after " << from.width << " wide";
        for (const char* name :
             {"OnlineHeading", "OnlineCreate", "OnlineEnterCode", "OnlineCancel"}) {
            const Bounds b = rectBounds(room.named(name));
            EXPECT_TRUE(liesWithin(b, view))
                << name << " lies at " << boundsText(b) << ", off the view";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, MenuTurn, testing::ValuesIn(kTurns),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

/*
 * Runs the main menu through its opening on a simulated clock and checks the stored ad counter,
 * the start-up calls, the moment taps begin to count, the final layout and the effect of muting.
 * The usual order is to store settings, load the menu, run to a chosen moment near the last step
 * at 2.5 s and then read objects, sounds or the log. Tests that vary the seed or compare two runs
 * build their own games instead of using the fixture. World positions count from the background's
 * bottom left corner, so its size gives the right and top edges.
 */
#include "MenuFixture.hpp"
#include "cards/GameNames.hpp"

#include "engine/Engine.hpp"

#include <cmath>
#include <set>

namespace {

using Strings = std::vector<std::string>;

// The clips in the order they must be played; the comparison covers order and number as well as
// names.
const Strings kOpeningSounds{"sounds/menu_shuffle.wav", "sounds/menu_move.wav", "sounds/swipe.wav"};

// --- "nextAd" ---------------------------------------------------------------------------------

struct NextAdCase {
    const char* name;
    std::optional<int> stored;
    bool drawn; // a fresh 2..4 is drawn and logged; otherwise the value is left alone
};
void PrintTo(const NextAdCase& c, std::ostream* os) {
    *os << c.name;
}

// MenuTest is already a googletest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class NextAdTest : public MenuTest, public ::testing::WithParamInterface<NextAdCase> {};

// Only a first launch draws the counter: a 0 kept by the result screen is an ad that is due.
TEST_P(NextAdTest, IsDrawnOnlyWhenAbsent) {
    const NextAdCase& c = GetParam();
    if (c.stored) {
        // Must come before openMenu, whose first step decides at once whether to draw.
        game.engine().settings().setInt(zarvo::keys::kNextAd, *c.stored);
    }
    openMenu();
    const int nextAd = setting(zarvo::keys::kNextAd);
    if (c.drawn) {
        EXPECT_GE(nextAd, 2);
        EXPECT_LE(nextAd, 4);
        // The log must hold exactly one line, the drawn number as text: a draw of 3 gives "3".
        EXPECT_EQ(game.engine().log().lines(), Strings{std::to_string(nextAd)});
    } else {
        EXPECT_EQ(nextAd, *c.stored);
        EXPECT_TRUE(game.engine().log().lines().empty());
    }
}

// Zero and the negative value catch a menu that draws whenever the counter is not positive,
// instead of only when the key is absent.
INSTANTIATE_TEST_SUITE_P(Menu, NextAdTest,
                         ::testing::Values(NextAdCase{"FirstLaunch", std::nullopt, true},
                                           NextAdCase{"DueAtZero", 0, false},
                                           NextAdCase{"Three", 3, false},
                                           NextAdCase{"Negative", -2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NextAdDraw, CoversTwoToFour) {
    std::set<int> seen;
    // Each seed gets a new game with no stored counter, so each load draws. Comparing whole sets
    // fails both on a number outside 2 to 4 and on one of the three that never comes up.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        auto options = platform::headless::HeadlessOptions{};
        options.assetDir = ZARVO_ASSET_DIR;
        options.seed = seed;
        platform::headless::HeadlessGame game(options);
        zarvo::registerScenes(game.engine());
        game.engine().sceneManager().loadNow(zarvo::kMainMenu);
        seen.insert(game.engine().settings().getInt(zarvo::keys::kNextAd));
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

// --- The opening ----------------------------------------------------------------------------

TEST_F(MenuTest, FirstStepPacesFramesStartsAdsAndCreatesHiddenCardBacks) {
    // Set to values other than the expected 60 and 0, so the checks below can pass only if the
    // menu itself changes them.
    game.engine().application().setTargetFrameRate(30);
    game.engine().application().setVSyncCount(1);
    openMenu();
    EXPECT_EQ(game.engine().application().targetFrameRate(), 60);
    EXPECT_EQ(game.engine().application().vSyncCount(), 0);
    EXPECT_EQ(game.ads().initializeCount(), 1);

    int cardBacks = 0;
    for (const auto& o : game.scene().objects()) {
        // Searching backwards from position 0 can match only at the start of the name, so this
        // counts names that begin with the prefix.
        cardBacks += o->name().rfind(zarvo::objects::kCardBackPrefix, 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(cardBacks, 10);
    // The count alone would accept odd names; looking up 0 to 9 one by one also proves the
    // numbering, as a missing name throws.
    for (int i = 0; i < 10; ++i) {
        const auto& r = renderer(zarvo::objects::kCardBackPrefix + std::to_string(i));
        EXPECT_EQ(r.sortingLayerName(), "Cards");
        EXPECT_EQ(r.sortingOrder, 2);
        EXPECT_FALSE(r.enabled);
    }
}

TEST_F(MenuTest, EveryVisitReplaysTheOpeningAndStartsTheAdsAgain) {
    openMenu();
    finishOpening();
    game.engine().sceneManager().loadNow(zarvo::kMainMenu);
    EXPECT_EQ(game.ads().initializeCount(), 2);
    // Both were on after the first opening, so finding them off shows that the second visit begins
    // again from the start.
    EXPECT_FALSE(colliderOn(zarvo::objects::kSinglePlayerStack));
    EXPECT_FALSE(renderer("cardBack0").enabled);
}

// One stack of the menu: the object to tap, the scene it must lead to and the title under it,
// which must take the tap as well.
struct ModeStackCase {
    const char* stack;
    const char* scene;
    const char* caption;
};
void PrintTo(const ModeStackCase& c, std::ostream* os) {
    *os << c.stack;
}

class ModeStackTest : public MenuTest, public ::testing::WithParamInterface<ModeStackCase> {};

TEST_P(ModeStackTest, TakesTapsOnlyFromTheLastStepAndFadesIntoItsScene) {
    openMenu();
    // A tenth of a second before the last step, when a tap must neither click nor start a fade.
    game.run(2.4);
    game.audio().clear();
    tap(GetParam().stack);
    EXPECT_FALSE(loading());
    EXPECT_TRUE(played().empty());

    // Now at 2.55 s, just past the last step. Clearing the audio drops what the opening played, so
    // that the list below holds the clicks alone.
    game.run(0.15);
    game.audio().clear();
    tap(GetParam().stack);
    EXPECT_TRUE(loading());
    tap(GetParam().stack); // a second tap clicks again and the fade goes on
    EXPECT_EQ(played(), Strings(2, "sounds/click.wav"));

    game.run(0.6); // fade to black at rate 2: half a second out
    EXPECT_EQ(game.scene().name(), GetParam().scene);
    game.run(2.0); // and the new scene runs
    EXPECT_FALSE(loading());
}

// The caption under a stack is part of its tap area, from one end of its words to the other.
TEST_P(ModeStackTest, ItsCaptionTakesTheTapToo) {
    // Shares of the table's width. A title spans 0.533 of the canvas width, about 0.267 to either
    // side of its centre, so 0.2 lands near the ends of the words. Each pass loads the menu again,
    // because the tap before it led into a match.
    for (const float along : {-0.2f, 0.0f, 0.2f}) {
        openMenu();
        finishOpening();
        const float w = renderer("Background").bounds().size().x;
        const platform::Vec3 caption = object(GetParam().caption).position();
        game.tapWorld({caption.x + along * w, caption.y});
        EXPECT_TRUE(loading()) << along;
        game.run(0.6);
        EXPECT_EQ(game.scene().name(), GetParam().scene) << along;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Menu, ModeStackTest,
    ::testing::Values(ModeStackCase{zarvo::objects::kSinglePlayerStack, zarvo::kSinglePlayer,
                                    zarvo::objects::kSinglePlayerTitle},
                      ModeStackCase{zarvo::objects::kMultiPlayerStack, zarvo::kMultiPlayer,
                                    zarvo::objects::kMultiPlayerTitle}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST_F(MenuTest, EndsWithTwoStacksAFanAndTheSettingsButtonInTheCorner) {
    openMenu();
    finishOpening();
    const platform::Vec3 table = renderer(zarvo::objects::kBackground).bounds().size();
    const float w = table.x;
    const float h = table.y;
    const float card = w / 7.0f;
    const platform::Vec3 single = object(zarvo::objects::kSinglePlayerStack).position();
    const platform::Vec3 multi = object(zarvo::objects::kMultiPlayerStack).position();

    // Stack centres: half a card and half a gap above their titles.
    const float gap = 0.1026025f * w * 0.5f;
    // The card picture is 240 by 336, so a card w / 7 wide is 0.2 w high. The single-player
    // stack's centre then lies 0.1 w + 0.0513 w above the title's line at 0.471 h.
    const float cardHeight = card * 336.0f / 240.0f;
    EXPECT_NEAR(single.x, 0.5f * w, 1e-4f);
    EXPECT_NEAR(single.y, 0.471f * h + 0.5f * cardHeight + gap, 1e-3f);
    EXPECT_NEAR(multi.y, 0.1933f * h + 0.5f * cardHeight + gap, 1e-3f);

    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const auto& back = object(zarvo::objects::kCardBackPrefix + std::to_string(i));
        // Backs 0 to 3 lie on the single-player stack and 4 to 9 on the other. There 7 and 9 make
        // the fan: 7 is half a card to the left and turned 10 degrees, 9 the same to the right and
        // turned the other way.
        const platform::Vec3 stack = i < 4 ? single : multi;
        const float shift = i == 9 ? 0.5f * card : i == 7 ? -0.5f * card : 0.0f;
        const float turn = i == 9 ? -10.0f : i == 7 ? 10.0f : 0.0f;
        EXPECT_NEAR(back.position().x, stack.x + shift, 1e-3f);
        EXPECT_NEAR(back.position().y, stack.y, 1e-3f);
        EXPECT_NEAR(back.localEulerAngles().z, turn, 1e-3f);
        EXPECT_NEAR(back.localScale().x * 2.4f, card, 1e-4f); // a 240-pixel card at 100 px/unit
        EXPECT_TRUE(renderer(zarvo::objects::kCardBackPrefix + std::to_string(i)).enabled);
    }

    const auto canvasWidth =
        object(zarvo::objects::kMenuCanvas).getComponent<platform::RectTransform>()->width();
    // The rect's own width times the title's scale, which is what compares with the width of the
    // canvas.
    const auto titleWidth = [&](const char* name) {
        const auto& o = object(name);
        return o.getComponent<platform::RectTransform>()->width() * o.localScale().x;
    };
    EXPECT_NEAR(titleWidth(zarvo::objects::kGameTitle), 0.725f * canvasWidth, 0.01f);
    EXPECT_NEAR(titleWidth(zarvo::objects::kSinglePlayerTitle), 0.533f * canvasWidth, 0.01f);
    EXPECT_NEAR(titleWidth(zarvo::objects::kMultiPlayerTitle), 0.533f * canvasWidth, 0.01f);

    const platform::Bounds gear = renderer(zarvo::objects::kMenuButton).bounds();
    EXPECT_NEAR(gear.size().x, 0.1f * w, 1e-4f);
    // The margins are taken crosswise, the right one from the height and the top one from the
    // width: on a table 9 by 16 they are 0.32 and 0.18.
    EXPECT_NEAR(gear.max.x, w - 0.02f * h, 1e-3f);
    EXPECT_NEAR(gear.max.y, h - 0.02f * w, 1e-3f);
}

// The gear is drawn a tenth of the width wide; a thumb (48 dp of a 360 dp phone, 0.133 of the
// width) that lands beside its picture still opens the settings.
TEST_F(MenuTest, TheGearTakesAThumbSizedTap) {
    openMenu();
    finishOpening();
    const float w = renderer("Background").bounds().size().x;
    const platform::Bounds drawn = renderer("MenuButton").bounds();
    EXPECT_NEAR(drawn.size().x, 0.1f * w, 1e-3f);
    const platform::Vec3 centre = object("MenuButton").position();
    // The picture reaches 0.05 w from its centre and the thumb's area 0.0667 w, so this point lies
    // about 0.0167 w outside the picture both to the left and below.
    game.tapWorld({centre.x - 0.0667f * w, centre.y - 0.0667f * w});
    EXPECT_FALSE(colliderOn("MenuButton")) << "the overlay opened";
}

TEST_F(MenuTest, SettingsButtonWaitsAboveTheTopEdgeUntilTheLastStep) {
    openMenu();
    game.run(2.4);
    const float h = renderer(zarvo::objects::kBackground).bounds().size().y;
    // The gear's lower edge is compared, so no part of it may show yet.
    EXPECT_GT(renderer(zarvo::objects::kMenuButton).bounds().min.y, h);
}

// Where everything stands and how it shows, object by object.
Strings snapshot(platform::Scene& scene) {
    // One line of text per object, in the scene's order, so two snapshots are equal only if the
    // same objects come in the same order with values that agree to the six decimals of
    // std::to_string.
    Strings out;
    for (const auto& o : scene.objects()) {
        const platform::Vec3 p = o->position();
        const platform::Vec3 s = o->localScale();
        const platform::Vec3 e = o->localEulerAngles();
        std::string line = o->name();
        for (float v : {p.x, p.y, p.z, s.x, s.y, s.z, e.z}) {
            line += ' ' + std::to_string(v);
        }
        if (const auto* r = o->getComponent<platform::SpriteRenderer>()) {
            line += r->enabled ? " shown " : " hidden ";
            line += std::to_string(r->color.a);
        }
        out.push_back(line);
    }
    return out;
}

TEST(MenuSound, MuteSilencesTheOpeningAndChangesNothingElse) {
    // Indexed by the mute value: 0 is the run with sound, 1 the silent one. Both use the same
    // options otherwise, so a difference can come only from the setting.
    std::vector<Strings> pictures[2];
    Strings sounds[2];
    for (int mute = 0; mute <= 1; ++mute) {
        platform::headless::HeadlessOptions options;
        options.assetDir = ZARVO_ASSET_DIR;
        platform::headless::HeadlessGame game(options);
        zarvo::registerScenes(game.engine());
        game.engine().settings().setInt(zarvo::keys::kMute, mute);
        game.engine().sceneManager().loadNow(zarvo::kMainMenu);
        for (double t : {0.5, 1.0, 1.0, 0.3}) { // at 0.5, 1.5, 2.5 and 2.8 s
            game.run(t);
            pictures[mute].push_back(snapshot(game.scene()));
        }
        for (const auto& p : game.audio().played()) {
            sounds[mute].push_back(p.clip);
        }
    }
    EXPECT_EQ(sounds[0], kOpeningSounds);
    EXPECT_TRUE(sounds[1].empty());
    EXPECT_EQ(pictures[0], pictures[1]);
}

} // namespace

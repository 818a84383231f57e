// Both seats of the table for two are served alike: the far seat's countdown, result, time and
// buttons face it, lie on the screen clear of the cards, and work; a table dead from the deal
// favours neither seat.
#include "TwoPlayerFixture.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/SpriteRenderer.hpp"
#include "screens/MatchStatistics.hpp"
#include "table/DeadTable.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::SceneObject;
using zarvo::objects::kFarCountdownIcon;

// An upright rectangle in world units with y pointing up, used to ask whether pictures cover each
// other or stay on the table.
struct Box {
    float left, bottom, right, top;
    bool overlaps(const Box& o) const {
        // Strict comparisons: boxes that merely share an edge do not overlap, so one ending at x =
        // 2 and one starting at x = 2 count as clear of each other.
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    bool inside(const Box& o) const {
        // Here a shared edge still counts as inside, so a box fits within itself.
        return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top;
    }
};

// Rotation is ignored, which is harmless for a picture turned by half a turn since it covers the
// same rectangle. A centre at x = 1 with width 4 spans -1 to 3.
Box boxOf(platform::Vec3 centre, platform::Vec3 size) {
    return {centre.x - 0.5f * size.x, centre.y - 0.5f * size.y, centre.x + 0.5f * size.x,
            centre.y + 0.5f * size.y};
}

bool turned(const SceneObject& o) {
    // The absolute value lets 180 and -180 degrees, the same half turn, both count as facing the
    // far seat.
    return std::abs(platform::eulerFromQuat(o.rotation()).z) > 90.0f;
}

struct Shape {
    const char* name;
    int width, height;
    // The far coin's size against the near one's: the same where the felt above the far row is
    // high enough for it.
    float smallestShare;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; failures then show the name instead of raw bytes.
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.name;
}

class TwoPlayerSeats : public TableFixture<zarvo::TwoPlayerTable> {
protected:
    // The default screen lets TEST_F build the fixture without arguments, while a derived fixture
    // can pass another size. The table is already started when a test body begins.
    explicit TwoPlayerSeats(platform::Screen screen = {1080, 1920})
        : TableFixture(options(screen), zarvo::kMultiPlayer) {
        start();
    }
    // Static because it runs to build the base class's argument, before there is an object to call
    // a member on.
    static platform::headless::HeadlessOptions options(platform::Screen screen) {
        auto o = tableOptions(77);
        o.screen = screen;
        return o;
    }
    Row& one() { return find<Row>(zarvo::objects::kTwoPlayerSeats[0].row); }
    Row& two() { return find<Row>(zarvo::objects::kTwoPlayerSeats[1].row); }
    Box table() {
        return boxOf(scene().find(zarvo::objects::kBackground)->position(),
                     platform::renderedSize(*scene().find(zarvo::objects::kBackground)));
    }
    // Boxes of the cards under the cards object, plus one for each row's stack. Both stacks borrow
    // the size of the far row's first card, so that slot must still hold a card when this is
    // called.
    std::vector<Box> cards() {
        std::vector<Box> boxes;
        for (const SceneObject* c : scene().find(zarvo::objects::kCards)->children()) {
            boxes.push_back(boxOf(c->position(), platform::renderedSize(*card(c).front)));
        }
        for (const Row* row : {&one(), &two()}) {
            boxes.push_back(boxOf(row->stack->position(),
                                  platform::renderedSize(*card(two().getCards()[0]).front)));
        }
        return boxes;
    }
    // The countdown's coin, a little inside its picture.
    static Box coin(const SceneObject& icon) {
        // A picture 100 wide counts as 76, reaching 38 to each side of its centre.
        return boxOf(icon.position(), platform::renderedSize(icon) * 0.76f);
    }
    // Declares the winner straight to the referee, without playing any cards, then runs long
    // enough for the result to be on show.
    void finish(bool nearWins) {
        skipCountdown();
        referee().rowWon(nearWins ? one() : two());
        game.run(1.6);
    }
    // The name must exist in the current scene, as the found object is dereferenced at once.
    SceneObject& part(const char* name) { return *scene().find(name); }
    float alpha(const char* name) { return platform::rendererOf(part(name)).color.a; }
};

class TwoPlayerCountdownShapes : public TwoPlayerSeats, public testing::WithParamInterface<Shape> {
protected:
    // GetParam is static and GoogleTest sets the parameter before constructing the fixture, so it
    // can already choose the screen here.
    TwoPlayerCountdownShapes() : TwoPlayerSeats({GetParam().width, GetParam().height}) {}
};

TEST_P(TwoPlayerCountdownShapes, TheFarCoinFacesTheFarSeatOnTheScreenClearOfEveryCard) {
    // One frame only, so the countdown is still on the table when the coins are measured.
    game.step();
    const SceneObject& nearIcon = part(zarvo::objects::kCountdownIcon);
    const SceneObject& farIcon = part(kFarCountdownIcon);
    ASSERT_TRUE(platform::rendererOf(farIcon).enabled);
    EXPECT_TRUE(turned(farIcon));
    EXPECT_FALSE(turned(nearIcon));
    const Box far = coin(farIcon);
    EXPECT_TRUE(far.inside(table()));
    for (const Box& c : cards()) {
        EXPECT_FALSE(far.overlaps(c));
    }
    // Far width over near width: 0.8 would pass on the 9x16 phone, whose limit is 0.75, but fail
    // on the taller ones. The upper limit leaves room for float rounding.
    const float share = platform::renderedSize(farIcon).x / platform::renderedSize(nearIcon).x;
    EXPECT_GE(share, GetParam().smallestShare);
    EXPECT_LE(share, 1.0001f);
}

INSTANTIATE_TEST_SUITE_P(, TwoPlayerCountdownShapes,
                         testing::Values(Shape{"Phone9x16", 1080, 1920, 0.75f},
                                         Shape{"Phone9x20", 1080, 2400, 0.999f},
                                         Shape{"Phone9x21", 1080, 2520, 0.999f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Outcome {
    const char* name;
    bool nearWins;
};

class TwoPlayerResultSeats : public TwoPlayerSeats, public testing::WithParamInterface<Outcome> {};

// Each seat reads its own title, icon and time the right way up, in its own half of the screen.
TEST_P(TwoPlayerResultSeats, EachSeatGetsItsOwnResultFacingIt) {
    finish(GetParam().nearWins);
    ASSERT_TRUE(result().isShown());
    const bool nearWins = GetParam().nearWins;
    // The near seat's title is this one object whether that seat won or lost; only its text
    // changes.
    EXPECT_EQ(part(zarvo::objects::kWinText).getComponent<platform::Text>()->text,
              nearWins ? "You win!" : "You lose");
    EXPECT_EQ(part(zarvo::objects::kFarSeatTitle).getComponent<platform::Text>()->text,
              nearWins ? "You lose" : "You win!");
    // The near seat's icon is its own result; the far seat's too.
    EXPECT_EQ(alpha(zarvo::objects::kWinIcon), nearWins ? 1.0f : 0.0f);
    EXPECT_EQ(alpha(zarvo::objects::kLostIcon), nearWins ? 0.0f : 1.0f);
    EXPECT_EQ(alpha(zarvo::objects::kFarWinIcon), nearWins ? 0.0f : 1.0f);
    EXPECT_EQ(alpha(zarvo::objects::kFarLostIcon), nearWins ? 1.0f : 0.0f);

    const float middle = scene().find(zarvo::objects::kBackground)->position().y;
    std::vector<const SceneObject*> lines;
    // Both time lines carry the same name, so they are gathered by walking the canvas, two levels
    // down, instead of being looked up by name.
    for (const SceneObject* o : scene().find("ResultCanvas")->children()) {
        for (const SceneObject* p : o->children()) {
            if (p->name() == zarvo::objects::kResultLine) {
                lines.push_back(p);
            }
        }
    }
    ASSERT_EQ(lines.size(), 2u) << "each seat reads the match's time";
    for (const SceneObject* line : lines) {
        // The win is declared right after the countdown, and the 1.6 seconds that finish runs
        // afterwards must not be added to the match's time.
        EXPECT_EQ(line->getComponent<platform::Text>()->text, "0:00");
    }
    // The icon listed is the one on show for this outcome: when the near seat wins, its win icon
    // here and the far seat's lost icon below.
    const std::vector<const char*> nearParts = {
        zarvo::objects::kWinText, nearWins ? zarvo::objects::kWinIcon : zarvo::objects::kLostIcon,
        zarvo::objects::kRestartButton, zarvo::objects::kMainMenuButton};
    const std::vector<const char*> farParts = {
        zarvo::objects::kFarSeatTitle,
        nearWins ? zarvo::objects::kFarLostIcon : zarvo::objects::kFarWinIcon,
        zarvo::objects::kFarRestartButton, zarvo::objects::kFarMainMenuButton};
    const Box screen = table();
    for (const char* name : nearParts) {
        EXPECT_FALSE(turned(part(name))) << name;
        EXPECT_LT(part(name).position().y, middle) << name;
        EXPECT_GT(part(name).position().y, screen.bottom) << name;
    }
    for (const char* name : farParts) {
        EXPECT_TRUE(turned(part(name))) << name;
        EXPECT_GT(part(name).position().y, middle) << name;
        EXPECT_LT(part(name).position().y, screen.top) << name;
    }
    // The indices follow the order of the canvas's children, near seat first; reordering them in
    // the scene would swap these two checks.
    EXPECT_TRUE(turned(*lines[1]));
    EXPECT_FALSE(turned(*lines[0]));
}

INSTANTIATE_TEST_SUITE_P(, TwoPlayerResultSeats,
                         testing::Values(Outcome{"NearSeatWins", true},
                                         Outcome{"FarSeatWins", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ButtonCase {
    const char* button;
    const char* scene;
};
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.button;
}

class TwoPlayerResultButtons : public TwoPlayerSeats,
                               public testing::WithParamInterface<ButtonCase> {};

// Both seats reach "Play again" and "Main menu" from their own side of the table.
TEST_P(TwoPlayerResultButtons, EverySeatsButtonsWork) {
    finish(true);
    ASSERT_TRUE(result().isShown());
    game.tapWorld(platform::Vec2(part(GetParam().button).position()));
    game.run(1.2);
    EXPECT_EQ(game.scene().name(), GetParam().scene);
    // The table's own load and the button's. "Play again" returns to a scene of the same name, so
    // only this count shows that it was really loaded anew.
    EXPECT_EQ(game.engine().sceneManager().loadsDone(), 2);
}

// The button's object name becomes the test's name, so the names must differ and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , TwoPlayerResultButtons,
    testing::Values(ButtonCase{zarvo::objects::kRestartButton, zarvo::kMultiPlayer},
                    ButtonCase{zarvo::objects::kMainMenuButton, zarvo::kMainMenu},
                    ButtonCase{zarvo::objects::kFarRestartButton, zarvo::kMultiPlayer},
                    ButtonCase{zarvo::objects::kFarMainMenuButton, zarvo::kMainMenu}),
    [](const auto& info) { return std::string(info.param.button); });

// A table dead from the deal, the seats even, is nobody's win.
TEST_F(TwoPlayerSeats, ATableDeadFromTheDealIsADraw) {
    skipCountdown();
    killTable({&one(), &two()}, centre(),
              {&stack(zarvo::objects::kLeftStack), &stack(zarvo::objects::kRightStack)});
    game.run(3.0);
    EXPECT_FALSE(referee().isGameRunning());
    EXPECT_EQ(referee().getWinner(), nullptr);
    EXPECT_FALSE(tappable(one().stack));
    EXPECT_FALSE(tappable(two().stack));
    // The referee has ended the match by now, but the result is only required after this further
    // wait.
    game.run(10.0);
    ASSERT_TRUE(result().isShown());
    for (const char* title : {zarvo::objects::kWinText, zarvo::objects::kFarSeatTitle}) {
        EXPECT_EQ(part(title).getComponent<platform::Text>()->text, "Draw");
    }
    // A draw shows neither seat a win or lost icon, so all four must be fully transparent.
    for (const char* icon : {zarvo::objects::kWinIcon, zarvo::objects::kLostIcon,
                             zarvo::objects::kFarWinIcon, zarvo::objects::kFarLostIcon}) {
        EXPECT_EQ(alpha(icon), 0.0f) << icon;
    }
    EXPECT_EQ(part(zarvo::objects::kEndReason).getComponent<platform::Text>()->text,
              "No moves from the deal: a draw");
    // Comparing the whole list also proves that the end was reported once and nothing else was
    // sent.
    EXPECT_EQ(game.engine().analytics().events(), std::vector<std::string>{"ended_round"});
    // Counted as played, and as nobody's win.
    const zarvo::TwoPlayerRecord record =
        zarvo::MatchStatistics(game.engine().statistics()).twoPlayers();
    EXPECT_EQ(record.matches, 1);
    EXPECT_EQ(record.bottomWins + record.topWins, 0);
    // Zero means no winning time was stored: a draw must not enter its own length as the fastest
    // win.
    EXPECT_EQ(record.fastestWinMs, 0);
}

} // namespace

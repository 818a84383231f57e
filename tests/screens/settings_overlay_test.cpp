/*
 * Drives the main menu's settings overlay in a headless game and checks what a player would see,
 * hear and be able to tap. Each test opens the menu with a stored mute value, taps or sends Back,
 * runs game time, then reads alphas, colliders, sounds and settings. Time matters: the overlay
 * takes its first half second to open, so tests run 0.6 s before using the close button, and
 * shorter waits probe the opening itself. The played sounds pile up until cleared, so each
 * expected list counts from the last clear.
 */
#include "MenuFixture.hpp"
#include "cards/GameNames.hpp"

#include "engine/Engine.hpp"

namespace {

using Strings = std::vector<std::string>;
const char* const kClick = "sounds/click.wav";

// The menu after its opening, with "mute" as given.
class OverlayTest : public MenuTest {
protected:
    // The sounds are cleared last, once the opening is over, so that what a test later finds in
    // played() comes from its own steps and not from the menu's opening.
    void openMenuAndWait(std::optional<int> mute) {
        openMenu(mute);
        finishOpening();
        game.audio().clear();
    }
    void openOverlay() { tap(zarvo::objects::kMenuButton); }
    void tapIcon() { tap(zarvo::objects::kVolumeIcon); } // both icons lie on the same spot
    // Both halves are needed: the menu button's collider goes off with the opening tap, before the
    // veil has had time to fade in, so neither sign alone tells the overlay's state at every
    // moment.
    bool closed() {
        return alpha(zarvo::objects::kSettingsVeil) == 0.0f &&
               colliderOn(zarvo::objects::kMenuButton);
    }
    // The step after the push gives the game a frame in which to act on Back; checks made before
    // it would still see the old state.
    void back() {
        game.engine().pushBack();
        game.step();
    }
    bool quit() { return game.engine().application().quitRequested(); }
};

// What one stored mute value should lead to. The click flag holds for opening and for closing
// alike, so a case with it set expects one click after the first and two after the second.
struct OpeningCase {
    int mute;
    const char* shown; // nullptr: neither icon
    bool click;
    const char* state; // the word beside the switch
};
// GoogleTest finds this by argument-dependent lookup and uses it to name the case in failures, so
// it has to stay in the same namespace as the struct.
void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << "mute " << c.mute;
}

// The parameter comes through WithParamInterface because OverlayTest already brings the test base
// class; TestWithParam would add a second one.
class OverlayOpeningTest : public OverlayTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OverlayOpeningTest, ShowsTheIconThatMatchesMuteAndCanBeClosed) {
    const OpeningCase& c = GetParam();
    openMenuAndWait(c.mute);
    openOverlay();
    // Checked before any time is run: the menu under the overlay must stop taking taps at once,
    // not when the fade ends.
    EXPECT_FALSE(colliderOn(zarvo::objects::kMenuButton));
    EXPECT_FALSE(colliderOn(zarvo::objects::kSinglePlayerStack));
    EXPECT_FALSE(colliderOn(zarvo::objects::kMultiPlayerStack));
    game.run(0.6);
    // This 0.6 is the veil's final opacity and has nothing to do with the 0.6 seconds run above.
    EXPECT_NEAR(alpha(zarvo::objects::kSettingsVeil), 0.6f, 1e-4f);
    for (const char* icon : {zarvo::objects::kVolumeIcon, zarvo::objects::kMuteIcon}) {
        // The null test comes first because a std::string must not be built from a null pointer.
        // With mute 7 it makes both icons expected hidden; otherwise the names are compared by
        // content, not by address.
        const bool shown = c.shown && std::string(c.shown) == icon;
        EXPECT_FLOAT_EQ(alpha(icon), shown ? 1.0f : 0.0f) << icon;
        EXPECT_EQ(colliderOn(icon), shown) << icon;
    }
    EXPECT_EQ(played(), (c.click ? Strings{kClick} : Strings{}));
    EXPECT_FALSE(
        object(zarvo::objects::kSinglePlayerTitle).activeSelf()); // no caption over the icon
    // A panel headed "Settings" hides both stacks; the switch is named and says its state.
    const platform::Bounds panel = renderer(zarvo::objects::kSettingsPanel).bounds();
    // The comparisons are strict, so the panel has to reach past every stack and card back on all
    // four sides; a shared edge already fails.
    for (const char* stack : {"SinglePlayerStack", "MultiPlayerStack", "cardBack7", "cardBack9"}) {
        const platform::Bounds b = renderer(stack).bounds();
        EXPECT_TRUE(panel.min.x < b.min.x && b.max.x < panel.max.x && panel.min.y < b.min.y &&
                    b.max.y < panel.max.y)
            << stack;
    }
    EXPECT_FLOAT_EQ(alpha(zarvo::objects::kSettingsPanel), 1.0f);
    for (const auto& [label, words] : {std::pair{zarvo::objects::kSettingsHeading, "Settings"},
                                       std::pair{zarvo::objects::kSoundLabel, "Sound"},
                                       std::pair{zarvo::objects::kSoundState, c.state}}) {
        const auto& text = *object(label).getComponent<platform::Text>();
        EXPECT_EQ(text.text, words) << label;
        EXPECT_FLOAT_EQ(text.color.a, 1.0f) << label;
    }

    tapCloseButton();
    // No time is run after the tap, so closing has to take effect at once, without a fade.
    EXPECT_TRUE(closed());
    EXPECT_TRUE(colliderOn(zarvo::objects::kSinglePlayerStack));
    EXPECT_TRUE(colliderOn(zarvo::objects::kMultiPlayerStack));
    EXPECT_FALSE(colliderOn(zarvo::objects::kVolumeIcon));
    EXPECT_FALSE(colliderOn(zarvo::objects::kMuteIcon));
    EXPECT_TRUE(object(zarvo::objects::kSinglePlayerTitle).activeSelf());
    EXPECT_EQ(played(), (c.click ? Strings{kClick, kClick} : Strings{}));
    // Opening and closing must leave the stored value as it was, even 7, which is neither on nor
    // off.
    EXPECT_EQ(setting(zarvo::keys::kMute), c.mute);
}

// The generated names, Mute0, Mute1 and Mute7, must differ from each other, so a second case with
// the same mute value would need another naming rule.
INSTANTIATE_TEST_SUITE_P(Menu, OverlayOpeningTest,
                         ::testing::Values(OpeningCase{0, zarvo::objects::kVolumeIcon, true, "On"},
                                           OpeningCase{1, zarvo::objects::kMuteIcon, false, "Off"},
                                           OpeningCase{7, nullptr, false, ""}),
                         [](const auto& info) { return "Mute" + std::to_string(info.param.mute); });

TEST_F(OverlayTest, CloseButtonIsIgnoredForTheFirstHalfSecond) {
    openMenuAndWait(0);
    openOverlay();
    game.run(0.4);
    tapCloseButton();
    EXPECT_FALSE(closed());
    EXPECT_EQ(played(), Strings{kClick}); // only the opening's
    // 0.4 s and 0.2 s make 0.6 s since opening, just past the half second in which the first tap
    // was ignored.
    game.run(0.2);
    tapCloseButton();
    EXPECT_TRUE(closed());
    for (const char* part :
         {zarvo::objects::kVolumeIcon, zarvo::objects::kMuteIcon, zarvo::objects::kSettingsVeil}) {
        EXPECT_EQ(alpha(part), 0.0f) << part;
    }
    // The close button is drawn by an Image and a Text, so its opacity is read from those
    // components.
    EXPECT_EQ(object(zarvo::objects::kCloseButton).getComponent<platform::Image>()->color.a, 0.0f);
    EXPECT_EQ(object(zarvo::objects::kCloseButtonText).getComponent<platform::Text>()->color.a,
              0.0f);
}

TEST_F(OverlayTest, RepeatedTapsOnTheIconKeepSwitching) {
    openMenuAndWait(0);
    openOverlay();
    game.run(0.6);
    game.audio().clear();
    // The second round shows that two taps lead back to the starting state and that the switch
    // still works from there.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        tapIcon(); // off: a click, the mute icon, zarvo::keys::kMute 1
        EXPECT_EQ(setting(zarvo::keys::kMute), 1);
        EXPECT_EQ(alpha(zarvo::objects::kMuteIcon), 1.0f);
        EXPECT_EQ(alpha(zarvo::objects::kVolumeIcon), 0.0f);
        EXPECT_TRUE(colliderOn(zarvo::objects::kMuteIcon));
        EXPECT_FALSE(colliderOn(zarvo::objects::kVolumeIcon));
        EXPECT_EQ(played(), Strings{kClick});
        EXPECT_EQ(object(zarvo::objects::kSoundState).getComponent<platform::Text>()->text, "Off");
        tapIcon(); // on: silent, the volume icon, zarvo::keys::kMute 0
        EXPECT_EQ(setting(zarvo::keys::kMute), 0);
        EXPECT_EQ(alpha(zarvo::objects::kMuteIcon), 0.0f);
        EXPECT_EQ(alpha(zarvo::objects::kVolumeIcon), 1.0f);
        EXPECT_TRUE(colliderOn(zarvo::objects::kVolumeIcon));
        EXPECT_FALSE(colliderOn(zarvo::objects::kMuteIcon));
        // Still the single click of switching off: switching on adds none.
        EXPECT_EQ(played(), Strings{kClick});
        EXPECT_EQ(object(zarvo::objects::kSoundState).getComponent<platform::Text>()->text, "On");
        game.audio().clear();
    }
}

TEST_F(OverlayTest, SwitchingDuringTheFadeInShowsOnlyTheNewIcon) {
    openMenuAndWait(0);
    openOverlay();
    game.run(0.2);
    tapIcon();
    // 0.2 s and 0.5 s go well past the fade-in, so a fade still running for the old icon would
    // have brought it back by now.
    game.run(0.5);
    EXPECT_EQ(setting(zarvo::keys::kMute), 1);
    EXPECT_EQ(alpha(zarvo::objects::kVolumeIcon), 0.0f);
    EXPECT_EQ(alpha(zarvo::objects::kMuteIcon), 1.0f);
}

TEST_F(OverlayTest, AnUnknownMuteValueMakesTheSwitchDoNothing) {
    openMenuAndWait(5);
    openOverlay();
    game.run(0.6);
    // Neither icon takes taps, so call the switch as an icon would.
    object(zarvo::objects::kVolumeIcon).getComponent<platform::Tappable>()->onTap();
    // The value stays 5 rather than being turned into 0 or 1.
    EXPECT_EQ(setting(zarvo::keys::kMute), 5);
    EXPECT_EQ(alpha(zarvo::objects::kVolumeIcon), 0.0f);
    EXPECT_EQ(alpha(zarvo::objects::kMuteIcon), 0.0f);
    EXPECT_TRUE(played().empty());
}

TEST_F(OverlayTest, AfterClosingTheMenuTakesTapsAgainAndTheIconsDoNot) {
    openMenuAndWait(0);
    openOverlay();
    game.run(0.6);
    tapCloseButton();
    EXPECT_FALSE(colliderOn(zarvo::objects::kVolumeIcon));
    EXPECT_FALSE(colliderOn(zarvo::objects::kMuteIcon));
    // A corner of the icons' spot, clear of the stacks: nothing there takes taps any more.
    const platform::Bounds icon = renderer(zarvo::objects::kVolumeIcon).bounds();
    // The point lies a fifth of the icon's width and height in from its lower left corner. The two
    // checks after it rule out both a switch and a started match.
    game.tapWorld({icon.min.x + 0.2f * icon.size().x, icon.min.y + 0.2f * icon.size().y});
    EXPECT_EQ(setting(zarvo::keys::kMute), 0);
    EXPECT_FALSE(loading());

    openOverlay(); // the settings button opens it again
    EXPECT_FALSE(colliderOn(zarvo::objects::kMenuButton));
    // The reopened overlay is given the same 0.6 s, since its close button ignores earlier taps.
    game.run(0.6);
    tapCloseButton();
    tap(zarvo::objects::kSinglePlayerStack);
    EXPECT_TRUE(loading());
}

TEST_F(OverlayTest, TheHiddenCloseButtonLeavesTheStackBelowItTappable) {
    openMenuAndWait(0);
    // The top edge of the two-player stack, where the close button lies when the overlay is up.
    const platform::Bounds stack = renderer(zarvo::objects::kMultiPlayerStack).bounds();
    const platform::Vec2 point{stack.centre().x, stack.max.y - 0.01f};
    const auto* closeRect =
        object(zarvo::objects::kCloseButton).getComponent<platform::RectTransform>();
    // The overlay is never opened here. If the hidden button did not cover this point, the tap
    // would prove nothing, so the test stops.
    ASSERT_TRUE(closeRect->containsWorldPoint(point));
    game.tapWorld(point);
    EXPECT_TRUE(loading());
}

// The close button takes a thumb's taps: a little under its picture too, over the heading there,
// while the sound icon right above it keeps its own.
TEST_F(OverlayTest, TheCloseButtonTakesTapsJustUnderItsPicture) {
    openMenuAndWait(0);
    openOverlay();
    game.run(0.6);
    const platform::SceneObject& close = object(zarvo::objects::kCloseButton);
    const platform::Vec3 at = close.position();
    // Half the button's height in world units: the rectangle's own height times its world scale,
    // halved.
    const float half =
        0.5f * close.getComponent<platform::RectTransform>()->height() * close.lossyScale().y;
    // The first tap uses the higher of two points, just over the button's picture and just inside
    // the icon's lower edge, so it is clear of the picture even where the two overlap.
    const float icon = renderer(zarvo::objects::kVolumeIcon).bounds().min.y;
    // Just above the picture: the icon's lower edge, which switches the sound.
    game.tapWorld({at.x, std::max(at.y + half + 0.001f, icon + 0.001f)});
    EXPECT_EQ(setting(zarvo::keys::kMute), 1);
    EXPECT_TRUE(close.getComponent<platform::Button>()->interactable) << "still open";
    // Just under it: the overlay closes.
    game.tapWorld({at.x, at.y - half - 0.3f * half * 0.1f});
    // That tap lay 3% of the half height below the picture: with a half height of 0.5, it is 0.515
    // under the button's centre.
    EXPECT_FALSE(close.getComponent<platform::Button>()->interactable) << "closed";
}

TEST_F(OverlayTest, SwitchPersistsAcrossARestart) {
    openMenuAndWait(0);
    openOverlay();
    game.run(0.6);
    tapIcon();

    auto options = phone();
    // The first game is still alive when the second starts on its data directory, so the switch
    // has to be stored without waiting for the game to end.
    options.dataDir = game.dataDir();
    platform::headless::HeadlessGame restarted(options);
    zarvo::registerScenes(restarted.engine());
    restarted.engine().sceneManager().loadNow(zarvo::kMainMenu);
    restarted.run(3.0);
    const platform::Vec3 gear = restarted.scene().find(zarvo::objects::kMenuButton)->position();
    restarted.tapWorld({gear.x, gear.y});
    restarted.run(0.6);
    EXPECT_EQ(restarted.scene()
                  .find(zarvo::objects::kMuteIcon)
                  ->getComponent<platform::SpriteRenderer>()
                  ->color.a,
              1.0f);
    // Nothing was cleared in this game, so the silence covers its menu's opening as well as the
    // overlay's.
    EXPECT_TRUE(restarted.audio().played().empty());
}

// --- Back -------------------------------------------------------------------------------------

class BareMenuBackTest : public OverlayTest, public ::testing::WithParamInterface<double> {};

TEST_P(BareMenuBackTest, BackQuits) {
    // openMenu is used without waiting for the opening, so that the parameter alone decides how
    // far it has got when Back comes.
    openMenu(0);
    game.run(GetParam());
    back();
    EXPECT_TRUE(quit());
}

// The 2.5 only picks the name: 1.0 falls below it and 3.0 above. Two values on the same side would
// get the same name, which GoogleTest rejects.
INSTANTIATE_TEST_SUITE_P(Menu, BareMenuBackTest, ::testing::Values(1.0, 3.0), [](const auto& info) {
    return info.param < 2.5 ? "DuringTheOpening" : "AfterTheOpening";
});

TEST_F(OverlayTest, BackFromTheClosedOverlayQuits) {
    openMenuAndWait(0);
    openOverlay();
    game.run(0.6);
    tapCloseButton();
    back();
    EXPECT_TRUE(quit());
}

TEST_F(OverlayTest, BackWhileTheOverlayOpensIsTakenAndIgnored) {
    openMenuAndWait(0);
    openOverlay();
    game.run(0.2);
    back();
    // Back must not fall through to the menu, where it would quit, nor close the overlay early;
    // the one click is the opening's.
    EXPECT_FALSE(quit());
    EXPECT_FALSE(closed());
    EXPECT_EQ(played(), Strings{kClick});
}

// The sounds are those of Back alone, as the test clears the opening's first: a click with the
// sound on, none with it off.
struct BackCase {
    int mute;
    Strings sounds;
};
void PrintTo(const BackCase& c, std::ostream* os) {
    *os << "mute " << c.mute;
}

class OverlayBackTest : public OverlayTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(OverlayBackTest, BackOnTheOpenOverlayActsAsTheCloseButton) {
    openMenuAndWait(GetParam().mute);
    openOverlay();
    game.run(0.6);
    game.audio().clear();
    back();
    EXPECT_FALSE(quit());
    EXPECT_TRUE(closed());
    EXPECT_EQ(played(), GetParam().sounds);
    back(); // now on the bare menu
    EXPECT_TRUE(quit());
}

INSTANTIATE_TEST_SUITE_P(Menu, OverlayBackTest,
                         ::testing::Values(BackCase{0, {kClick}}, BackCase{1, {}}),
                         [](const auto& info) { return "Mute" + std::to_string(info.param.mute); });

} // namespace

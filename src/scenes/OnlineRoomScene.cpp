/*
 * Builds the online room screen and registers it together with the main menu that leads to it. The
 * builder lays out labels, buttons and a keypad for a portrait canvas, hands their addresses to
 * the screen's behaviour, then lists a second placement of the same objects for a wide window.
 * Once the scene starts, taps go out through the callbacks of the shared `OnlineEntry`, and a
 * repeating sequence reads its status back and redraws from it. The network state is therefore
 * never kept here; only whether the person is typing a code is.
 */
#include "cards/GameNames.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "scenes/MatchScene.hpp"
#include "scenes/MenuExtras.hpp"
#include "scenes/OnlineEntry.hpp"
#include "scenes/SceneKit.hpp"
#include "scenes/Scenes.hpp"
#include "screens/CodeKeypad.hpp"
#include "screens/UiKit.hpp"
#include "screens/WidePage.hpp"

namespace zarvo {

namespace {

using platform::SceneObject;

// The rect's own size, before any scale a wide layout gives the object. The object must already
// carry a RectTransform.
platform::Vec2 canvasRect(const SceneObject& o) {
    return o.getComponent<platform::RectTransform>()->size;
}
using Phase = RoomStatus::Phase;

// The room screen: what online play says, shown as it changes, and its buttons.
class OnlineRoomScreen final : public platform::Behaviour {
public:
    // Borrowed pointers, all set by buildOnlineRoom before the scene starts; onSceneStart and
    // show() use them unchecked.
    const OnlineEntry* entry = nullptr;
    platform::Text* heading = nullptr;
    platform::Text* line = nullptr;
    platform::Text* hint = nullptr;
    SceneObject* createButton = nullptr;
    SceneObject* joinButton = nullptr;
    SceneObject* enterCodeButton = nullptr;
    SceneObject* cancelButton = nullptr;
    CodeKeypad* keypad = nullptr;

    void onSceneStart() override {
        button(*createButton, [this] { entry->create(); });
        button(*joinButton, [this] { entry->join(entry->knownRoom); });
        // Emptying the keypad first keeps an earlier attempt's code from reappearing. The direct
        // show() swaps the buttons for the keys at once instead of at the next poll.
        button(*enterCodeButton, [this] {
            keypad->clear();
            typing_ = true;
            show(entry->status());
        });
        button(*cancelButton, [this] { back(); });
        keypad->changed = [this](const std::string& shown) { heading->text = shown; };
        keypad->join = [this](const std::string& code) {
            // Cleared before joining: if the status still says Choosing afterwards, show() would
            // otherwise keep the keypad up.
            typing_ = false;
            entry->join(code);
            show(entry->status());
        };
        scene().setBackHandler(*this, [this] {
            back();
            return true;
        });
        // Typed keys count only while the keypad is up, so they cannot alter a code nobody sees.
        scene().setKeyHandler(*this, [this](const platform::TypedKey& key) {
            if (typing_) {
                keypad->type(key);
            }
        });
        startSequence(follow());
    }

private:
    void button(SceneObject& b, std::function<void()> click) {
        b.getComponent<platform::Button>()->addClickHandler(*this, std::move(click));
    }
    // Back (the button, the key): from the keypad to the choice, else out to the menu.
    void back() {
        if (typing_) {
            typing_ = false;
            show(entry->status());
            return;
        }
        leave();
    }
    // Runs from every phase, also from Choosing when no room was ever asked for, so `cancel` has
    // to accept being called with nothing to leave.
    void leave() {
        entry->cancel();
        scene().sceneManager().load(kMainMenu, platform::kBlack, 2.0f);
    }
    // Polls ten times a second, since `OnlineEntry` offers a status to read and no notice of
    // change. The first pass also sets which buttons show.
    platform::Sequence follow() {
        while (true) {
            show(entry->status());
            co_await platform::wait(0.1);
        }
    }
    // Redraws everything from the status and typing_, so it can be called at any time and
    // repeatedly with the same result.
    void show(const RoomStatus& s) {
        // Any phase but Choosing ends typing for good: a later return to Choosing brings the
        // buttons, not the keypad. This must come before `choosing` is worked out from it.
        typing_ = typing_ && s.phase == Phase::Choosing;
        const bool choosing = s.phase == Phase::Choosing && !typing_;
        createButton->setActive(choosing);
        joinButton->setActive(choosing && !entry->knownRoom.empty());
        enterCodeButton->setActive(choosing);
        keypad->object().setActive(typing_);
        // Only the word changes; the click handler stays the same. The button's first child must
        // be its label.
        cancelButton->child(0)->getComponent<platform::Text>()->text =
            s.phase == Phase::Waiting ? "Cancel" : "Back";
        // Returns early so that the next poll does not replace the half-typed code with the
        // Choosing heading.
        if (typing_) {
            heading->text = keypad->shown();
            line->text = "Type the code your friend's screen shows";
            hint->text = "";
            return;
        }
        switch (s.phase) {
        case Phase::Choosing:
            heading->text = "Online";
            line->text = "Play a friend on another device";
            hint->text = "";
            break;
        case Phase::Asking:
            heading->text = "Online";
            line->text = "Reaching the room…";
            hint->text = "";
            break;
        case Phase::Waiting:
            heading->text = s.room;
            line->text = "Waiting for your opponent…";
            hint->text = entry->howToJoin(s.room);
            break;
        // None of the choice buttons show in this phase, so Back, by way of leave(), is the way
        // on.
        case Phase::Refused:
            heading->text = "Online";
            line->text = s.line;
            hint->text = "";
            break;
        }
    }

    bool typing_ = false;
};

// On a wide screen, in shares of the canvas width: the keypad (or the choice's buttons) on the
// right taking the height, the heading, the line and Back in a column on the left; the longer
// lines that come while the keypad is away (how to join, why the room was refused) run on
// across the width from the column's edge.
constexpr float kWideHalfWidth = 1.42f;
constexpr float kWideColumn = 1.15f;
constexpr float kWidePadX = 0.618f;
constexpr float kWideKeys = 1.8f;
constexpr float kWideHeading = 1.1f;
constexpr float kWideLine = 1.05f;
constexpr float kWideHint = 1.65f;
constexpr float kWideButtons = 1.4f;
constexpr float kWideButtonStep = 0.25f;
constexpr float kWidePadding = 0.03f;

// The screen keeps the address of `entry`, so `entry` must outlive the scene.
void buildOnlineRoom(platform::Scene& scene, const OnlineEntry& entry) {
    // The room is all canvas, held whole in whatever portrait shape the phone takes; its panel
    // goes on to the window's edges.
    scene.setFrameFollowsWindow(true);
    SceneKit kit(scene);
    kit.camera(kFeltRim);
    SceneObject& canvas = scene.createObject("OnlineCanvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::Canvas>();
    const platform::Vec2 c = canvasSize(canvas);
    SceneObject& page = uiPanel(scene, canvas, "OnlinePanel", {0.0f, 0.0f}, c);
    // The unit for text and its boxes: the heading is 2.2 times this, the hint 0.6 times.
    const float font = 0.045f * c.x;
    auto& screen = canvas.addComponent<OnlineRoomScreen>();
    screen.entry = &entry;
    screen.heading = &uiLabel(scene, page, "OnlineHeading", "Online", {0.0f, 0.25f * c.y},
                              {0.9f * c.x, 3.0f * font}, 2.2f * font, kUiGold);
    screen.line = &uiLabel(scene, page, "OnlineLine", "", {0.0f, 0.13f * c.y},
                           {0.9f * c.x, 2.0f * font}, font, kUiCream);
    screen.hint = &uiLabel(scene, page, "OnlineHint", "", {0.0f, 0.05f * c.y},
                           {0.9f * c.x, 4.0f * font}, 0.6f * font, kUiCream);
    const platform::Vec2 buttonSize{0.6f * c.x, 0.13f * c.x};
    // With a room named on the way in, its own Join comes between the two.
    const bool known = !entry.knownRoom.empty();
    // With a known room the three buttons sit at -0.04, -0.13 and -0.22 of the height, evenly 0.09
    // apart; without one, the two sit at -0.06 and -0.16.
    screen.createButton = &uiButton(scene, page, "OnlineCreate", "Make a room",
                                    {0.0f, (known ? -0.04f : -0.06f) * c.y}, buttonSize);
    screen.joinButton =
        &uiButton(scene, page, "OnlineJoin", known ? "Join " + entry.knownRoom : "Join",
                  {0.0f, -0.13f * c.y}, buttonSize);
    screen.enterCodeButton = &uiButton(scene, page, "OnlineEnterCode", "Join by code",
                                       {0.0f, (known ? -0.22f : -0.16f) * c.y}, buttonSize);
    SceneObject& pad = scene.createObject("OnlineKeypad", &page);
    pad.addComponent<platform::RectTransform>();
    screen.keypad = &pad.addComponent<CodeKeypad>();
    screen.keypad->build(scene, c);
    // Measured from the hint's height, 0.05 of the canvas; show() blanks the hint while the keypad
    // is up.
    pad.setLocalPosition({0.0f, 0.05f * c.y - CodeKeypad::topRowAbove(c), 0.0f});
    screen.cancelButton =
        &uiButton(scene, page, "OnlineCancel", "Back", {0.0f, -0.3f * c.y}, buttonSize);

    auto& wide = page.addComponent<WidePage>();
    wide.page = &page;
    wide.canvas = &canvas;
    wide.padding = kWidePadding * c.x;
    const float left = -kWideHalfWidth * c.x;
    // Half the keypad's height at its wide scale. The keypad is centred on zero there, so `top`
    // and `-top` are its edges, and the column is aligned to them. Read after build(), which lays
    // the keypad out.
    const float top = 0.5f * kWideKeys * canvasRect(pad).y;
    // Puts an object's left edge on the column's edge. The width is divided by the scale because
    // the scale multiplies it again: the heading gets 1.15 / 1.1, about 1.045, and shows 1.15
    // wide.
    const auto inColumn = [&](SceneObject& o, float y, float scale, float width) {
        const float h = canvasRect(o).y;
        wide.parts.push_back({&o, {left + 0.5f * width, y}, scale, {width / scale, h}, true});
    };
    const float headingY = top - 0.5f * kWideHeading * 3.0f * font;
    inColumn(screen.heading->object(), headingY, kWideHeading, kWideColumn * c.x);
    // Each step down is half the scaled height of both neighbours, so the boxes touch without
    // overlapping: 1.65 + 1.05 = 2.7 fonts here, and 1.05 + 1.65 = 2.7 again to the hint.
    const float lineY = headingY - (0.5f * kWideHeading * 3.0f + 0.5f * kWideLine * 2.0f) * font;
    inColumn(screen.line->object(), lineY, kWideLine, 2.0f * kWideHalfWidth * c.x);
    const float hintY = lineY - (kWideLine + kWideHint) * font;
    wide.parts.push_back({&screen.hint->object(),
                          {0.0f, hintY},
                          kWideHint,
                          {2.0f * kWideHalfWidth * c.x / kWideHint, 2.0f * font},
                          true});
    wide.parts.push_back({&pad, {kWidePadX * c.x, 0.0f}, kWideKeys});
    // Keeps the group centred on zero: 0.25, 0 and -0.25 with a known room, 0.125 and -0.125
    // without. The join button's place at 0 then overlaps both, which does not show as it stays
    // inactive.
    const float buttonsY = (known ? 1.0f : 0.5f) * kWideButtonStep * c.x;
    wide.parts.push_back({screen.createButton, {kWidePadX * c.x, buttonsY}, kWideButtons});
    wide.parts.push_back({screen.joinButton, {kWidePadX * c.x, 0.0f}, kWideButtons});
    wide.parts.push_back(
        {screen.enterCodeButton,
         {kWidePadX * c.x, buttonsY - (known ? 2.0f : 1.0f) * kWideButtonStep * c.x},
         kWideButtons});
    // Lower left corner: the scaled button is 0.84 wide, so its centre is at -1.42 + 0.42 = -1.0,
    // and its lower edge is level with the keypad's.
    wide.parts.push_back(
        {screen.cancelButton,
         {left + 0.5f * kWideButtons * buttonSize.x, -top + 0.5f * kWideButtons * buttonSize.y},
         kWideButtons});
}

} // namespace

// The room's builder captures `entry` by reference and reads it on each load, so a changed
// knownRoom shows the next time the screen opens.
void registerOnlineEntry(platform::Engine& engine, const OnlineEntry& entry) {
    auto& scenes = engine.sceneManager();
    scenes.registerScene(kOnlineRoom,
                         [&entry](platform::Scene& scene) { buildOnlineRoom(scene, entry); });
    scenes.registerScene(kMainMenu, [](platform::Scene& scene) {
        buildMainMenu(scene);
        addOnlineButton(scene);
    });
}

} // namespace zarvo

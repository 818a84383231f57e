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

namespace zarvo {

namespace {

using platform::SceneObject;
using Phase = RoomStatus::Phase;

// The room screen: what online play says, shown as it changes, and its buttons.
class OnlineRoomScreen final : public platform::Behaviour {
public:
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
        button(*enterCodeButton, [this] {
            keypad->clear();
            typing_ = true;
            show(entry->status());
        });
        button(*cancelButton, [this] { back(); });
        keypad->changed = [this](const std::string& shown) { heading->text = shown; };
        keypad->join = [this](const std::string& code) {
            typing_ = false;
            entry->join(code);
            show(entry->status());
        };
        scene().setBackHandler(*this, [this] {
            back();
            return true;
        });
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
    void leave() {
        entry->cancel();
        scene().sceneManager().load(kMainMenu, platform::kBlack, 2.0f);
    }
    platform::Sequence follow() {
        while (true) {
            show(entry->status());
            co_await platform::wait(0.1);
        }
    }
    void show(const RoomStatus& s) {
        typing_ = typing_ && s.phase == Phase::Choosing;
        const bool choosing = s.phase == Phase::Choosing && !typing_;
        createButton->setActive(choosing);
        joinButton->setActive(choosing && !entry->knownRoom.empty());
        enterCodeButton->setActive(choosing);
        keypad->object().setActive(typing_);
        cancelButton->child(0)->getComponent<platform::Text>()->text =
            s.phase == Phase::Waiting ? "Cancel" : "Back";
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
        case Phase::Refused:
            heading->text = "Online";
            line->text = s.line;
            hint->text = "";
            break;
        }
    }

    bool typing_ = false;
};

void buildOnlineRoom(platform::Scene& scene, const OnlineEntry& entry) {
    SceneKit kit(scene);
    kit.camera(kFeltRim);
    SceneObject& canvas = scene.createObject("OnlineCanvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::Canvas>();
    const platform::Vec2 c = canvasSize(canvas);
    uiPanel(scene, canvas, "OnlinePanel", {0.0f, 0.0f}, c);
    const float font = 0.045f * c.x;
    auto& screen = canvas.addComponent<OnlineRoomScreen>();
    screen.entry = &entry;
    screen.heading = &uiLabel(scene, canvas, "OnlineHeading", "Online", {0.0f, 0.25f * c.y},
                              {0.9f * c.x, 3.0f * font}, 2.2f * font, kUiGold);
    screen.line = &uiLabel(scene, canvas, "OnlineLine", "", {0.0f, 0.13f * c.y},
                           {0.9f * c.x, 2.0f * font}, font, kUiCream);
    screen.hint = &uiLabel(scene, canvas, "OnlineHint", "", {0.0f, 0.05f * c.y},
                           {0.9f * c.x, 4.0f * font}, 0.6f * font, kUiCream);
    const platform::Vec2 buttonSize{0.6f * c.x, 0.13f * c.x};
    // With a room named on the way in, its own Join comes between the two.
    const bool known = !entry.knownRoom.empty();
    screen.createButton = &uiButton(scene, canvas, "OnlineCreate", "Make a room",
                                    {0.0f, (known ? -0.04f : -0.06f) * c.y}, buttonSize);
    screen.joinButton =
        &uiButton(scene, canvas, "OnlineJoin", known ? "Join " + entry.knownRoom : "Join",
                  {0.0f, -0.13f * c.y}, buttonSize);
    screen.enterCodeButton = &uiButton(scene, canvas, "OnlineEnterCode", "Join by code",
                                       {0.0f, (known ? -0.22f : -0.16f) * c.y}, buttonSize);
    SceneObject& pad = scene.createObject("OnlineKeypad", &canvas);
    pad.addComponent<platform::RectTransform>().size = c;
    screen.keypad = &pad.addComponent<CodeKeypad>();
    screen.keypad->build(scene, c, 0.05f * c.y);
    screen.cancelButton =
        &uiButton(scene, canvas, "OnlineCancel", "Back", {0.0f, -0.3f * c.y}, buttonSize);
}

} // namespace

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

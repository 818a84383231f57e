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
    SceneObject* cancelButton = nullptr;

    void onSceneStart() override {
        button(*createButton, [this] { entry->create(); });
        button(*joinButton, [this] { entry->join(entry->knownRoom); });
        button(*cancelButton, [this] { leave(); });
        scene().setBackHandler(*this, [this] {
            leave();
            return true;
        });
        startSequence(follow());
    }

private:
    void button(SceneObject& b, std::function<void()> click) {
        b.getComponent<platform::Button>()->addClickHandler(*this, std::move(click));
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
        const bool choosing = s.phase == Phase::Choosing;
        createButton->setActive(choosing);
        joinButton->setActive(choosing && !entry->knownRoom.empty());
        cancelButton->child(0)->getComponent<platform::Text>()->text =
            s.phase == Phase::Waiting ? "Cancel" : "Back";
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
    screen.createButton =
        &uiButton(scene, canvas, "OnlineCreate", "Make a room", {0.0f, -0.06f * c.y}, buttonSize);
    screen.joinButton = &uiButton(scene, canvas, "OnlineJoin",
                                  entry.knownRoom.empty() ? "Join" : "Join " + entry.knownRoom,
                                  {0.0f, -0.16f * c.y}, buttonSize);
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

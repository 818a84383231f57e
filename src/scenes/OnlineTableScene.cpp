#include "cards/Card_Controller.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/SpriteRenderer.hpp"
#include "scenes/MatchScene.hpp"
#include "scenes/OnlineTable.hpp"
#include "screens/MatchRecorder.hpp"
#include "screens/UiKit.hpp"
#include "screens/WinLoose_Controller.hpp"
#include "two_player/MultiPlayerCenterPlaceController.hpp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerInitController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"
#include "two_player/MultiPlayerStackController.hpp"

#include <memory>

namespace zarvo {

namespace {

using platform::SceneObject;
using Row = MultiPlayerPlayerPlaceController;

// The result screen as this device's person sees it: the rules tell it whether the first-dealt
// seat won; this says whether "You" did.
class OnlineResult final : public platform::Component, public ResultScreen {
public:
    WinLoose_Controller* screen = nullptr;
    bool localIsFirstSeat = true;

    void setBackground(platform::SceneObject* b) override { screen->setBackground(b); }
    void setBannerView(std::unique_ptr<platform::BannerView> v) override {
        screen->setBannerView(std::move(v));
    }
    void setEndReason(std::string reason) override { screen->setEndReason(std::move(reason)); }
    void faceSeats(bool nearSeatWon) override {
        screen->faceSeats(nearSeatWon == localIsFirstSeat);
    }
    platform::Sequence PlayerWon() override { return screen->PlayerWon(); }
    platform::Sequence PlayerLost() override { return screen->PlayerLost(); }
    platform::Sequence Drawn() override { return screen->Drawn(); }
    bool isShown() const override { return screen->isShown(); }
};

// Shows at once that a tap was taken, before the match applies it a few frames later: the
// place's outline flashes round the card or the stack. The table is not touched.
class TapMark final : public platform::Behaviour {
public:
    platform::SceneObject* mark = nullptr;

    void show(const platform::SceneObject& at) {
        mark->setPosition(at.position());
        mark->setActive(true);
        flash_.kill();
        flash_ = startSequence(hideLater());
    }

private:
    platform::Sequence hideLater() {
        co_await platform::wait(0.15);
        mark->setActive(false);
    }
    platform::SequenceHandle flash_;
};

// The network's word on the match, over the table: the line and the way back to the menu.
class StopLineWatch final : public platform::Behaviour {
public:
    std::function<std::string()> stopLine;
    SceneObject* panel = nullptr;
    platform::Text* text = nullptr;
    SceneObject* menuButton = nullptr;

    void onSceneStart() override {
        panel->setActive(false);
        menuButton->getComponent<platform::Button>()->addClickHandler(
            *this, [this] { scene().sceneManager().load(kMainMenu, platform::kBlack, 2.0f); });
        startSequence(watch());
    }

private:
    platform::Sequence watch() {
        std::string line;
        while ((line = stopLine()).empty()) {
            co_await platform::wait(0.1);
        }
        text->text = line;
        panel->setActive(true);
    }
};

// The key of a tap on `object`, when it is one of `row`'s slot cards or its stack.
std::optional<int> keyOf(const Row& row, const platform::SceneObject& object) {
    if (&object == row.stack) {
        return 5;
    }
    const CardSlots& slots = row.getCards();
    for (int k = 0; k < 5; ++k) {
        if (slots[static_cast<std::size_t>(k)] == &object) {
            return k;
        }
    }
    return std::nullopt;
}

} // namespace

void buildOnlineTable(platform::Scene& scene, const OnlineSeats& seats) {
    MatchScene<TwoPlayerTable> match(scene);
    // The rows in the order the rules deal them, on every device; only their places differ.
    const bool firstSeatHere = seats.localSeat == 0;
    Row& first =
        match.row(objects::kTwoPlayerSeats[0], firstSeatHere ? kNearSeat : kFarSeat, true, true);
    Row& second =
        match.row(objects::kTwoPlayerSeats[1], firstSeatHere ? kFarSeat : kNearSeat, true, true);
    match.centre();
    Row& own = firstSeatHere ? first : second;
    Row& opponent = firstSeatHere ? second : first;
    const Seating seating{"You", seats.opponentName.c_str(), false};
    match.finish<MultiPlayerInitController>(first, second, seating, &own, &opponent);
    auto& referee = match.referee();
    referee.playerStack2 = second.stack;

    auto& screen = dynamic_cast<WinLoose_Controller&>(*referee.resultScreen);
    auto& result = referee.object().addComponent<OnlineResult>();
    result.screen = &screen;
    result.localIsFirstSeat = firstSeatHere;
    referee.resultScreen = &result;
    auto recorder = std::make_unique<MatchRecorder>();
    recorder->online = true;
    recorder->nearSeatWon = [&referee, &own] { return referee.getWinner() == &own; };
    screen.recorder = std::move(recorder);
    screen.playAgain = seats.playAgain;
    screen.leaving = seats.leaving;
    // The other device plays on: Back leaves an online match, it never pauses it.
    screen.backDuringMatch = nullptr;

    if (seats.stopLine) {
        SceneObject& canvas = scene.createObject("OnlineStopCanvas");
        canvas.addComponent<platform::RectTransform>();
        canvas.addComponent<platform::Canvas>();
        const platform::Vec2 c = canvasSize(canvas);
        auto& watch = canvas.addComponent<StopLineWatch>();
        watch.stopLine = seats.stopLine;
        watch.panel = &uiPanel(scene, canvas, "OnlineStopPanel", {0.0f, 0.0f}, {c.x, 0.3f * c.y});
        watch.text = &uiLabel(scene, *watch.panel, "OnlineStopLine", "", {0.0f, 0.05f * c.y},
                              {0.9f * c.x, 0.08f * c.y}, 0.05f * c.x, kUiCream);
        watch.menuButton = &uiButton(scene, *watch.panel, "OnlineStopMenu", "Main menu",
                                     {0.0f, -0.07f * c.y}, {0.6f * c.x, 0.13f * c.x});
    }
    if (!seats.tapped) {
        return;
    }
    auto& markObject = scene.createObject("TapMark");
    auto& outline = markObject.addComponent<platform::SpriteRenderer>();
    outline.sprite = &scene.assets().sprite("images/cards/place.png");
    outline.setSortingLayerName("Overlay");
    markObject.setActive(false);
    auto& mark = markObject.addComponent<TapMark>();
    mark.mark = &markObject;
    // This device's taps go to the match, never straight to the table.
    const auto tapped = seats.tapped;
    scene.setTapTaker(mark, [&own, &mark, tapped](platform::SceneObject& object) {
        const auto key = keyOf(own, object);
        if (!key) {
            return false;
        }
        mark.show(object);
        tapped(*key);
        return true;
    });
}

void registerOnlineTable(platform::Engine& engine, const OnlineSeats& seats) {
    engine.sceneManager().registerScene(
        kOnlineTable, [&seats](platform::Scene& scene) { buildOnlineTable(scene, seats); });
}

} // namespace zarvo

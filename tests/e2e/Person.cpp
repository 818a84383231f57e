#include "Person.hpp"

#include "platform/BoxCollider2D.hpp"
#include "platform/Canvas.hpp"
#include "platform/LocalAds.hpp"
#include "platform/Scene.hpp"
#include "scenes/Scenes.hpp"
#include "screens/WinLoose_Controller.hpp"
#include "sim/SceneLookup.hpp"
#include "sim/SeatNames.hpp"
#include "sim/TableBot.hpp"
#include "sim/TableInvariants.hpp"
#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/Stack_Controller.hpp"
#include "two_player/MultiPlayerCenterPlaceController.hpp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"
#include "two_player/MultiPlayerStackController.hpp"

#include <utility>

// The match under way, whichever the table, seen from the people's seats.
struct Person::Match {
    virtual ~Match() = default;
    virtual bool running() const = 0;
    virtual bool reshuffling() const = 0;
    virtual bool resultShown() const = 0;
    virtual std::size_t leftStackCards() const = 0;
    virtual void playSeats() = 0;

    bool over = false;
    std::size_t leftStackSeen = 0;
};

namespace {

using zarvo::sim::findController;

template <class Table> struct TableMatch final : Person::Match {
    using Referee = typename Table::Referee;
    using Row = typename Table::Row;
    using Stack = typename Table::Stack;

    // The near row is a person's; so is the far one when `farIsAPerson`.
    TableMatch(platform::Engine& engine, Referee& referee, Row& near, Row& far, bool farIsAPerson,
               Stack& leftStack, zarvo::WinLoose_Controller& result, std::uint32_t botSeed)
        : referee(referee), leftStack(leftStack), result(result) {
        bots.emplace_back(engine, referee, near, botSeed, 1);
        if (farIsAPerson) {
            bots.emplace_back(engine, referee, far, botSeed * 2654435761u, 2);
        }
        leftStackSeen = leftStackCards();
    }

    bool running() const override { return referee.isGameRunning(); }
    bool reshuffling() const override { return zarvo::sim::reshuffling<Table>(referee); }
    bool resultShown() const override { return result.isShown(); }
    std::size_t leftStackCards() const override { return leftStack.getCards().size(); }
    void playSeats() override {
        for (auto& bot : bots) {
            bot.update();
        }
    }

    Referee& referee;
    Stack& leftStack;
    zarvo::WinLoose_Controller& result;
    std::vector<zarvo::sim::TableBot<Table>> bots;
};

template <class Table>
std::unique_ptr<Person::Match> tableMatch(platform::Engine& engine, platform::Scene& scene,
                                          const zarvo::sim::SeatNames& seats, bool farIsAPerson,
                                          std::uint32_t botSeed) {
    auto* referee = findController<typename Table::Referee>(scene, "Game");
    auto* near = findController<typename Table::Row>(scene, seats.nearRow);
    auto* far = findController<typename Table::Row>(scene, seats.farRow);
    auto* leftStack = findController<typename Table::Stack>(scene, "LeftStack");
    auto* result = findController<zarvo::WinLoose_Controller>(scene, "WinLoose");
    if (!referee || !near || !far || !leftStack || !result) {
        return nullptr; // not this table
    }
    return std::make_unique<TableMatch<Table>>(engine, *referee, *near, *far, farIsAPerson,
                                               *leftStack, *result, botSeed);
}

} // namespace

Person::Person(std::uint32_t botSeed, std::vector<std::string> plan)
    : botSeed_(botSeed), plan_(std::move(plan)) {}

Person::~Person() = default;

void Person::watch(platform::headless::HeadlessGame& game) {
    game_ = &game;
    rules_.emplace(game.engine());
    loadsSeen_ = -1;
    match_.reset();
    adUp_ = false;
    renewing_ = false;
}

void Person::sceneStarted() {
    platform::Engine& engine = game_->engine();
    platform::Scene& scene = game_->scene();
    sceneStartedAt_ = engine.clock().now();
    match_ = tableMatch<zarvo::SinglePlayerTable>(engine, scene, zarvo::sim::kSingleSeats, false,
                                                  botSeed_);
    if (!match_) {
        match_ = tableMatch<zarvo::TwoPlayerTable>(engine, scene, zarvo::sim::kMultiSeats, true,
                                                   botSeed_);
    }
}

void Person::look() {
    platform::Engine& engine = game_->engine();
    if (engine.sceneManager().loadsDone() != loadsSeen_) {
        loadsSeen_ = engine.sceneManager().loadsDone();
        sceneStarted();
    }
    const bool adUp = game_->ads().interstitialShowing();
    adsSeen_ += adUp && !adUp_ ? 1 : 0;
    adUp_ = adUp;
    renewing_ = false;
    if (!violation_) {
        violation_ = rules_->afterFrame();
    }
    if (!match_) {
        return;
    }
    Match& m = *match_;
    const std::size_t left = m.leftStackCards();
    renewing_ = left + 1 == m.leftStackSeen && !m.reshuffling();
    m.leftStackSeen = left;
    if (!m.over && !m.running()) {
        m.over = true;
        ++finished_;
    }
}

void Person::act() {
    if (match_) {
        match_->playSeats();
    }
    platform::Engine& engine = game_->engine();
    if (++frames_ % kTapEveryFrames != 0 || engine.sceneManager().fading()) {
        return;
    }
    if (game_->ads().interstitialShowing()) {
        const platform::Rect close = platform::LocalAds::closeButtonRect(engine.screen());
        tap({close.x + close.w / 2, close.y + close.h / 2});
        return;
    }
    if (game_->scene().name() == zarvo::kMainMenu) {
        if (settingsUp()) {
            tapCanvasObject("CloseButton");
        } else if (finished_ < static_cast<int>(plan_.size()) && menuStacksTakeTaps()) {
            tapObject(plan_[static_cast<std::size_t>(finished_)].c_str());
        }
        return;
    }
    if (resultShown()) {
        tapObject("MainMenuButton");
    }
}

bool Person::backAtTheMenu() const {
    return finished_ >= static_cast<int>(plan_.size()) &&
           game_->scene().name() == zarvo::kMainMenu && !game_->engine().sceneManager().fading() &&
           menuStacksTakeTaps() && !settingsUp();
}

double Person::secondsInScene() const {
    return game_->engine().clock().now() - sceneStartedAt_;
}

bool Person::matchRunning() const {
    return match_ && match_->running();
}

bool Person::matchOver() const {
    return match_ && match_->over;
}

bool Person::resultShown() const {
    return match_ && match_->resultShown();
}

bool Person::reshuffling() const {
    return matchRunning() && match_->reshuffling();
}

void Person::tap(platform::Vec2 screenPoint) {
    game_->pressScreen(screenPoint);
    game_->releaseScreen(screenPoint);
}

void Person::tapObject(const char* name) {
    const platform::Vec3 p = game_->scene().find(name)->position();
    tap(game_->engine().worldToScreen({p.x, p.y}));
}

void Person::tapCanvasObject(const char* name) {
    const platform::Vec3 p = game_->scene().find(name)->localPosition();
    tap(game_->canvasToScreen({p.x, p.y}));
}

bool Person::settingsUp() const {
    platform::SceneObject* close = game_->scene().find("CloseButton");
    return close && close->getComponent<platform::Button>()->interactable;
}

bool Person::menuStacksTakeTaps() const {
    platform::SceneObject* stack = game_->scene().find("SinglePlayerStack");
    return stack && stack->getComponent<platform::BoxCollider2D>()->enabled;
}

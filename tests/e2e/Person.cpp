#include "Person.hpp"

#include "platform/BoxCollider2D.hpp"
#include "platform/Canvas.hpp"
#include "platform/Scene.hpp"
#include "scenes/Scenes.hpp"
#include "screens/WinLoose_Controller.hpp"
#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/Stack_Controller.hpp"

#include <string_view>

namespace {

template <class T> T* controller(platform::Scene& scene, const char* object) {
    platform::SceneObject* o = scene.find(object);
    return o ? o->getComponent<T>() : nullptr;
}

} // namespace

// The single-player match under way, seen from the human's seat.
struct Person::Match {
    Match(platform::Engine& engine, platform::Scene& scene, zarvo::Game_Controller& referee,
          zarvo::Player_Place_Controller& player, zarvo::Player_Place_Controller& computer,
          zarvo::Stack_Controller& leftStack, zarvo::WinLoose_Controller& result,
          std::uint32_t botSeed)
        : referee(referee), leftStack(leftStack), result(result),
          leftStackCards(leftStack.getCards().size()), bot(engine, referee, player, botSeed),
          rules(scene, referee, {&player, &computer}, {&player}, *referee.center_Place_Controller) {
    }

    zarvo::Game_Controller& referee;
    zarvo::Stack_Controller& leftStack;
    zarvo::WinLoose_Controller& result;
    std::size_t leftStackCards;
    bool over = false;
    zarvo::sim::TableBot<Table> bot;
    zarvo::sim::TableInvariants<Table> rules;
};

Person::Person(std::uint32_t botSeed) : botSeed_(botSeed) {}

Person::~Person() = default;

void Person::watch(platform::headless::HeadlessGame& game) {
    game_ = &game;
    loadsSeen_ = -1;
    match_.reset();
    adUp_ = false;
    renewing_ = false;
}

void Person::sceneStarted() {
    platform::Engine& engine = game_->engine();
    platform::Scene& scene = game_->scene();
    sceneStartedAt_ = engine.clock().now();
    match_.reset();
    auto* referee = controller<zarvo::Game_Controller>(scene, "Game");
    auto* player = controller<zarvo::Player_Place_Controller>(scene, "PlayerPlace");
    auto* computer = controller<zarvo::Player_Place_Controller>(scene, "ComputerPlace");
    auto* leftStack = controller<zarvo::Stack_Controller>(scene, "LeftStack");
    auto* result = controller<zarvo::WinLoose_Controller>(scene, "WinLoose");
    if (referee && player && computer && leftStack && result) {
        match_ = std::make_unique<Match>(engine, scene, *referee, *player, *computer, *leftStack,
                                         *result, botSeed_);
    }
}

void Person::look() {
    platform::Engine& engine = game_->engine();
    if (engine.sceneManager().loadsDone() != loadsSeen_) {
        loadsSeen_ = engine.sceneManager().loadsDone();
        sceneStarted();
    }
    const bool adUp = engine.ads().showingInterstitial() != nullptr;
    adsSeen_ += adUp && !adUp_ ? 1 : 0;
    adUp_ = adUp;
    renewing_ = false;
    if (!match_) {
        return;
    }
    Match& m = *match_;
    if (!violation_) {
        violation_ = m.rules.check(engine.frameCount());
    }
    const std::size_t left = m.leftStack.getCards().size();
    renewing_ = left + 1 == m.leftStackCards && m.referee.getCardCanMove();
    m.leftStackCards = left;
    if (!m.over && !m.referee.isGameRunning()) {
        m.over = true;
        ++finished_;
    }
}

void Person::act() {
    if (match_) {
        match_->bot.update();
    }
    platform::Engine& engine = game_->engine();
    if (++frames_ % kLookEveryFrames != 0 || engine.sceneManager().fading()) {
        return;
    }
    if (engine.ads().showingInterstitial()) {
        const platform::Rect close = platform::Ads::closeButtonRect(engine.screen());
        tap({close.x + close.w / 2, close.y + close.h / 2});
        return;
    }
    if (game_->scene().name() == zarvo::kMainMenu) {
        if (menuOverlayUp()) {
            tapCanvasObject("CloseButton");
        } else if (finished_ == 0 && menuStacksTakeTaps()) {
            tapObject("SinglePlayerStack");
        }
        return;
    }
    if (resultShown()) {
        tapObject("MainMenuButton");
    }
}

bool Person::backAtTheMenu() const {
    return finished_ > 0 && game_->scene().name() == zarvo::kMainMenu &&
           !game_->engine().sceneManager().fading() && menuStacksTakeTaps() && !menuOverlayUp();
}

double Person::secondsInScene() const {
    return game_->engine().clock().now() - sceneStartedAt_;
}

bool Person::matchRunning() const {
    return match_ && match_->referee.isGameRunning();
}

bool Person::matchOver() const {
    return match_ && match_->over;
}

bool Person::resultShown() const {
    return match_ && match_->result.isShown();
}

bool Person::reshuffling() const {
    return matchRunning() && !match_->referee.getCardCanMove();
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

bool Person::menuOverlayUp() const {
    platform::SceneObject* close = game_->scene().find("CloseButton");
    return close && close->getComponent<platform::Button>()->interactable;
}

bool Person::menuStacksTakeTaps() const {
    platform::SceneObject* stack = game_->scene().find("SinglePlayerStack");
    return stack && stack->getComponent<platform::BoxCollider2D>()->enabled;
}

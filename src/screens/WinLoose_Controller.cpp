#include "screens/WinLoose_Controller.hpp"

#include "cards/GameNames.hpp"
#include "cards/GameSound.hpp"
#include "cards/WorldFit.hpp"
#include "engine/Canvas.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SpriteRenderer.hpp"
#include "screens/ResultLineText.hpp"
#include "system/Analytics.hpp"
#include "system/SettingsStore.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace zarvo {

namespace {

platform::RectTransform& rectOf(const platform::SceneObject* o) {
    return *o->getComponent<platform::RectTransform>();
}

constexpr float kFade = 0.5f;
// The win and loss icons, in table widths: large enough to read at a glance.
constexpr float kIconWidths = 0.2f;
// The panel's face is 344 of its picture's 400 pixels; the rest is its shadow.
constexpr float kPanelFace = 344.0f / 400.0f;
constexpr float kPanelWidths = 0.86f;
// The panel ends up opaque: no card shows through under the title or the buttons.
constexpr float kPanelAlpha = 1.0f;
// Face to face, in canvas heights: the felt between the seats' halves, and the room kept at
// either edge, the banner's at the near one.
constexpr float kSeatGap = 0.015f;
constexpr float kSeatEdge = 0.085f;
constexpr const char* kDrawTitle = "Draw";

} // namespace

void WinLoose_Controller::setBackground(platform::SceneObject* newBackground) {
    background = newBackground;
    setGreyOverlay();
    setTitlePosition();
    setIcon();
    setRestartButton();
    setMainMenuButton();
    // Where the icons lie in their side before the sides are fitted to the screen.
    // The canvas is centred on the background.
    const float k = canvas->object().localScale().y;
    const float iconMiddle = (winIcon->position().y - background->position().y) / k;
    const float iconHeight = platform::renderedSize(*winIcon).y / k;
    setPanel();
    std::vector<ResultSide> sides{{nearSide,
                                   {winText, lostText},
                                   {winIcon, lostIcon},
                                   {restartButton, mainMenuButton},
                                   false}};
    if (farSide) {
        sides.push_back({farSide,
                         {farTitle},
                         {farWinIcon, farLostIcon},
                         {farRestartButton, farMainMenuButton},
                         true});
    }
    wide.capture(std::move(sides), *panel, *canvas, iconMiddle, iconHeight);
    wide.arrange();
}

void WinLoose_Controller::setGreyOverlay() {
    stretchOver(*greyOverlay, *background);
    veilTheView(*greyOverlay, *background);
}

void WinLoose_Controller::onScreenChanged() {
    if (background) {
        setGreyOverlay();
        wide.arrange();
    }
}

void WinLoose_Controller::setTitlePosition() {
    const float cw = canvas->width();
    for (auto* title : {winText, lostText}) {
        rectOf(title).size = {0.8f * cw, 0.8f * cw / 3.2f};
    }
    const float t = rectOf(winText).height();
    for (auto* title : {winText, lostText}) {
        title->setLocalPosition({0.0f, 0.8f * t, 0.0f});
    }
}

void WinLoose_Controller::setIcon() {
    const float W = platform::renderedSize(*background).x;
    const float s = (1 / platform::renderedSize(*winIcon).x) * W * kIconWidths;
    for (auto* icon : {winIcon, lostIcon}) {
        icon->setLocalScale({s, s, 1.0f});
    }
    const float t = rectOf(winText).height();
    const float k = canvas->object().localScale().y;
    const float ch = canvas->height();
    const float i = platform::renderedSize(*winIcon).y;
    const float y = 0.6f * t * k + 0.5f * ch * k - 0.5f * i - 0.4f * t * k;
    for (auto* icon : {winIcon, lostIcon}) {
        icon->setPosition({0.5f * W, y, 0.0f});
    }
}

void WinLoose_Controller::setRestartButton() {
    const platform::RectTransform& rect = rectOf(restartButton);
    const float s = (1 / rect.width()) * canvas->width() * 0.45f;
    restartButton->setLocalScale({s, s, 1.0f});
    const float k = canvas->object().localScale().y;
    const float iconY = winIcon->position().y;
    const float i = platform::renderedSize(*winIcon).y;
    const float sy = restartButton->localScale().y;
    restartButton->setLocalPosition(
        {0.0f, (iconY - 0.5f * i) / k - 0.5f * canvas->height() - rect.height() * sy, 0.0f});
}

void WinLoose_Controller::setMainMenuButton() {
    const platform::RectTransform& rect = rectOf(mainMenuButton);
    const float s = (1 / rect.width()) * canvas->width() * 0.45f;
    mainMenuButton->setLocalScale({s, s, 1.0f});
    const float restartY = restartButton->localPosition().y;
    const float sx = mainMenuButton->localScale().x;
    mainMenuButton->setLocalPosition({0.0f, restartY - 1.5f * rect.height() * sx, 0.0f});
}

void WinLoose_Controller::setPanel() {
    const platform::Vec3 table = platform::renderedSize(*background);
    const float k = canvas->object().localScale().y;
    // The canvas fills the view, whose lower edge lies at world height 0.
    const float canvasY = 0.5f * canvas->height() * k;
    // From a little above the title's glyphs (a third of its rectangle above its centre) to a
    // little below the main-menu button, in canvas units; face to face, round both halves.
    const float t = rectOf(winText).height();
    float top = winText->localPosition().y + 0.42f * t;
    const platform::RectTransform& menu = rectOf(mainMenuButton);
    const float menuHalf = 0.5f * menu.height() * mainMenuButton->localScale().y;
    float bottom = mainMenuButton->localPosition().y - 1.6f * menuHalf;
    if (farSide) {
        const float reach = setSides(top, bottom);
        top = reach;
        bottom = -reach;
    }
    const platform::Vec3 picture = platform::renderedSize(*panel) * kPanelFace;
    const platform::Vec3 scale = panel->localScale();
    panel->setLocalScale({scale.x * kPanelWidths * table.x / picture.x,
                          scale.y * (top - bottom) * k / picture.y, 1.0f});
    panel->setPosition({background->position().x, canvasY + 0.5f * (top + bottom) * k, 0.0f});
}

float WinLoose_Controller::setSides(float top, float bottom) {
    const float ch = canvas->height();
    const float gap = kSeatGap * ch;
    // The near half fits between the gap and the banner's height above the lower edge.
    const float f = std::min(1.0f, (0.5f * ch - kSeatEdge * ch - gap) / (top - bottom));
    const float offset = -gap - f * top;
    nearSide->setLocalScale({f, f, 1.0f});
    nearSide->setLocalPosition({0.0f, offset, 0.0f});
    farSide->setLocalScale({f, f, 1.0f});
    farSide->setLocalPosition({0.0f, -offset, 0.0f});
    farSide->setLocalRotation(platform::quatFromEuler({0.0f, 0.0f, 180.0f}));
    // The far half holds the same parts at the same places, turned with it.
    rectOf(farTitle).size = rectOf(winText).size;
    farTitle->setLocalPosition(winText->localPosition());
    for (auto [near, far] : {std::pair{restartButton, farRestartButton},
                             std::pair{mainMenuButton, farMainMenuButton}}) {
        far->setLocalScale(near->localScale());
        far->setLocalPosition(near->localPosition());
    }
    // The icons are sprites of the table: moved as the near half moves, and turned through
    // the table's centre for the far seat.
    const float k = canvas->object().localScale().y;
    const platform::Vec3 middle{background->position().x, 0.5f * ch * k, 0.0f};
    for (auto [near, far] : {std::pair{winIcon, farWinIcon}, std::pair{lostIcon, farLostIcon}}) {
        const platform::Vec3 at = near->position();
        const float y = middle.y + k * (f * (at.y - middle.y) / k + offset);
        near->setLocalScale(near->localScale() * f);
        near->setPosition({at.x, y, 0.0f});
        far->setLocalScale(near->localScale());
        far->setPosition({2.0f * middle.x - at.x, 2.0f * middle.y - y, 0.0f});
        far->setLocalRotation(platform::quatFromEuler({0.0f, 0.0f, 180.0f}));
    }
    return gap + f * (top - bottom);
}

void WinLoose_Controller::faceSeats(bool nearSeatWon) {
    outcome = nearSeatWon ? Outcome::NearWon : Outcome::FarWon;
    const std::string won = winText->getComponent<platform::Text>()->text;
    const std::string lost = lostText->getComponent<platform::Text>()->text;
    winText->getComponent<platform::Text>()->text = nearSeatWon ? won : lost;
    if (farTitle) {
        farTitle->getComponent<platform::Text>()->text = nearSeatWon ? lost : won;
    }
}

void WinLoose_Controller::onSceneStart() {
    if (recorder) {
        recorder->start(scene());
    }
    for (auto* button : {restartButton, farRestartButton}) {
        if (button) {
            button->getComponent<platform::Button>()->addClickHandler(
                *this, [this] { restartButtonClicked(); });
        }
    }
    for (auto* button : {mainMenuButton, farMainMenuButton}) {
        if (button) {
            button->getComponent<platform::Button>()->addClickHandler(
                *this, [this] { mainMenuButtonClicked(); });
        }
    }
    // Back (Escape, the Android Back key) leaves for the main menu, unless the match under way
    // takes it (its pause).
    scene().setBackHandler(*this, [this] {
        if (!backDuringMatch || !backDuringMatch()) {
            leaveForMainMenu();
        }
        return true;
    });
    // Invisible during play, the buttons would catch taps meant for the cards below them (and
    // drop the banner): they take clicks from the end of the match on.
    setButtonsInteractable(false);
    if (scene().settings().getInt(keys::kNextAd) > 0) {
        return;
    }
    interstitial = std::make_unique<platform::InterstitialAd>(scene().ads(), interstitialAdUnitId);
    interstitial->loadAd(platform::AdRequest{});
}

void WinLoose_Controller::restartButtonClicked() {
    if (playAgain) {
        if (show) {
            playEffect(scene(), audio, buttonClickedAudio);
            restartButtonText->text = "Waiting…";
            setButtonsInteractable(false);
            mainMenuButton->getComponent<platform::Button>()->interactable = true;
            playAgain();
        }
        return;
    }
    // Another match of the mode just played: this very scene again.
    buttonClicked(scene().name().c_str());
}

void WinLoose_Controller::mainMenuButtonClicked() {
    if (leaving && show) {
        leaving();
    }
    buttonClicked(kMainMenu);
}

void WinLoose_Controller::buttonClicked(const char* sceneName, bool onlyOnceShown) {
    playEffect(scene(), audio, buttonClickedAudio);
    if (bannerView) {
        bannerView->destroy();
    }
    if (show || !onlyOnceShown) {
        scene().sceneManager().load(sceneName, platform::kBlack, 2.0f);
    }
}

void WinLoose_Controller::leaveForMainMenu() {
    if (leaving) {
        leaving();
    }
    // A finished match counts towards the next full-screen ad even when Back cuts its result
    // short; otherwise leaving at that moment would put every ad off for good.
    if (presenting) {
        checkInterstitial();
    }
    buttonClicked(kMainMenu, false);
}

platform::Sequence WinLoose_Controller::PlayerWon() {
    // Face to face both rows win by this road; the near seat's icon is its own result.
    return present(winText, outcome == Outcome::FarWon ? lostIcon : winIcon);
}

platform::Sequence WinLoose_Controller::Drawn() {
    outcome = Outcome::Drawn;
    for (auto* title : {winText, farTitle}) {
        if (title) {
            title->getComponent<platform::Text>()->text = kDrawTitle;
        }
    }
    return present(winText, nullptr);
}

void WinLoose_Controller::setEndReason(std::string reason) {
    endReason = std::move(reason);
}

void WinLoose_Controller::setBannerView(std::unique_ptr<platform::BannerView> newBannerView) {
    bannerView = std::move(newBannerView);
}

platform::Sequence WinLoose_Controller::PlayerLost() {
    return present(lostText, lostIcon);
}

platform::Sequence WinLoose_Controller::present(platform::SceneObject* title,
                                                platform::SceneObject* icon) {
    scene().analytics().logEvent("ended_round");
    const ResultLine line = recorder ? recorder->record(scene()) : ResultLine{};
    presenting = true;
    setButtonsInteractable(true);
    co_await platform::wait(1.0);
    wide.setShown(true);
    playEffect(scene(), audio, coinAudio);
    auto& tw = tweens();
    tw.fade(*greyOverlay->getComponent<platform::SpriteRenderer>(), 0.6f, kFade);
    tw.fade(*panel->getComponent<platform::SpriteRenderer>(), kPanelAlpha, kFade);
    tw.fade(*title->getComponent<platform::Text>(), 1.0f, kFade);
    if (icon) {
        tw.fade(*icon->getComponent<platform::SpriteRenderer>(), 1.0f, kFade);
    }
    for (auto* button : buttons()) {
        tw.fade(*button->getComponent<platform::Image>(), 1.0f, kFade);
        tw.fade(*button->child(0)->getComponent<platform::Text>(), 1.0f, kFade);
    }
    if (recorder) {
        tw.fade(makeResultLineText(nearSideRect(), *title, line), 1.0f, kFade);
    }
    if (!endReason.empty()) {
        tw.fade(makeEndReasonLine(nearSideRect(), *title), 1.0f, kFade);
    }
    if (farSide) {
        presentFarSeat(line);
    }
    co_await platform::wait(kFade);
    show = true;
    checkInterstitial();
}

void WinLoose_Controller::presentFarSeat(const ResultLine& line) {
    auto& tw = tweens();
    auto& side = *farSide->getComponent<platform::RectTransform>();
    tw.fade(*farTitle->getComponent<platform::Text>(), 1.0f, kFade);
    platform::SceneObject* icon = outcome == Outcome::NearWon  ? farLostIcon
                                  : outcome == Outcome::FarWon ? farWinIcon
                                                               : nullptr;
    if (icon) {
        tw.fade(*icon->getComponent<platform::SpriteRenderer>(), 1.0f, kFade);
    }
    if (recorder) {
        // The record is the near seat's person's; the far seat reads the time.
        tw.fade(makeResultLineText(side, *farTitle, ResultLine{line.time, line.time, false}), 1.0f,
                kFade);
    }
    if (!endReason.empty()) {
        tw.fade(makeEndReasonLine(side, *farTitle), 1.0f, kFade);
    }
}

platform::RectTransform& WinLoose_Controller::nearSideRect() const {
    return rectOf(nearSide);
}

std::vector<platform::SceneObject*> WinLoose_Controller::buttons() const {
    std::vector<platform::SceneObject*> all{restartButton, mainMenuButton};
    if (farSide) {
        all.insert(all.end(), {farRestartButton, farMainMenuButton});
    }
    return all;
}

platform::Text& WinLoose_Controller::makeEndReasonLine(platform::RectTransform& side,
                                                       const platform::SceneObject& title) {
    // Made only when needed, so that a match ending the usual way has exactly the scene it was
    // built with. The title's glyphs end about a quarter of its height below its centre and the
    // icon begins a fifth of it above the canvas centre: the line sits in that gap.
    const platform::Text& titleText = *title.getComponent<platform::Text>();
    const float t = rectOf(&title).height();
    auto& line = scene().createObject(objects::kEndReason, &side.object());
    line.addComponent<platform::RectTransform>().size = {0.9f * side.width(), 0.3f * t};
    // Lower when the line with the match's time takes the space under the title.
    line.setLocalPosition({title.localPosition().x, (recorder ? 0.29f : 0.37f) * t, 0.0f});
    auto& text = line.addComponent<platform::Text>();
    text.text = endReason;
    text.fontSize = 0.35f * titleText.fontSize;
    text.color = titleText.color;
    text.color.a = 0.0f;
    return text;
}

void WinLoose_Controller::setButtonsInteractable(bool interactable) {
    for (auto* button : buttons()) {
        button->getComponent<platform::Button>()->interactable = interactable;
    }
}

void WinLoose_Controller::checkInterstitial() {
    if (paced) {
        return; // once per finished match
    }
    paced = true;
    platform::SettingsStore& settings = scene().settings();
    const int nextAd = settings.getInt(keys::kNextAd);
    scene().log().line("CHECKING");
    scene().log().line(std::to_string(nextAd));
    if (nextAd > 0) {
        settings.setInt(keys::kNextAd, nextAd - 1);
        return;
    }
    scene().log().line("ShoW AD");
    // Without an ad (the settings changed during the match) there is nothing loaded to show.
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        settings.setInt(keys::kNextAd, scene().random().range(2, 5));
    }
}

} // namespace zarvo

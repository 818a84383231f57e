#include "scenes/MenuExtras.hpp"

#include "cards/GameNames.hpp"
#include "cards/GameSound.hpp"
#include "engine/Assets.hpp"
#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "scenes/HelpPage.hpp"
#include "scenes/StatisticsPage.hpp"
#include "screens/LevelChooser.hpp"
#include "screens/MenuButtonController.hpp"
#include "screens/MenuCorner.hpp"
#include "screens/MenuPage.hpp"
#include "screens/OptionSwitch.hpp"
#include "screens/StatisticsBoard.hpp"
#include "screens/UiKit.hpp"
#include "screens/WidePage.hpp"

namespace zarvo {

namespace {

using platform::SceneObject;
using platform::Vec2;

// Lays a row into the overlay once the overlay has laid itself out: the level row one row under
// the close button (which keeps its place under the sound icon), the deck row under that.
class LevelRowLayout : public platform::Behaviour {
public:
    SceneObject* row = nullptr;
    SceneObject* closeButton = nullptr;
    // From the close button's middle to the row's, and from the middle across.
    float below = 0.0f;
    float x = 0.0f;
    // The overlay's panel, which grows down to hold the row.
    SceneObject* panel = nullptr;

    void onSceneStart() override {
        row->setLocalPosition({x, closeButton->localPosition().y - below, 0.0f});
        const float k = row->parent()->localScale().y;
        const float rowBottom =
            row->position().y - 0.8f * row->getComponent<platform::RectTransform>()->height() * k;
        // The panel's face is 344 of its picture's 400 pixels; the rest is its shadow.
        const float face = platform::renderedSize(*panel).y * (344.0f / 400.0f);
        const float top = panel->position().y + 0.5f * face;
        const float bottom = panel->position().y - 0.5f * face;
        if (rowBottom >= bottom) {
            return;
        }
        const platform::Vec3 scale = panel->localScale();
        panel->setLocalScale({scale.x, scale.y * (top - rowBottom) / face, scale.z});
        panel->setPosition({panel->position().x, 0.5f * (top + rowBottom), 0.0f});
    }
};

void layUnderClose(SceneObject& row, MenuButtonController& overlay, float below, float x = 0.0f) {
    row.setActive(false);
    overlay.overlayRows.push_back(&row);
    auto& layout = row.addComponent<LevelRowLayout>();
    layout.row = &row;
    layout.closeButton = overlay.closeButton;
    layout.below = below;
    layout.x = x;
    layout.panel = overlay.panel;
}

// A page's button in the menu's top right corner, left of the settings button, of the gear's
// family: the gear is drawn a tenth of the width wide and sits 2 % of the height in from the
// edges; each button's picture is its tap area, a thumb's (48 dp of a 360 dp phone and a hair
// more, like the gear's), with the badge in a clear margin at the gear's size. The tap areas
// lie side by side without overlapping.
constexpr float kCornerTapWidths = 0.135f;
constexpr float kCornerStepWidths = 0.14f;

SceneObject& cornerButton(platform::Scene& scene, SceneObject& canvas, const std::string& name,
                          const std::string& picture, int placeLeftOfGear) {
    const Vec2 c = canvasSize(canvas);
    const float gear = 0.1f * c.x;
    const float gearX = 0.5f * c.x - 0.5f * gear - 0.02f * c.y;
    const float y = 0.5f * c.y - 0.5f * gear - 0.02f * c.x;
    const float x = gearX - static_cast<float>(placeLeftOfGear) * kCornerStepWidths * c.x;
    const float side = kCornerTapWidths * c.x;
    return uiPictureButton(scene, canvas, name, picture, {x, y}, {side, side});
}

MenuPage& menuPage(SceneObject& page, SceneObject& openButton, SceneObject& closeButton,
                   MenuButtonController& overlay, const platform::AudioClip& click) {
    auto& controller = page.addComponent<MenuPage>();
    controller.page = &page;
    controller.openButton = &openButton;
    controller.closeButton = &closeButton;
    controller.menuTapAreas = {&overlay.object(), overlay.singlePlayerStack,
                               overlay.multiPlayerStack};
    // Takes the titles listed at this moment; ones added to the overlay afterwards do not reach
    // this page.
    controller.covered = overlay.coveredTitles;
    controller.settingsOverlay = &overlay;
    // Only the address is kept, so the clip has to outlive the page.
    controller.clickAudio = &click;
    controller.audio = &page.addComponent<platform::AudioSource>();
    return controller;
}

// The online button: it comes with the other corner buttons at the end of the opening, and
// opens the room screen.
class OnlineButton final : public platform::Behaviour {
public:
    SceneObject* button = nullptr;
    const platform::AudioClip* click = nullptr;
    platform::AudioSource* audio = nullptr;

    void onSceneStart() override {
        button->setActive(false);
        button->getComponent<platform::Button>()->addClickHandler(*this, [this] {
            playEffect(scene(), audio, click);
            scene().sceneManager().load(kOnlineRoom, platform::kBlack, 2.0f);
        });
        startSequence(showAfterOpening());
    }

private:
    platform::Sequence showAfterOpening() {
        co_await platform::wait(MenuPage::kOpeningSeconds);
        button->setActive(true);
    }
};

// The online record's line on the statistics page, where the note stood; the note moves down
// towards the buttons.
void addOnlineStatistics(platform::Scene& scene) {
    SceneObject& page = *scene.find(objects::kStatisticsPage);
    SceneObject& two = *scene.find("StatisticsTwoPlayers");
    SceneObject& note = *scene.find("StatisticsNote");
    const float rowStep = (two.localPosition().y - note.localPosition().y) / 1.5f;
    const auto& twoText = *two.getComponent<platform::Text>();
    const Vec2 size = two.getComponent<platform::RectTransform>()->size;
    const platform::Vec3 at = note.localPosition();
    note.setLocalPosition({at.x, at.y - 1.2f * rowStep, at.z});
    auto& line = uiLabel(scene, page, "StatisticsOnline", "", {at.x, at.y}, size, twoText.fontSize,
                         kUiCream);
    // The same on the wide page: the line where the note stood, the note under it.
    auto& wide = *page.getComponent<WidePage>();
    WidePart& wideNote = *wide.partOf(note);
    const WidePart& wideTwo = *wide.partOf(two);
    wide.parts.push_back({&line.object(), wideNote.at, wideTwo.scale});
    wideNote.at.y -= 1.2f * rowStep;
    for (const auto& o : scene.objects()) {
        if (auto* board = o->getComponent<StatisticsBoard>()) {
            board->onlineLine = &line;
        }
    }
}

} // namespace

void addOnlineButton(platform::Scene& scene) {
    SceneObject& canvas = *scene.find(objects::kMenuCanvas);
    auto& overlay = *scene.find(objects::kMenuButton)->getComponent<MenuButtonController>();
    const Vec2 c = canvasSize(canvas);
    const float side = 0.1f * c.x;
    SceneObject& help = *scene.find(objects::kHelpButton);
    const Vec2 size{2.4f * side, side};
    const float helpHalf = 0.5f * help.getComponent<platform::RectTransform>()->width();
    const float x = help.localPosition().x - helpHalf - 0.2f * side - 0.5f * size.x;
    SceneObject& button =
        uiButton(scene, canvas, "OnlineButton", "Online", {x, help.localPosition().y}, size);
    button.child(0)->getComponent<platform::Text>()->fontSize = 0.5f * side;
    auto& controller = button.addComponent<OnlineButton>();
    controller.button = &button;
    controller.click = &scene.assets().clip("sounds/click.wav");
    controller.audio = &button.addComponent<platform::AudioSource>();
    overlay.coveredTitles.push_back(&button);
    canvas.getComponent<MenuCornerButtons>()->buttons.push_back(&button);
    for (const auto& o : scene.objects()) {
        if (auto* page = o->getComponent<MenuPage>()) {
            page->covered.push_back(&button);
        }
    }
    addOnlineStatistics(scene);
}

// The rows under the close button, in shares of the canvas width: the heading "Computer" and the
// level row with its arrows, then the options two to a row (one left over takes a row of its
// own), each button a thumb's height (48 dp of a 360 dp phone and a hair more) and all of them
// within the screen at 9:16, where three such rows one under another would not fit.
constexpr float kArrowWidths = 0.135f;
constexpr float kLevelRowHeights = 1.1f; // the level row's strip, in arrows
constexpr float kCloseHalfWidths = 0.06f;
constexpr float kHeadingWidths = 0.075f;
constexpr float kLevelBelowCloseWidths =
    kCloseHalfWidths + kHeadingWidths + 0.5f * kLevelRowHeights * kArrowWidths;
constexpr float kOptionWidths = 0.145f;
constexpr float kOptionButtonWidths = 0.135f;
constexpr float kOptionsGapWidths = 0.01f;
constexpr float kOptionFont = 0.04f;
// The options' strip, the half of it one of two options takes, and their buttons' widths.
constexpr float kOptionsRowWidths = 0.78f;
constexpr float kPairedButtonWidths = 0.37f;
constexpr float kAloneButtonWidths = 0.6f;

void addLevelRow(platform::Scene& scene, SceneObject& canvas, MenuButtonController& overlay,
                 const platform::AudioClip& click) {
    const Vec2 c = canvasSize(canvas);
    const float arrow = kArrowWidths * c.x;
    // On a panel of its own inside the overlay's, under its heading: the computer's speed.
    SceneObject& row = uiPanel(scene, canvas, objects::kLevelRow, {0.0f, 0.0f},
                               {0.78f * c.x, kLevelRowHeights * arrow});
    uiLabel(scene, row, objects::kLevelHeading, "Computer", {0.0f, 0.8f * arrow},
            {0.6f * c.x, 0.45f * arrow}, 0.36f * arrow, kUiGold);
    auto& chooser = row.addComponent<LevelChooser>();
    chooser.lowerButton =
        &uiButton(scene, row, objects::kLevelLower, "‹", {-0.29f * c.x, 0.0f}, {arrow, arrow});
    chooser.higherButton =
        &uiButton(scene, row, objects::kLevelHigher, "›", {0.29f * c.x, 0.0f}, {arrow, arrow});
    chooser.nameText = &uiLabel(scene, row, objects::kLevelName, "", {0.0f, 0.12f * arrow},
                                {0.45f * c.x, 0.6f * arrow}, 0.45f * arrow, kUiCream);
    chooser.pipsText = &uiLabel(scene, row, "LevelPips", "", {0.0f, -0.33f * arrow},
                                {0.45f * c.x, 0.3f * arrow}, 0.26f * arrow, kUiGold);
    chooser.clickAudio = &click;
    chooser.audio = &row.addComponent<platform::AudioSource>();
    layUnderClose(row, overlay, kLevelBelowCloseWidths * c.x);
}

void addOptionRow(platform::Scene& scene, SceneObject& canvas, MenuButtonController& overlay,
                  const platform::AudioClip& click, const OptionRow& option) {
    const Vec2 c = canvasSize(canvas);
    const float height = kOptionWidths * c.x;
    const bool alone = option.index == option.count - 1 && option.count % 2 == 1;
    const float rowWidth = (alone ? 1.0f : 0.5f) * kOptionsRowWidths * c.x;
    const float x = alone ? 0.0f : (option.index % 2 == 0 ? -0.5f : 0.5f) * rowWidth;
    SceneObject& row = uiPanel(scene, canvas, option.object, {0.0f, 0.0f}, {rowWidth, height});
    auto& toggle = row.addComponent<OptionSwitch>();
    toggle.button = &uiButton(
        scene, row, std::string(option.object) + "Button", "", {0.0f, 0.0f},
        {(alone ? kAloneButtonWidths : kPairedButtonWidths) * c.x, kOptionButtonWidths * c.x});
    toggle.caption = toggle.button->child(0)->getComponent<platform::Text>();
    toggle.caption->fontSize = kOptionFont * c.x;
    toggle.key = option.key;
    toggle.name = option.name;
    toggle.clickAudio = &click;
    toggle.audio = &row.addComponent<platform::AudioSource>();
    const float levelRowBottom =
        kLevelBelowCloseWidths * c.x + 0.5f * kLevelRowHeights * kArrowWidths * c.x;
    layUnderClose(row, overlay,
                  levelRowBottom + kOptionsGapWidths * c.x +
                      (static_cast<float>(option.index / 2) + 0.5f) * height,
                  x);
}

void addMenuPages(platform::Scene& scene, SceneObject& canvas, MenuButtonController& overlay,
                  const platform::AudioClip& click) {
    SceneObject& statsButton =
        cornerButton(scene, canvas, objects::kStatisticsButton, "images/statistics.png", 1);
    SceneObject& helpButton =
        cornerButton(scene, canvas, objects::kHelpButton, "images/help.png", 2);
    overlay.coveredTitles.push_back(&statsButton);
    overlay.coveredTitles.push_back(&helpButton);
    auto& corner = canvas.addComponent<MenuCornerButtons>();
    corner.background = scene.find(objects::kBackground);
    corner.camera = &scene.mainCamera()->object();
    corner.canvas = &canvas;
    corner.buttons = {&statsButton, &helpButton};

    StatisticsPage stats = buildStatisticsPage(scene, canvas);
    MenuPage& statsPage = menuPage(*stats.page, statsButton, *stats.closeButton, overlay, click);
    HelpPage help = buildHelpPage(scene, canvas);
    MenuPage& helpPage = menuPage(*help.page, helpButton, *help.closeButton, overlay, click);
    for (MenuPage* page : {&statsPage, &helpPage}) {
        page->covered.push_back(&statsButton);
        page->covered.push_back(&helpButton);
    }
    auto* board = stats.board;
    statsPage.refresh = [board] { board->refresh(); };
    statsPage.closed = [board] { board->cancelReset(); };
}

} // namespace zarvo

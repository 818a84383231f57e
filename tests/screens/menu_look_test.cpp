// How the menu's buttons and pages measure up on a phone: thumb-sized tap areas, one family of
// corner buttons, legible text on opaque panels, everything on screen from 9:16 to 9:21.
#include "MenuFixture.hpp"
#include "WorldBounds.hpp"
#include "cards/GameNames.hpp"

#include <string>
#include <utility>
#include <vector>

namespace {

using platform::Bounds;
using platform::Vec3;

// A thumb: 48 dp of a phone 360 dp wide, as a share of the width.
constexpr float kThumbWidths = 48.0f / 360.0f;
// The smallest text: 12 px on a phone 540 px wide.
constexpr float kSmallestTextWidths = 12.0f / 540.0f;

bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool inside(const Bounds& inner, const Bounds& outer) {
    return outer.min.x <= inner.min.x && inner.max.x <= outer.max.x && outer.min.y <= inner.min.y &&
           inner.max.y <= outer.max.y;
}

class MenuLookTest : public MenuTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    static platform::headless::HeadlessOptions sized() {
        platform::headless::HeadlessOptions options = phone();
        options.screen = {GetParam().first, GetParam().second};
        return options;
    }
    MenuLookTest() : MenuTest(sized()) {}

    Vec3 table() { return renderer(zarvo::objects::kBackground).bounds().size(); }
    Bounds screen() { return {Vec3{0.0f}, table()}; }

    // The gear's tap area in the world.
    Bounds gearArea() {
        const platform::SceneObject& gear = object(zarvo::objects::kMenuButton);
        const auto& area = *gear.getComponent<platform::BoxCollider2D>();
        const platform::Vec2 half = area.effectiveSize() * platform::Vec2{gear.localScale()} * 0.5f;
        const Vec3 at = gear.position() + Vec3{area.offset * platform::Vec2{gear.localScale()}, 0};
        return {at - Vec3{half, 0.0f}, at + Vec3{half, 0.0f}};
    }

    void click(const std::string& name) {
        const Vec3 p = object(name).position();
        game.tapWorld({p.x, p.y});
    }

    // Every text under `root` at least the smallest size, and inside `frame`.
    void expectLegibleWithin(const platform::SceneObject& root, const Bounds& frame) {
        for (const platform::SceneObject* o : root.children()) {
            if (const auto* t = o->getComponent<platform::Text>(); t && !t->text.empty()) {
                EXPECT_GE(t->fontSize * o->lossyScale().y, kSmallestTextWidths * table().x)
                    << o->name() << " \"" << t->text << "\"";
                EXPECT_TRUE(inside(rectBounds(*o), frame)) << o->name();
            }
            expectLegibleWithin(*o, frame);
        }
    }
};

TEST_P(MenuLookTest, TheCornerButtonsAreOneFamilyOfThumbSizedTapAreasSideBySide) {
    openMenu();
    finishOpening();
    const float w = table().x;
    const std::vector<std::pair<std::string, Bounds>> areas{
        {"help", rectBounds(object(zarvo::objects::kHelpButton))},
        {"statistics", rectBounds(object(zarvo::objects::kStatisticsButton))},
        {"gear", gearArea()}};
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const auto& [name, b] = areas[i];
        EXPECT_GE(b.size().x, kThumbWidths * w) << name;
        EXPECT_GE(b.size().y, kThumbWidths * w) << name;
        EXPECT_TRUE(inside(b, screen())) << name;
        EXPECT_NEAR(0.5f * (b.min.y + b.max.y),
                    0.5f * (areas[2].second.min.y + areas[2].second.max.y), 1e-3f)
            << name << " in the gear's line";
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            EXPECT_FALSE(overlap(b, areas[j].second)) << name << " and " << areas[j].first;
        }
    }
    // The badges are pictures of the gear's family, not captions on another kind of button.
    for (const char* button : {zarvo::objects::kHelpButton, zarvo::objects::kStatisticsButton}) {
        EXPECT_TRUE(object(button).children().empty()) << button;
    }
}

TEST_P(MenuLookTest, TheSettingsRowsTakeAThumbAndTheirPanelFitsTheScreen) {
    openMenu();
    finishOpening();
    click(zarvo::objects::kMenuButton);
    game.run(0.6);
    const Bounds panel = renderer(zarvo::objects::kSettingsPanel).bounds();
    // The panel's face, without the shadow round it (28 of its picture's 400 pixels a side).
    const Vec3 shade = panel.size() * (28.0f / 400.0f);
    const Bounds face{panel.min + shade, panel.max - shade};
    EXPECT_TRUE(inside(face, screen()));
    for (const char* row : {zarvo::objects::kLevelRow, zarvo::objects::kCarefulPlayRow,
                            zarvo::objects::kLeftHandedRow, zarvo::objects::kDeckRow}) {
        EXPECT_TRUE(inside(rectBounds(object(row)), face)) << row;
    }
    EXPECT_TRUE(inside(rectBounds(object(zarvo::objects::kLevelHeading)), face));
    // Each button a thumb's, 48 dp of a phone 360 dp wide, none on another.
    std::vector<std::pair<std::string, Bounds>> buttons;
    for (const char* row : {zarvo::objects::kCarefulPlayRow, zarvo::objects::kLeftHandedRow,
                            zarvo::objects::kDeckRow}) {
        buttons.emplace_back(row, rectBounds(object(std::string(row) + "Button")));
    }
    for (const char* arrow : {zarvo::objects::kLevelLower, zarvo::objects::kLevelHigher}) {
        buttons.emplace_back(arrow, rectBounds(object(arrow)));
    }
    // The close button's tap area reaches further down than its picture.
    const platform::SceneObject& close = object(zarvo::objects::kCloseButton);
    Bounds closeArea = rectBounds(close);
    closeArea.min.y -= close.getComponent<platform::Button>()->reachBelow * close.lossyScale().y;
    buttons.emplace_back("close", closeArea);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& [name, b] = buttons[i];
        EXPECT_GE(b.size().y, kThumbWidths * table().x) << name;
        EXPECT_TRUE(inside(b, face)) << name;
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            EXPECT_FALSE(overlap(b, buttons[j].second)) << name << " and " << buttons[j].first;
        }
    }
}

// The pages lie on an opaque panel over the menu, all their words on it and legible.
TEST_P(MenuLookTest, ThePagesLieOnAnOpaquePanelWithLegibleWords) {
    const std::pair<const char*, const char*> pages[] = {
        {zarvo::objects::kStatisticsButton, "StatisticsPanel"},
        {zarvo::objects::kHelpButton, "HelpPanel"}};
    openMenu();
    finishOpening();
    for (const auto& [button, panelName] : pages) {
        click(button);
        const platform::SceneObject& panel = object(panelName);
        ASSERT_TRUE(panel.activeInHierarchy()) << panelName;
        EXPECT_FLOAT_EQ(panel.getComponent<platform::Image>()->color.a, 1.0f);
        const Bounds b = rectBounds(panel);
        const Vec3 shade = b.size() * (28.0f / 400.0f);
        const Bounds face{b.min + shade, b.max - shade};
        EXPECT_TRUE(inside(face, screen())) << panelName;
        expectLegibleWithin(*panel.parent(), face);
        game.engine().pushBack();
        game.step();
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, MenuLookTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920},
                                           std::pair{1080, 2340}, std::pair{540, 1260}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

} // namespace

#include "scenes/HelpPage.hpp"

#include "cards/GameNames.hpp"
#include "engine/Assets.hpp"
#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "screens/HowToPlay.hpp"
#include "screens/UiKit.hpp"
#include "screens/WidePage.hpp"

#include <string_view>
#include <vector>

namespace zarvo {

namespace {

// In shares of the canvas width: the panel's face; each line a row of a column of pictures
// (a card, or two overlapping by almost half) and its words, from the column's edge.
constexpr float kPanelWidths = 0.94f;
constexpr float kFont = 0.0295f;
constexpr float kCardWidths = 0.075f;
constexpr float kCardOverlap = 0.55f; // the second card's step, in card widths
constexpr float kPictureColumnWidths = 0.15f;
constexpr float kTextWidths = 0.69f;
constexpr float kPadding = 0.05f;
// On a wide screen the lines stand in two columns side by side, this far apart.
constexpr float kWideColumnGap = 0.08f;

bool isCard(std::string_view picture) {
    return picture.starts_with("images/cards/");
}

} // namespace

HelpPage buildHelpPage(platform::Scene& scene, platform::SceneObject& canvas) {
    const platform::Vec2 c = canvasSize(canvas);
    platform::SceneObject& page = uiPanel(scene, canvas, objects::kHelpPage, {0.0f, 0.0f}, c);
    page.getComponent<platform::Image>()->color = kUiVeil;
    const float font = kFont * c.x;
    const float cardWidth = kCardWidths * c.x;
    const float cardHeight = 1.4f * cardWidth;
    const float lineStep = 1.25f * cardHeight;
    const float headingHeight = 3.0f * font;
    const platform::Vec2 buttonSize{0.45f * c.x, 0.12f * c.x};
    const float padding = kPadding * c.x;
    const auto lines = static_cast<float>(kHowToPlay.size());
    // The heading, the lines, then the button a line and a half under the last.
    const float height =
        headingHeight + 0.4f * lineStep + lines * lineStep + 0.8f * lineStep + buttonSize.y;
    platform::SceneObject& panel = uiFramedPanel(scene, page, "HelpPanel", {0.0f, 0.0f},
                                                 {kPanelWidths * c.x, height + 2.0f * padding});
    auto& wide = page.addComponent<WidePage>();
    wide.page = &page;
    wide.canvas = &canvas;
    wide.panel = &panel;
    wide.padding = padding;
    const std::size_t perColumn = (kHowToPlay.size() + 1) / 2;
    const float columnStep = kPictureColumnWidths * c.x + kTextWidths * c.x + kWideColumnGap * c.x;
    const float wideMiddle = 0.5f * columnStep;

    const float top = 0.5f * height;
    const float inner = 0.5f * kPanelWidths * c.x - padding;
    // The pictures' column at the panel's left, the words in the rest.
    const float pictureX = -inner + 0.5f * kPictureColumnWidths * c.x;
    const float textX = -inner + kPictureColumnWidths * c.x + 0.5f * kTextWidths * c.x;
    float y = top - 0.5f * headingHeight;
    platform::Text& heading = uiLabel(scene, page, "HelpHeading", "How to play", {0.0f, y},
                                      {0.9f * c.x, headingHeight}, 2.15f * font, kUiGold);
    wide.parts.push_back({&heading.object(), {wideMiddle, y}, 1.0f});
    // Each line's middle half a step into its own band.
    y -= 0.5f * headingHeight + 0.4f * lineStep - 0.5f * lineStep;
    std::vector<float> lineY;
    for (std::size_t line = 0; line < kHowToPlay.size(); ++line) {
        const RuleLine& rule = kHowToPlay[line];
        y -= lineStep;
        lineY.push_back(y);
        // Where this line stands on a wide page: the first half in the left column.
        const platform::Vec2 wideShift{static_cast<float>(line / perColumn) * columnStep,
                                       lineY[line % perColumn] - y};
        const int count = rule.pictures[1] ? 2 : 1;
        // The group of pictures centred in its column.
        const float groupWidth = isCard(rule.pictures[0])
                                     ? cardWidth * (1.0f + kCardOverlap * float(count - 1))
                                     : cardHeight;
        for (int i = 0; i < count; ++i) {
            const char* picture = rule.pictures[static_cast<std::size_t>(i)];
            const platform::Vec2 size = isCard(picture) ? platform::Vec2{cardWidth, cardHeight}
                                                        : platform::Vec2{cardHeight, cardHeight};
            auto& o = scene.createObject("HelpCard", &page);
            o.addComponent<platform::RectTransform>().size = size;
            const float x = pictureX - 0.5f * groupWidth + 0.5f * size.x +
                            static_cast<float>(i) * kCardOverlap * cardWidth;
            o.setLocalPosition({x, y, 0.0f});
            o.addComponent<platform::Image>().sprite = &scene.assets().sprite(picture);
            wide.parts.push_back({&o, platform::Vec2{x, y} + wideShift, 1.0f});
        }
        platform::Text& words = uiLabel(scene, page, "HelpLine", rule.text, {textX, y},
                                        {kTextWidths * c.x, lineStep}, font, kUiCream);
        words.alignLeft = true;
        wide.parts.push_back({&words.object(), platform::Vec2{textX, y} + wideShift, 1.0f});
    }
    const float backY = y - 0.5f * lineStep - 0.8f * lineStep - 0.5f * buttonSize.y;
    platform::SceneObject& back =
        uiButton(scene, page, objects::kHelpBack, "Back", {0.0f, backY}, buttonSize);
    // Under the wide page's columns, as far under their last lines.
    wide.parts.push_back({&back, {wideMiddle, backY + lineY[perColumn - 1] - lineY.back()}, 1.0f});
    return {&page, &back};
}

} // namespace zarvo

#include "scenes/HelpPage.hpp"

#include "cards/GameNames.hpp"
#include "engine/Assets.hpp"
#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "screens/HowToPlay.hpp"
#include "screens/UiKit.hpp"

#include <string>

namespace zarvo {

namespace {

// Our card pictures: a value's clubs face, or the back.
std::string cardPicture(int value) {
    if (value == 0) {
        return "images/cards/back.png";
    }
    // Two digits, built in place: prepending a short literal to a temporary string makes GCC
    // see an overlapping copy in the inlined insert (-Wrestrict) where there is none.
    std::string name = "images/cards/card_";
    if (value < 10) {
        name += '0';
    }
    name += std::to_string(value);
    name += "_c.png";
    return name;
}

} // namespace

HelpPage buildHelpPage(platform::Scene& scene, platform::SceneObject& canvas) {
    const platform::Vec2 c = canvasSize(canvas);
    platform::SceneObject& page = uiPanel(scene, canvas, objects::kHelpPage, {0.0f, 0.0f}, c);
    const float font = 0.032f * c.x;
    const float cardWidth = 0.075f * c.x;
    const float cardHeight = 1.4f * cardWidth;
    const float lineStep = 1.25f * cardHeight;
    float y = 0.3f * c.y;
    uiLabel(scene, page, "HelpHeading", "How to play", {0.0f, y}, {0.9f * c.x, 3.0f * font},
            2.0f * font, kUiGold);
    y -= 0.8f * lineStep;
    for (const RuleLine& rule : kHowToPlay) {
        y -= lineStep;
        for (std::size_t i = 0; i < rule.cards.size(); ++i) {
            if (rule.cards[i] < 0) {
                continue;
            }
            auto& picture = scene.createObject("HelpCard", &page);
            picture.addComponent<platform::RectTransform>().size = {cardWidth, cardHeight};
            picture.setLocalPosition(
                {-0.43f * c.x + static_cast<float>(i) * 0.55f * cardWidth, y, 0.0f});
            picture.addComponent<platform::Image>().sprite =
                &scene.assets().sprite(cardPicture(rule.cards[i]));
        }
        uiLabel(scene, page, "HelpLine", rule.text, {0.07f * c.x, y}, {0.74f * c.x, lineStep}, font,
                kUiCream);
    }
    const platform::Vec2 buttonSize{0.45f * c.x, 0.12f * c.x};
    platform::SceneObject& back =
        uiButton(scene, page, objects::kHelpBack, "Back", {0.0f, y - 1.3f * lineStep}, buttonSize);
    return {&page, &back};
}

} // namespace zarvo

#include "screens/ResultLineText.hpp"

#include "cards/GameNames.hpp"
#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "screens/UiKit.hpp"

namespace zarvo {

platform::Text& makeResultLineText(platform::RectTransform& canvas,
                                   const platform::SceneObject& title, const ResultLine& line) {
    // The title's glyphs end about a quarter of its height below its centre: the line hangs
    // just beneath them, above the line that says why a match ended early. A long line (a
    // record's news) is narrowed to stay on the result's panel.
    const auto& titleRect = *title.getComponent<platform::RectTransform>();
    const auto& titleText = *title.getComponent<platform::Text>();
    const float t = titleRect.height();
    platform::Color colour = line.badge ? kUiGold : titleText.color;
    colour.a = 0.0f;
    return uiLabel(canvas.object().scene(), canvas.object(), objects::kResultLine, line.text,
                   {title.localPosition().x, title.localPosition().y - 0.33f * t},
                   {0.8f * canvas.width(), 0.2f * t}, 0.27f * titleText.fontSize, colour);
}

} // namespace zarvo

#include "screens/FirstMatchHints.hpp"

#include "cards/GameNames.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "screens/UiKit.hpp"
#include "system/SettingsStore.hpp"

#include <vector>

namespace zarvo {

namespace {

// A text does not wrap: a long hint breaks at its dash into two lines.
std::vector<std::string> hintLines(const std::string& text) {
    const std::string dash = " — ";
    const auto at = text.find(dash);
    if (at == std::string::npos) {
        return {text};
    }
    return {text.substr(0, at), text.substr(at + 1)};
}

// How often the table is looked at for the first time the person has to draw.
constexpr double kLookEvery = 0.25;

} // namespace

void FirstMatchHints::onSceneStart() {
    if (scene().settings().getInt(keys::kFirstMatchHints) != 0) {
        return;
    }
    scene().setPressWatcher(*this, [this] {
        // Given once per install: the first tap has seen the rule, whatever comes after.
        if (hint && scene().settings().getInt(keys::kFirstMatchHints) == 0) {
            scene().settings().setInt(keys::kFirstMatchHints, 1);
        }
        hide();
    });
    show(kRuleHint);
    watching = startSequence(waitForFirstDraw());
}

platform::Sequence FirstMatchHints::waitForFirstDraw() {
    while (matchRunning()) {
        if (personMustDraw()) {
            show(kDrawHint);
            co_return;
        }
        co_await platform::wait(kLookEvery);
    }
}

void FirstMatchHints::show(const std::string& text) {
    hide();
    const platform::Vec2 c = canvasSize(*canvas);
    const std::vector<std::string> lines = hintLines(text);
    const float font = 0.042f * c.x;
    const float lineHeight = 1.35f * font;
    const platform::Vec2 size{0.94f * c.x, lineHeight * static_cast<float>(lines.size()) + font};
    // Between the centre piles and the person's row, on every screen from 9:16 to 9:21.
    platform::SceneObject& panel =
        uiPanel(scene(), *canvas, objects::kHint, {0.0f, -0.08f * c.y}, size);
    float y = 0.5f * lineHeight * static_cast<float>(lines.size() - 1);
    for (const std::string& line : lines) {
        uiLabel(scene(), panel, "HintLine", line, {0.0f, y}, {size.x, lineHeight}, font, kUiCream);
        y -= lineHeight;
    }
    hint = &panel;
}

void FirstMatchHints::hide() {
    if (hint) {
        scene().destroy(*hint);
        hint = nullptr;
    }
}

} // namespace zarvo

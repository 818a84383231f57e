#include "screens/FirstMatchHints.hpp"

#include "cards/GameNames.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "screens/UiKit.hpp"
#include "system/SettingsStore.hpp"

#include <algorithm>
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
// A glyph's width in font sizes, a little generous.
constexpr float kGlyphWidth = 0.56f;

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
        hidden = true;
        hide();
    });
    watching = startSequence(waitForFirstDraw());
}

platform::Sequence FirstMatchHints::waitForFirstDraw() {
    // The table is dealt by the end of the first frame: its room is known from the next.
    co_await platform::wait(0.0);
    room_ = room();
    if (!hidden) {
        show(kRuleHint);
    }
    while (matchRunning()) {
        if (personMustDraw()) {
            show(kDrawHint);
            co_return;
        }
        co_await platform::wait(kLookEvery);
    }
}

void FirstMatchHints::onScreenChanged() {
    if (hint) {
        room_ = room();
        show(std::string(hintText));
    }
}

void FirstMatchHints::show(const std::string& text) {
    hide();
    hintText = text;
    const std::vector<std::string> lines = hintLines(text);
    // As large as the room allows: the longest line across its width (a glyph is a little
    // over half the font size wide), the lines with their spacing within its height.
    std::size_t longest = 0;
    for (const std::string& line : lines) {
        longest = std::max(longest, line.size());
    }
    const auto count = static_cast<float>(lines.size());
    const float font = std::min(0.92f * room_.size.x / (kGlyphWidth * static_cast<float>(longest)),
                                room_.size.y / (1.35f * count + 1.0f));
    const float lineHeight = 1.35f * font;
    const platform::Vec2 size{room_.size.x, lineHeight * count + font};
    platform::SceneObject& panel = uiPanel(scene(), *canvas, objects::kHint, room_.centre, size);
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

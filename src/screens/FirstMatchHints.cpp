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

// How often the table is looked at for the first time the person has to draw.
constexpr double kLookEvery = 0.25;
// A glyph's width in font sizes, a little generous.
constexpr float kGlyphWidth = 0.56f;
// A hint takes at most this many lines.
constexpr std::size_t kMostLines = 4;

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) {
            out.push_back(text.substr(at, end - at));
        }
        at = end + 1;
    }
    return out;
}

// A line's length as a person sees it: the dash is one character, not three bytes.
std::size_t characters(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
}

// The words filled into lines of at most `width` characters (a longer word has a line of its
// own); a dash stays at the end of the line before it.
std::vector<std::string> fill(const std::vector<std::string>& all, std::size_t width) {
    std::vector<std::string> lines;
    for (const std::string& word : all) {
        if (!lines.empty() && characters(lines.back()) + 1 + characters(word) <= width) {
            lines.back() += " " + word;
        } else {
            lines.push_back(word);
        }
    }
    return lines;
}

std::size_t longestLine(const std::vector<std::string>& lines) {
    std::size_t longest = 0;
    for (const std::string& line : lines) {
        longest = std::max(longest, characters(line));
    }
    return longest;
}

} // namespace

FirstMatchHints::Layout FirstMatchHints::layOut(const std::string& text, platform::Vec2 room) {
    // The hint as large as the room allows: of one to four lines, the filling whose font is
    // largest, the longest line across the room's width (a glyph a little over half the font
    // size wide) and the lines with their spacing within its height.
    const std::vector<std::string> all = words(text);
    Layout best;
    for (std::size_t width = 1; width <= text.size(); ++width) {
        std::vector<std::string> lines = fill(all, width);
        if (lines.size() > kMostLines) {
            continue;
        }
        const auto count = static_cast<float>(lines.size());
        const float font =
            std::min(0.92f * room.x / (kGlyphWidth * static_cast<float>(longestLine(lines))),
                     room.y / (1.35f * count + 1.0f));
        if (font > best.font) {
            best = {std::move(lines), font};
        }
    }
    return best;
}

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

void FirstMatchHints::show(const std::string& text) {
    hide();
    const Layout layout = layOut(text, room_.size);
    const float font = layout.font;
    const auto count = static_cast<float>(layout.lines.size());
    const float lineHeight = 1.35f * font;
    const platform::Vec2 size{room_.size.x, lineHeight * count + font};
    platform::SceneObject& panel = uiPanel(scene(), *canvas, objects::kHint, room_.centre, size);
    float y = 0.5f * lineHeight * (count - 1.0f);
    for (const std::string& line : layout.lines) {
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

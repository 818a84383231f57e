#include "scenes/StatisticsPage.hpp"

#include "cards/GameNames.hpp"
#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "screens/StatisticsBoard.hpp"
#include "screens/UiKit.hpp"
#include "screens/WidePage.hpp"

#include <array>
#include <string>

namespace zarvo {

namespace {

// The columns' shares of the table's width, the level's name first, each as wide as its
// heading needs at the headings' size; the best streak and the fastest win stand out in gold.
constexpr std::array<float, 8> kColumnWidths{0.17f, 0.125f, 0.10f,  0.10f,
                                             0.13f, 0.10f,  0.145f, 0.13f};
// Read by the same column number as the arrays around it, so all three must keep one order. Column
// 0, the level's name, has no head.
constexpr std::array<const char*, 8> kHeads{"",       "Played", "Won",     "Lost",
                                            "Streak", "Best",   "Fastest", "Cards"};
constexpr std::array<bool, 8> kStandsOut{false, false, false, false, false, true, true, false};

// In shares of the canvas width: the panel's face, the table inside it, the texts' sizes.
constexpr float kPanelWidths = 0.94f;
constexpr float kTableWidths = 0.9f;
constexpr float kFont = 0.032f;
constexpr float kHeadFont = 0.027f;
constexpr float kLineFont = 0.029f;
constexpr float kPadding = 0.05f;
// On a wide screen: the table wider, its smaller words as large as the figures, and the buttons
// a thumb's height in a column beside it.
constexpr float kWideTable = 1.222f;
constexpr float kWideWords = kFont / kHeadFont;
constexpr float kWideLine = kFont / kLineFont;
constexpr float kWideButtons = 1.25f;
constexpr float kWideButtonGap = 0.08f;

// The middle of each column, from the table's left edge.
std::array<float, 8> columnCentres(float width) {
    std::array<float, 8> centres{};
    float left = -0.5f * width;
    for (std::size_t col = 0; col < centres.size(); ++col) {
        centres[col] = left + 0.5f * kColumnWidths[col] * width;
        left += kColumnWidths[col] * width;
    }
    return centres;
}

} // namespace

StatisticsPage buildStatisticsPage(platform::Scene& scene, platform::SceneObject& canvas) {
    const platform::Vec2 c = canvasSize(canvas);
    const float w = kTableWidths * c.x;
    platform::SceneObject& page = uiPanel(scene, canvas, objects::kStatisticsPage, {0.0f, 0.0f}, c);
    page.getComponent<platform::Image>()->color = kUiVeil;
    const float font = kFont * c.x;
    const float rowStep = 2.1f * font;
    const float headingHeight = 3.0f * font;
    const platform::Vec2 buttonSize{0.4f * c.x, 0.1067f * c.x};
    const float padding = kPadding * c.x;
    // From the heading's top to the buttons' foot; the note has room above the buttons to make
    // way for the online record's line.
    // The headings and five levels a row each, the two-player line and the note a row and a
    // half apart, the buttons two and a half under the note.
    const float height = headingHeight + 11.5f * rowStep + 0.5f * buttonSize.y;
    const float top = 0.5f * height;
    // The framed panel first, so that everything else lies on it.
    platform::SceneObject& panel = uiFramedPanel(scene, page, "StatisticsPanel", {0.0f, 0.0f},
                                                 {kPanelWidths * c.x, height + 2.0f * padding});
    auto& board = page.addComponent<StatisticsBoard>();
    auto& wide = page.addComponent<WidePage>();
    wide.page = &page;
    wide.canvas = &canvas;
    wide.panel = &panel;
    wide.padding = padding;
    // A part of the table, wider on a wide screen.
    const auto inTable = [&wide](platform::Text& t, float scale) {
        platform::SceneObject& o = t.object();
        const platform::Vec3 at = o.localPosition();
        wide.parts.push_back({&o, {kWideTable * at.x, at.y}, scale});
    };

    float y = top - 0.5f * headingHeight;
    board.heading = &uiLabel(scene, page, "StatisticsHeading", "Statistics", {0.0f, y},
                             {w, headingHeight}, 2.2f * font, kUiGold);
    inTable(*board.heading, 1.0f);
    const std::array<float, 8> columnX = columnCentres(w);
    y -= 0.5f * headingHeight + rowStep;
    for (std::size_t col = 1; col < kHeads.size(); ++col) {
        inTable(uiLabel(scene, page, "StatisticsHead", kHeads[col], {columnX[col], y},
                        {kColumnWidths[col] * w, rowStep}, kHeadFont * c.x, kUiMuted),
                kWideWords);
    }
    std::array<float, kOpponentLevels.size()> levelY{};
    for (std::size_t level = 0; level < kOpponentLevels.size(); ++level) {
        y -= rowStep;
        levelY[level] = y;
        inTable(uiLabel(scene, page, "StatisticsLevel", std::string(kOpponentLevels[level].name),
                        {columnX[0], y}, {kColumnWidths[0] * w, rowStep}, font, kUiCream),
                1.0f);
        for (std::size_t col = 1; col < kHeads.size(); ++col) {
            board.levelRows[level][col - 1] = &uiLabel(
                scene, page, "StatisticsFigure", "0", {columnX[col], y},
                {kColumnWidths[col] * w, rowStep}, font, kStandsOut[col] ? kUiGold : kUiCream);
            inTable(*board.levelRows[level][col - 1], 1.0f);
        }
    }
    y -= 1.5f * rowStep;
    board.twoPlayerLine = &uiLabel(scene, page, "StatisticsTwoPlayers", "", {0.0f, y}, {w, rowStep},
                                   kLineFont * c.x, kUiCream);
    inTable(*board.twoPlayerLine, kWideLine);
    y -= 1.5f * rowStep;
    inTable(uiLabel(scene, page, "StatisticsNote", "Matches left before their end are not counted.",
                    {0.0f, y}, {w, rowStep}, kHeadFont * c.x, kUiCream),
            kWideWords);

    y -= 2.5f * rowStep;
    platform::SceneObject& reset =
        uiButton(scene, page, objects::kStatisticsReset, "Reset", {-0.22f * c.x, y}, buttonSize);
    platform::SceneObject& close =
        uiButton(scene, page, objects::kStatisticsClose, "Close", {0.22f * c.x, y}, buttonSize);
    board.resetButton = &reset;
    board.resetCaption = reset.child(0)->getComponent<platform::Text>();
    // Beside the table on a wide screen, one over the other round its middle.
    const float buttonX =
        0.5f * kWideTable * w + kWideButtonGap * c.x + 0.5f * kWideButtons * buttonSize.x;
    const float buttonStep = 0.5f * (levelY[1] - levelY[3]) + 0.03f * c.x;
    const float middle = levelY[2];
    wide.parts.push_back({&reset, {buttonX, middle + buttonStep}, kWideButtons});
    wide.parts.push_back({&close, {buttonX, middle - buttonStep}, kWideButtons});
    return {&page, &close, &board};
}

} // namespace zarvo

#include "scenes/StatisticsPage.hpp"

#include "cards/GameNames.hpp"
#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "screens/StatisticsBoard.hpp"
#include "screens/UiKit.hpp"

#include <array>
#include <string>

namespace zarvo {

namespace {

// Column centres as fractions of the page width, the level's name first; the best streak and
// the fastest win stand out in gold.
constexpr std::array<float, 8> kColumnX{-0.37f, -0.19f, -0.095f, 0.0f,
                                        0.095f, 0.19f,  0.305f,  0.43f};
constexpr std::array<const char*, 8> kHeads{"",       "Played", "Won",     "Lost",
                                            "Streak", "Best",   "Fastest", "Cards"};
constexpr std::array<bool, 8> kStandsOut{false, false, false, false, false, true, true, false};

} // namespace

StatisticsPage buildStatisticsPage(platform::Scene& scene, platform::SceneObject& canvas) {
    const platform::Vec2 c = canvasSize(canvas);
    const float w = 0.96f * c.x;
    platform::SceneObject& page = uiPanel(scene, canvas, objects::kStatisticsPage, {0.0f, 0.0f}, c);
    auto& board = page.addComponent<StatisticsBoard>();

    const float font = 0.032f * c.x;
    const float rowStep = 2.2f * font;
    float y = 0.3f * c.y;
    board.heading = &uiLabel(scene, page, "StatisticsHeading", "Statistics", {0.0f, y},
                             {w, 3.0f * font}, 2.2f * font, kUiGold);
    y -= 2.0f * rowStep;
    for (std::size_t col = 1; col < kHeads.size(); ++col) {
        uiLabel(scene, page, "StatisticsHead", kHeads[col], {kColumnX[col] * w, y},
                {0.12f * w, rowStep}, 0.72f * font, kUiCream);
    }
    for (std::size_t level = 0; level < kOpponentLevels.size(); ++level) {
        y -= rowStep;
        uiLabel(scene, page, "StatisticsLevel", std::string(kOpponentLevels[level].name),
                {kColumnX[0] * w, y}, {0.24f * w, rowStep}, font, kUiCream);
        for (std::size_t col = 1; col < kHeads.size(); ++col) {
            board.levelRows[level][col - 1] =
                &uiLabel(scene, page, "StatisticsFigure", "0", {kColumnX[col] * w, y},
                         {0.11f * w, rowStep}, font, kStandsOut[col] ? kUiGold : kUiCream);
        }
    }
    y -= 1.5f * rowStep;
    board.twoPlayerLine =
        &uiLabel(scene, page, "StatisticsTwoPlayers", "", {0.0f, y}, {w, rowStep}, font, kUiCream);
    y -= 1.5f * rowStep;
    uiLabel(scene, page, "StatisticsNote", "Matches left before their end are not counted.",
            {0.0f, y}, {w, rowStep}, 0.85f * font, kUiCream);

    const platform::Vec2 buttonSize{0.4f * c.x, 0.1067f * c.x};
    y -= 2.5f * rowStep;
    platform::SceneObject& reset =
        uiButton(scene, page, objects::kStatisticsReset, "Reset", {-0.22f * c.x, y}, buttonSize);
    platform::SceneObject& close =
        uiButton(scene, page, objects::kStatisticsClose, "Close", {0.22f * c.x, y}, buttonSize);
    board.resetButton = &reset;
    board.resetCaption = reset.child(0)->getComponent<platform::Text>();
    return {&page, &close, &board};
}

} // namespace zarvo

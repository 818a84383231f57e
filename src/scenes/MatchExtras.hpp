#pragma once

#include "cards/CardTypes.hpp"
#include "cards/Card_Controller.hpp"
#include "engine/Canvas.hpp"
#include "engine/SpriteRenderer.hpp"
#include "scenes/MatchScene.hpp"
#include "scenes/SeatPlate.hpp"
#include "screens/FirstMatchHints.hpp"
#include "screens/MatchRecorder.hpp"
#include "screens/UiKit.hpp"
#include "screens/WinLoose_Controller.hpp"

#include <algorithm>
#include <memory>

namespace zarvo {

// What a match scene has beyond the table itself: the statistics it counts into, and on the
// very first single-player match the hints. They ride on objects the scene has anyway.

// Counts the finished match for the near seat's person; `level` 0 on the two-player table.
template <class Table>
void recordMatch(MatchScene<Table>& match, typename Table::Row& near, int level) {
    auto& referee = match.referee();
    // The scenes build the real result screen; the table knows it only as a ResultScreen.
    auto& result = dynamic_cast<WinLoose_Controller&>(*referee.resultScreen);
    auto recorder = std::make_unique<MatchRecorder>();
    recorder->level = level;
    recorder->careful = near.carefulPlay;
    recorder->nearSeatWon = [&referee, &near] { return referee.getWinner() == &near; };
    recorder->drawn = [&referee] { return referee.getWinner() == nullptr; };
    recorder->cardsPlayed = [&near] { return 20 - near.cardsLeft(); };
    result.recorder = std::move(recorder);
}

// No card of the row fits a pile, and it has a free slot and cards left to draw.
template <class Referee, class Row> bool mustDraw(const Referee& referee, const Row& row) {
    const platform::SceneObject* left = referee.getLeftCard();
    const platform::SceneObject* right = referee.getRightCard();
    if (!left || !right || row.getStackCards().empty()) {
        return false;
    }
    const CardSlots& slots = row.getCards();
    if (std::none_of(slots.begin(), slots.end(), [](auto* card) { return card == nullptr; })) {
        return false;
    }
    return std::none_of(slots.begin(), slots.end(), [&](const platform::SceneObject* card) {
        const int value = card ? cardOf(*card).getValue() : 0;
        return card && (areNeighbours(value, cardOf(*left).getValue()) ||
                        areNeighbours(value, cardOf(*right).getValue()));
    });
}

// The banner's strip at the foot of the screen, as a share of the table height, with room.
inline constexpr float kBannerShare = 0.085f;

template <class Table> void teachFirstMatch(MatchScene<Table>& match, typename Table::Row& near) {
    auto& referee = match.referee();
    auto& hints = referee.object().template addComponent<FirstMatchHints>();
    hints.canvas = &dynamic_cast<WinLoose_Controller&>(*referee.resultScreen).canvas->object();
    hints.matchRunning = [&referee] { return referee.isGameRunning(); };
    hints.personMustDraw = [&referee, &near] { return mustDraw(referee, near); };
    // Under the person's row, beside the plate with their name and count on the side away from
    // their stack, above the banner's height: the countdown in the middle, every card and the
    // plate stay in sight.
    const platform::SceneObject& canvas = *hints.canvas;
    const platform::SceneObject& background = match.background();
    hints.room = [&canvas, &near, &background] {
        const float k = canvas.localScale().y;
        const platform::Vec3 middle = canvas.position();
        const platform::Vec2 c = canvasSize(canvas);
        const platform::Vec3 card = platform::renderedSize(*cardOf(*near.getCards()[0]).front);
        const float table = platform::renderedSize(background).x;
        const float margin = 0.02f * c.x;
        const float stack = near.stack->position().x;
        const float plate = (SeatPlate::besideStack(stack, card.x, table, middle.x) - middle.x) / k;
        const float plateHalf = 0.5f * SeatPlate::kWidthShare * table / k;
        const bool stackLeft = stack < middle.x;
        const float left = stackLeft ? plate + plateHalf + margin : -0.5f * c.x + margin;
        const float right = stackLeft ? 0.5f * c.x - margin : plate - plateHalf - margin;
        const float top = (near.slotPosition(0).y - 0.5f * card.y - middle.y) / k - margin;
        const float bottom = -0.5f * c.y + kBannerShare * c.y + margin;
        return FirstMatchHints::Room{{0.5f * (left + right), 0.5f * (top + bottom)},
                                     {right - left, std::min(top - bottom, 0.2f * c.x)}};
    };
}

} // namespace zarvo

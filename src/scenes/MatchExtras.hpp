#pragma once

#include "cards/CardTypes.hpp"
#include "cards/Card_Controller.hpp"
#include "cards/GameNames.hpp"
#include "cards/WorldFit.hpp"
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
    // plate stay in sight. On a wide table, whose rows lie at the screen's edges, in the felt
    // between the person's row and the piles, on the side away from the stack.
    const platform::SceneObject& canvas = *hints.canvas;
    const platform::SceneObject& background = match.background();
    const auto* centre = referee.center_Place_Controller;
    hints.room = [&canvas, &near, &background, centre] {
        const float k = canvas.localScale().y;
        const platform::Vec3 middle = canvas.position();
        const platform::Vec2 c = canvasSize(canvas);
        const platform::SceneObject& anyCard = *canvas.scene().find(objects::kCards)->child(0);
        const platform::Vec3 card = platform::renderedSize(*cardOf(anyCard).front);
        const float margin = 0.02f * c.x;
        const float stack = near.stack->position().x;
        const float row = near.slotPosition(0).y;
        if (near.stack->position().y == row) {
            const platform::Scene& scene = canvas.scene();
            const ViewRect view = viewOf(scene.mainCamera()->object(), scene.engine());
            const float half = 0.5f * view.width / k;
            const bool stackLeft = stack < middle.x;
            // No wider than the table's frame: a line of words, not a banner.
            const float width = std::min(half - 2.0f * margin, 0.8f * c.x);
            float left = stackLeft ? 0.5f * (half - width) : -0.5f * (half + width);
            float right = left + width;
            const float bottom = (row + 0.5f * card.y - middle.y) / k + margin;
            const float top = (centre->position(1).y - 0.5f * card.y - middle.y) / k - margin;
            // Clear of the countdown's coin where it reaches down into that felt (a square
            // screen's).
            if (const platform::SceneObject* icon = scene.find(objects::kCountdownIcon)) {
                const platform::Bounds coin =
                    icon->getComponent<platform::SpriteRenderer>()->bounds();
                if ((coin.min.y - middle.y) / k < top) {
                    left = stackLeft ? std::max(left, (coin.max.x - middle.x) / k + margin) : left;
                    right =
                        stackLeft ? right : std::min(right, (coin.min.x - middle.x) / k - margin);
                }
            }
            const FirstMatchHints::Room band{{0.5f * (left + right), 0.5f * (top + bottom)},
                                             {right - left, std::min(top - bottom, 0.2f * c.x)}};
            // Or beside the row's far end and the piles', out to the screen's edge, from the
            // row's foot to the piles' top: where a phone turned sideways leaves the felt
            // between the rows too low for words to read.
            float end = stackLeft ? -1e9f : 1e9f;
            for (const float x : {near.slotPosition(0).x, near.slotPosition(4).x,
                                  centre->position(0).x, centre->position(3).x}) {
                end =
                    stackLeft ? std::max(end, x + 0.5f * card.x) : std::min(end, x - 0.5f * card.x);
            }
            const float inner = (end - middle.x) / k + (stackLeft ? margin : -margin);
            const float outer = stackLeft ? half - margin : -half + margin;
            const float besideBottom = (row - 0.5f * card.y - middle.y) / k + margin;
            const float besideTop = (centre->position(1).y + 0.5f * card.y - middle.y) / k - margin;
            const FirstMatchHints::Room beside{
                {0.5f * (inner + outer), 0.5f * (besideTop + besideBottom)},
                {std::abs(outer - inner), std::min(besideTop - besideBottom, 0.25f * c.y)}};
            const auto font = [](const FirstMatchHints::Room& r) {
                return r.size.x > 0.0f && r.size.y > 0.0f
                           ? FirstMatchHints::layOut(FirstMatchHints::kRuleHint, r.size).font
                           : 0.0f;
            };
            return font(beside) > font(band) ? beside : band;
        }
        const float table = platform::renderedSize(background).x;
        const float plate = (SeatPlate::besideStack(stack, card.x, table, middle.x) - middle.x) / k;
        const float plateHalf = 0.5f * SeatPlate::kWidthShare * table / k;
        const bool stackLeft = stack < middle.x;
        const float left = stackLeft ? plate + plateHalf + margin : -0.5f * c.x + margin;
        const float right = stackLeft ? 0.5f * c.x - margin : plate - plateHalf - margin;
        const float top = (row - 0.5f * card.y - middle.y) / k - margin;
        const float bottom = -0.5f * c.y + kBannerShare * c.y + margin;
        return FirstMatchHints::Room{{0.5f * (left + right), 0.5f * (top + bottom)},
                                     {right - left, std::min(top - bottom, 0.2f * c.x)}};
    };
}

} // namespace zarvo

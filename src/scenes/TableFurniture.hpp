#pragma once

#include "cards/CardTypes.hpp"
#include "cards/Card_Controller.hpp"
#include "cards/GameNames.hpp"
#include "cards/TableLayout.hpp"
#include "cards/WorldFit.hpp"
#include "engine/Canvas.hpp"
#include "engine/Clock.hpp"
#include "engine/Component.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/Sequence.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Tweens.hpp"
#include "scenes/CardShadows.hpp"
#include "scenes/SeatPlate.hpp"
#include "scenes/StackEdges.hpp"
#include "scenes/TableCaption.hpp"
#include "scenes/TableSeats.hpp"
#include "table/TableSetUp.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace zarvo {

// What lies on the table besides the cards and tells the players what is happening: the faint
// outlines of the row places and the piles, the stacks' thickness and their soft shadows, each
// seat's name with the cards it has left, a caption while the game renews or reshuffles the
// centre and, at a table for two, a copy of the countdown turned to the far seat. It takes no taps.
// Laid out once the set-up has dealt, it follows the table every frame.
template <class Table> class TableFurniture : public platform::Behaviour {
public:
    using Referee = typename Table::Referee;
    using Row = typename Table::Row;
    using Stack = typename Table::Stack;
    using Centre = typename Table::Centre;

    Referee* referee = nullptr;
    Row* near = nullptr;
    Row* far = nullptr;
    Centre* center = nullptr;
    platform::SceneObject* background = nullptr;
    platform::SceneObject* cards = nullptr;
    platform::SceneObject* canvas = nullptr;
    // The countdown picture's renderer, by id: the picture goes when play starts.
    std::uint64_t countdownIcon = 0;
    const platform::Sprite* placeOutline = nullptr;
    const platform::Sprite* cardBack = nullptr;
    Seating seating{};
    // Whether the table is laid out wide, and how.
    const TableSetUp<Table>* setUp = nullptr;

    static constexpr const char* kRenewal = "No moves \u2014 new cards";
    static constexpr const char* kReshuffle = "Shuffling\u2026";

    void onSceneStart() override {
        lay();
        place();
        startSequence(follow());
    }

    void onScreenChanged() override { place(); }

    const TableCaption& caption() const { return caption_; }

private:
    static constexpr float kOutlineAlpha = 0.16f;
    static constexpr double kRenewalSeconds = 1.6;
    // The reshuffle's words stay a moment after its new top cards count.
    static constexpr double kReshuffleLinger = 0.3;
    // The countdown pictures are half the table wide; their coin fills 0.76 of the picture.
    static constexpr float kCountdownWidths = 0.5f;
    static constexpr float kCountdownCoin = 0.76f;
    static constexpr float kCountdownMargin = 0.01f;
    // A card the other side just played glows gold round its edge on the pile for a moment;
    // every played card's landing sends a faint ring out from its pile. Neither touches a card.
    static constexpr platform::Color kGlow{1.0f, 0.82f, 0.35f, 0.95f};
    static constexpr float kGlowSize = 1.12f;
    static constexpr float kGlowSeconds = 0.8f;
    static constexpr platform::Color kRing{1.0f, 1.0f, 1.0f, 0.45f};
    static constexpr float kRingReach = 1.25f;
    static constexpr float kRingSeconds = 0.3f;
    // The result screen fades in a second after the match ends, over half a second.
    static constexpr double kResultFadeAfter = 1.0;
    static constexpr float kResultFade = 0.5f;
    // The smallest text a wide table's plates show, in the window's pixels.
    static constexpr float kLegiblePixels = 12.0f;

    struct Watched {
        Stack* stack;
        StackEdges edges;
    };

    void lay() {
        const platform::Vec3 cardScale = cards->child(0)->localScale();
        const platform::Vec3 table = platform::renderedSize(*background);
        auto& scene = this->scene();
        for (int i = 0; i < 12; ++i) {
            auto& o = scene.createObject(objects::kPlaceOutline);
            auto& r = o.template addComponent<platform::SpriteRenderer>();
            r.sprite = placeOutline;
            r.setSortingLayerName("Background");
            r.sortingOrder = 1;
            r.color = {1.0f, 1.0f, 1.0f, kOutlineAlpha};
            outlines_.push_back(&o);
        }
        const float step = StackEdges::kStepHeights * table.y;
        for (platform::SceneObject* stack :
             {near->stack, far->stack, center->leftStack, center->rightStack}) {
            watched_.push_back({stack->template getComponent<Stack>(),
                                StackEdges(scene, *cardBack, cardScale, stack->position(), step)});
        }
        const float k = canvas->localScale().y;
        const float plateWidth = SeatPlate::kWidthShare * table.x / k;
        const float plateHeight = 0.055f * table.y / k;
        nearPlate_.emplace(scene, *canvas, seating.nearName, platform::Vec2{0.0f}, plateWidth,
                           plateHeight, false);
        farPlate_.emplace(scene, *canvas, seating.farName, platform::Vec2{0.0f}, plateWidth,
                          plateHeight, seating.faceToFace);
        const float captionFont = 0.028f * table.y / k;
        caption_.add(scene, *canvas, platform::Vec2{0.0f}, 0.9f * table.x / k, captionFont, false);
        if (seating.faceToFace) {
            caption_.add(scene, *canvas, platform::Vec2{0.0f}, 0.9f * table.x / k, captionFont,
                         true);
            makeCountdownCopy();
        }
        leftStackCards_ = center->leftStack->template getComponent<Stack>()->getCards().size();
        shadows_.emplace(*cards);
        piles_ = {referee->getLeftCard(), referee->getRightCard()};
        rememberRows();
    }

    // Puts everything where the table's places are now: at the start, and again whenever the
    // window takes another shape.
    void place() {
        const platform::Vec3 table = platform::renderedSize(*background);
        const Card_Controller& anyCard = cardOf(*cards->child(0));
        const platform::Vec3 cardScale = cards->child(0)->localScale();
        const platform::Vec3 face = platform::renderedSize(*anyCard.front);
        cardScale_ = cardScale;

        std::size_t next = 0;
        const auto outline = [&](platform::Vec3 at) {
            platform::SceneObject& o = *outlines_.at(next++);
            o.setLocalScale(cardScale);
            o.setPosition(at);
        };
        for (const Row* row : {near, far}) {
            for (int i = 0; i < 5; ++i) {
                outline(row->slotPosition(i));
            }
        }
        outline(center->position(1));
        outline(center->position(2));

        const float step = StackEdges::kStepHeights * table.y;
        for (Watched& w : watched_) {
            w.edges.moveTo(w.stack->object().position(), step, cardScale);
        }

        // Canvas units from the canvas centre, which is the table's.
        const float k = canvas->localScale().y;
        const platform::Vec3 middle = background->position();
        const auto toCanvas = [&](float x, float y) {
            return platform::Vec2{(x - middle.x) / k, (y - middle.y) / k};
        };
        if (const auto& wide = setUp->wideLayout()) {
            placeOnWideTable(*wide, face, toCanvas);
            return;
        }
        // Beside each draw stack, towards the middle of the table.
        const platform::Vec3 nearStack = near->stack->position();
        const platform::Vec3 farStack = far->stack->position();
        const auto inward = [&](platform::Vec3 stack) {
            return SeatPlate::besideStack(stack.x, face.x, table.x, middle.x);
        };
        nearPlate_->grow(1.0f);
        farPlate_->grow(1.0f);
        nearPlate_->moveTo(toCanvas(inward(nearStack), nearStack.y));
        farPlate_->moveTo(toCanvas(inward(farStack), farStack.y));

        // In the felt between the near row and the piles, and at a table for two also between
        // the piles and the far row.
        const float centreY = center->position(1).y;
        const float nearGap = 0.5f * (near->slotPosition(0).y + centreY);
        caption_.moveTo(0, toCanvas(middle.x, nearGap));
        if (seating.faceToFace) {
            const float farGap = 0.5f * (far->slotPosition(0).y + centreY);
            caption_.moveTo(1, toCanvas(middle.x, farGap));
            placeCountdownCopy(table, face);
        }
    }

    // On a wide table each seat's name lies in the felt between its row and the piles, by its
    // stack; the captions in the middle of that felt. Where that felt is too low for the plate
    // at a legible size (a phone turned sideways), the plate lies beside its stack towards the
    // screen's edge, in line with its row.
    template <class ToCanvas>
    void placeOnWideTable(const WideTable& wide, platform::Vec3 face, const ToCanvas& toCanvas) {
        const ViewRect view = viewOf(this->scene().mainCamera()->object(), this->scene().engine());
        const float gap = 0.012f * view.height;
        const float k = canvas->localScale().y;
        const float pixels =
            static_cast<float>(this->scene().engine().screen().height) / view.height;
        const float grow =
            std::max(1.0f, kLegiblePixels / (nearPlate_->smallerFont() * k * pixels));
        const platform::Vec2 built = nearPlate_->size() * k;
        const auto place = [&](SeatPlate& plate, const RowLine& row, float bandEdge, float inward) {
            const platform::Vec2 size = grow * built;
            const float band = std::abs(inward - bandEdge) - 2.0f * gap;
            const bool stackLeft = row.stack.x < row.x[2];
            const float outside = stackLeft ? row.stack.x - 0.5f * face.x - view.left
                                            : view.left + view.width - row.stack.x - 0.5f * face.x;
            const float toward = inward > bandEdge ? 1.0f : -1.0f;
            if (size.y > band && size.x + 2.0f * gap <= outside) {
                const float x = row.stack.x +
                                (stackLeft ? -1.0f : 1.0f) * (0.5f * face.x + gap + 0.5f * size.x);
                plate.grow(grow);
                plate.moveTo(toCanvas(x, row.y));
                return;
            }
            // In the felt between the row and the piles, as large as it has room for.
            const float scale = std::max(1.0f, std::min(grow, band / built.y));
            const float half = 0.5f * scale * built.x;
            const float x = std::clamp(row.stack.x, view.left + half + gap,
                                       view.left + view.width - half - gap);
            plate.grow(scale);
            plate.moveTo(toCanvas(x, bandEdge + toward * (gap + 0.5f * scale * built.y)));
        };
        place(*nearPlate_, wide.nearRow, wide.nearBandBottom, wide.nearBandTop);
        place(*farPlate_, wide.farRow, wide.farBandTop, wide.farBandBottom);
        const float middle = view.left + 0.5f * view.width;
        caption_.moveTo(0, toCanvas(middle, 0.5f * (wide.nearBandBottom + wide.nearBandTop)));
        if (seating.faceToFace) {
            caption_.moveTo(1, toCanvas(middle, 0.5f * (wide.farBandBottom + wide.farBandTop)));
            placeWideCountdownCopy(wide, view, face);
        }
    }

    // The countdown copy on a wide table: in the felt beside the far row, away from its stack,
    // or where that is narrow (a tablet) in the felt under the far row on that side, whichever
    // takes the larger coin.
    void placeWideCountdownCopy(const WideTable& wide, const ViewRect& view, platform::Vec3 face) {
        if (!countdownCopy_) {
            return;
        }
        const float margin = kCountdownMargin * view.width;
        const bool stackRight = wide.farRow.stack.x > wide.farRow.x[0];
        const float rowLeft = std::min(wide.farRow.x[0], wide.farRow.stack.x) - 0.5f * face.x;
        const float rowRight = std::max(wide.farRow.x[4], wide.farRow.stack.x) + 0.5f * face.x;
        const float viewRight = view.left + view.width;
        const float viewTop = view.bottom + view.height;
        // Beside the row: from the screen's edge to the row's end.
        const float besideFrom = stackRight ? view.left : rowRight;
        const float besideTo = stackRight ? rowLeft : viewRight;
        const float besideCoin =
            std::min(besideTo - besideFrom - 2.0f * margin, viewTop - wide.farBandTop - margin);
        // Under the row: the half of the felt away from the far seat's name.
        const float underFrom = stackRight ? view.left : view.left + 0.5f * view.width;
        const float underCoin = std::min(0.5f * view.width - 2.0f * margin,
                                         wide.farBandTop - wide.farBandBottom - 2.0f * margin);
        const float largest =
            kCountdownWidths * kCountdownCoin * platform::renderedSize(*background).x;
        platform::Vec3 at{0.5f * (besideFrom + besideTo), wide.farRow.y, 0.0f};
        float coin = besideCoin;
        if (underCoin > besideCoin) {
            coin = underCoin;
            at = {underFrom + 0.25f * view.width, 0.5f * (wide.farBandBottom + wide.farBandTop),
                  0.0f};
        }
        sizeCountdownCopy(std::min(coin, largest), at);
    }

    void sizeCountdownCopy(float coin, platform::Vec3 at) {
        const float width = countdownCopy_->sprite->bounds().size().x;
        const float s = coin / kCountdownCoin / width;
        countdownCopy_->object().setLocalScale({s, s, 1.0f});
        countdownCopy_->object().setPosition(at);
    }

    // The rows' cards as the last look saw them: a new pile top from among them was played.
    void rememberRows() {
        nearCards_ = near->getCards();
        farCards_ = far->getCards();
    }

    // A pile's top changed: who played it, and the feedback that goes with it.
    void notePlays() {
        const std::array<platform::SceneObject*, 2> now{referee->getLeftCard(),
                                                        referee->getRightCard()};
        for (std::size_t pile = 0; pile < now.size(); ++pile) {
            platform::SceneObject* top = now[pile];
            if (!top || top == piles_[pile]) {
                continue;
            }
            const bool byFar =
                std::find(farCards_.begin(), farCards_.end(), top) != farCards_.end();
            const bool byNear =
                std::find(nearCards_.begin(), nearCards_.end(), top) != nearCards_.end();
            // At a table for two each seat's play is the other's news.
            if (byFar || (byNear && seating.faceToFace)) {
                this->startSequence(glow(static_cast<int>(pile) + 1));
            }
            if (byFar || byNear) {
                this->startSequence(land(static_cast<int>(pile) + 1));
            }
        }
        piles_ = now;
        rememberRows();
    }

    platform::SpriteRenderer& ring(platform::SpriteRenderer*& made, const char* name) {
        if (!made) {
            auto& o = this->scene().createObject(name);
            made = &o.template addComponent<platform::SpriteRenderer>();
            made->sprite = placeOutline;
            made->setSortingLayerName("Background");
            made->sortingOrder = 2;
        }
        return *made;
    }

    platform::Sequence glow(int pile) {
        platform::SpriteRenderer& r = ring(glow_, objects::kPlayGlow);
        r.object().setPosition(center->position(pile));
        r.object().setLocalScale(cardScale_ * kGlowSize);
        r.color = kGlow;
        this->tweens().fade(r, 0.0f, kGlowSeconds);
        co_return;
    }

    platform::Sequence land(int pile) {
        // The card's flight onto the pile.
        co_await platform::wait(CardTiming::AnimationSpeed);
        platform::SpriteRenderer& r = ring(landing_, objects::kLandingRing);
        r.object().setPosition(center->position(pile));
        r.object().setLocalScale(cardScale_);
        r.color = kRing;
        this->tweens().scale(r.object(), cardScale_ * kRingReach, kRingSeconds);
        this->tweens().fade(r, 0.0f, kRingSeconds);
    }

    // The countdown picture turned to the far seat, as large as the one in the middle.
    void makeCountdownCopy() {
        const auto* icon =
            this->scene().template findComponent<platform::SpriteRenderer>(countdownIcon);
        if (!icon) {
            return; // no countdown to copy
        }
        const platform::SpriteRenderer& original = *icon;
        auto& o = this->scene().createObject(objects::kFarCountdownIcon);
        o.setLocalRotation(platform::quatFromEuler({0.0f, 0.0f, 180.0f}));
        auto& r = o.template addComponent<platform::SpriteRenderer>();
        r.setSortingLayerName(original.sortingLayerName());
        r.sortingOrder = original.sortingOrder;
        r.sprite = original.sprite;
        r.enabled = false;
        countdownCopy_ = &r;
    }

    // On the portrait table: in the felt between the far row and the table's edge beside the
    // far stack, clear of every card. Where that felt is lower than the coin (screens wider than
    // about 9:19), the coin is the largest that fits.
    void placeCountdownCopy(platform::Vec3 table, platform::Vec3 face) {
        if (!countdownCopy_) {
            return;
        }
        const float rowTop = far->slotPosition(0).y + 0.5f * face.y;
        // The felt beside the far stack, on the side away from it.
        const float stackX = far->stack->position().x;
        const bool stackRight = stackX > 0.5f * table.x;
        const float from = stackRight ? 0.0f : stackX + 0.5f * face.x;
        const float to = stackRight ? stackX - 0.5f * face.x : table.x;
        const float margin = kCountdownMargin * table.x;
        const float height = table.y - rowTop - 2.0f * margin;
        const float across = to - from - 2.0f * margin;
        const float coin = std::min({kCountdownWidths * kCountdownCoin * table.x, height, across});
        sizeCountdownCopy(coin, {0.5f * (from + to), rowTop + 0.5f * (table.y - rowTop), 0.0f});
    }

    platform::Sequence follow() {
        for (;;) {
            // A game standing still (in the background, behind an ad) shows what it showed.
            if (!this->scene().clock().paused()) {
                refresh();
            }
            // The table changes only in frames that other steps run; a still table asks for
            // none, but a caption shown asks for the one in which it goes.
            co_await platform::nextFrame(caption_.showing()
                                             ? caption_.until() - this->scene().clock().now()
                                             : std::numeric_limits<double>::infinity());
        }
    }

    void refresh() {
        notePlays();
        for (Watched& w : watched_) {
            w.edges.show(w.stack->getCards().size());
        }
        shadows_->refresh();
        nearPlate_->show(near->cardsLeft());
        farPlate_->show(far->cardsLeft());
        followCountdown();

        auto& tw = this->tweens();
        const double now = this->scene().clock().now();
        const std::size_t left =
            center->leftStack->template getComponent<Stack>()->getCards().size();
        const bool shuffling = center->isReshuffling();
        if (!referee->isGameRunning()) {
            caption_.stop(now); // the result takes over
            if (seating.faceToFace && !platesGoing_) {
                // Face to face the result screen covers the seats' plates.
                platesGoing_ = true;
                this->startSequence(fadePlates());
            }
        } else if (shuffling) {
            caption_.say(tw, kReshuffle, now + kReshuffleLinger);
        } else if (left + 1 == leftStackCards_) {
            // A renewal takes one card off each side stack.
            caption_.say(tw, kRenewal, now + kRenewalSeconds);
        }
        leftStackCards_ = left;
        caption_.update(tw, now);
    }

    platform::Sequence fadePlates() {
        co_await platform::wait(kResultFadeAfter);
        nearPlate_->fadeOut(this->tweens(), kResultFade);
        farPlate_->fadeOut(this->tweens(), kResultFade);
    }

    void followCountdown() {
        if (!countdownCopy_) {
            return;
        }
        const auto* original =
            this->scene().template findComponent<platform::SpriteRenderer>(countdownIcon);
        if (!original) {
            countdownCopy_->enabled = false;
            countdownCopy_ = nullptr; // the countdown is over
            return;
        }
        countdownCopy_->sprite = original->sprite;
        countdownCopy_->enabled = original->enabled;
    }

    std::vector<platform::SceneObject*> outlines_;
    std::vector<Watched> watched_;
    std::optional<CardShadows> shadows_;
    std::optional<SeatPlate> nearPlate_;
    std::optional<SeatPlate> farPlate_;
    TableCaption caption_;
    std::size_t leftStackCards_ = 0;
    platform::SpriteRenderer* countdownCopy_ = nullptr;
    bool platesGoing_ = false;
    platform::Vec3 cardScale_{1.0f};
    std::array<platform::SceneObject*, 2> piles_{};
    CardSlots nearCards_{};
    CardSlots farCards_{};
    platform::SpriteRenderer* glow_ = nullptr;
    platform::SpriteRenderer* landing_ = nullptr;
};

} // namespace zarvo

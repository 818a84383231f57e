#pragma once

#include "cards/CardTypes.hpp"
#include "cards/Card_Controller.hpp"
#include "cards/GameNames.hpp"
#include "engine/Canvas.hpp"
#include "engine/Clock.hpp"
#include "engine/Component.hpp"
#include "engine/Scene.hpp"
#include "engine/Sequence.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Tweens.hpp"
#include "scenes/CardShadows.hpp"
#include "scenes/SeatPlate.hpp"
#include "scenes/StackEdges.hpp"
#include "scenes/TableCaption.hpp"
#include "scenes/TableSeats.hpp"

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

    static constexpr const char* kRenewal = "No moves \u2014 new cards";
    static constexpr const char* kReshuffle = "Shuffling\u2026";

    void onSceneStart() override {
        lay();
        startSequence(follow());
    }

    const TableCaption& caption() const { return caption_; }

private:
    static constexpr float kOutlineAlpha = 0.16f;
    static constexpr float kEdgeStepHeights = 0.004f;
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

    struct Watched {
        Stack* stack;
        StackEdges edges;
    };

    void lay() {
        const platform::Vec3 table = platform::renderedSize(*background);
        const Card_Controller& anyCard = cardOf(*cards->child(0));
        const platform::Vec3 cardScale = cards->child(0)->localScale();
        const platform::Vec3 face = platform::renderedSize(*anyCard.front);
        auto& scene = this->scene();

        const auto outline = [&](platform::Vec3 at) {
            auto& o = scene.createObject(objects::kPlaceOutline);
            o.setLocalScale(cardScale);
            o.setPosition(at);
            auto& r = o.template addComponent<platform::SpriteRenderer>();
            r.sprite = placeOutline;
            r.setSortingLayerName("Background");
            r.sortingOrder = 1;
            r.color = {1.0f, 1.0f, 1.0f, kOutlineAlpha};
        };
        for (const Row* row : {near, far}) {
            for (int i = 0; i < 5; ++i) {
                outline(row->slotPosition(i));
            }
        }
        outline(center->position(1));
        outline(center->position(2));

        const float step = kEdgeStepHeights * table.y;
        for (platform::SceneObject* stack :
             {near->stack, far->stack, center->leftStack, center->rightStack}) {
            watched_.push_back({stack->template getComponent<Stack>(),
                                StackEdges(scene, *cardBack, cardScale, stack->position(), step)});
        }

        // Canvas units from the canvas centre, which is the table's.
        const float k = canvas->localScale().y;
        const platform::Vec3 middle = background->position();
        const auto toCanvas = [&](float x, float y) {
            return platform::Vec2{(x - middle.x) / k, (y - middle.y) / k};
        };
        // Beside each draw stack, towards the middle of the table.
        const float plateWidth = SeatPlate::kWidthShare * table.x / k;
        const float plateHeight = 0.055f * table.y / k;
        const platform::Vec3 nearStack = near->stack->position();
        const platform::Vec3 farStack = far->stack->position();
        const auto inward = [&](platform::Vec3 stack) {
            return SeatPlate::besideStack(stack.x, face.x, table.x, middle.x);
        };
        nearPlate_.emplace(scene, *canvas, seating.nearName,
                           toCanvas(inward(nearStack), nearStack.y), plateWidth, plateHeight,
                           false);
        farPlate_.emplace(scene, *canvas, seating.farName, toCanvas(inward(farStack), farStack.y),
                          plateWidth, plateHeight, seating.faceToFace);

        // In the felt between the near row and the piles, and at a table for two also between
        // the piles and the far row.
        const float centreY = center->position(1).y;
        const float nearGap = 0.5f * (near->slotPosition(0).y + centreY);
        const float captionFont = 0.028f * table.y / k;
        caption_.add(scene, *canvas, toCanvas(middle.x, nearGap), 0.9f * table.x / k, captionFont,
                     false);
        if (seating.faceToFace) {
            const float farGap = 0.5f * (far->slotPosition(0).y + centreY);
            caption_.add(scene, *canvas, toCanvas(middle.x, farGap), 0.9f * table.x / k,
                         captionFont, true);
            layCountdownCopy(table, face);
        }
        leftStackCards_ = center->leftStack->template getComponent<Stack>()->getCards().size();
        shadows_.emplace(*cards);
        cardScale_ = cardScale;
        piles_ = {referee->getLeftCard(), referee->getRightCard()};
        rememberRows();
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

    // The countdown picture turned to the far seat, as large as the one in the middle, in the
    // felt between the far row and the table's edge beside the far stack, clear of every card.
    // Where that felt is lower than the coin (screens wider than about 9:19), the coin is the
    // largest that fits.
    void layCountdownCopy(platform::Vec3 table, platform::Vec3 face) {
        const auto* icon =
            this->scene().template findComponent<platform::SpriteRenderer>(countdownIcon);
        if (!icon) {
            return; // no countdown to copy
        }
        const platform::SpriteRenderer& original = *icon;
        auto& o = this->scene().createObject(objects::kFarCountdownIcon);
        const float width = original.sprite->bounds().size().x;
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
        const float s = coin / kCountdownCoin / width;
        o.setLocalScale({s, s, 1.0f});
        o.setPosition({0.5f * (from + to), rowTop + 0.5f * (table.y - rowTop), 0.0f});
        o.setLocalRotation(platform::quatFromEuler({0.0f, 0.0f, 180.0f}));
        auto& r = o.template addComponent<platform::SpriteRenderer>();
        r.setSortingLayerName(original.sortingLayerName());
        r.sortingOrder = original.sortingOrder;
        r.sprite = original.sprite;
        r.enabled = false;
        countdownCopy_ = &r;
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

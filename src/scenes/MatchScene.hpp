#pragma once

#include "cards/GameNames.hpp"
#include "engine/Assets.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "scenes/CardTable.hpp"
#include "scenes/SceneKit.hpp"
#include "scenes/TableFurniture.hpp"
#include "scenes/TableSeats.hpp"
#include "screens/PauseMenu.hpp"
#include "screens/WinLoose_Controller.hpp"
#include "table/GreyOverlay_Controller.hpp"

#include <cstdint>
#include <string>

namespace zarvo {

// The felt's dark rim, round the table on a window of another shape.
inline constexpr platform::Color kFeltRim{0.071f, 0.290f, 0.173f, 1.0f};

// Builds the objects both match scenes have, for either table's classes: the stacks, the rows,
// the centre, the countdown veil, and the references of the referee and the set-up.
template <class Table> class MatchScene {
public:
    using Referee = typename Table::Referee;
    using Row = typename Table::Row;
    using Stack = typename Table::Stack;
    using Centre = typename Table::Centre;

    explicit MatchScene(platform::Scene& scene)
        : scene_(scene), table_(scene), camera_(SceneKit(scene).camera(kFeltRim)),
          background_(table_.background()), cards_(table_.cardsParent()), ads_(table_.adUnitIds()),
          referee_(scene.createObject(objects::kReferee).addComponent<Referee>()) {
        // A phone's bars that come and go, or a window dragged taller, give the table another
        // portrait shape: the match lays itself out for it and goes on.
        scene.setFrameFollowsWindow(true);
    }

    CardTable& table() { return table_; }
    Referee& referee() { return referee_; }
    platform::SceneObject& background() { return background_; }

    Stack& stack(const std::string& name) {
        auto& stack = scene_.createObject(name).template addComponent<Stack>();
        stack.game_Controller = &referee_;
        return stack;
    }

    // A row with its draw stack; the stack's tap area waits, switched off, for play to start.
    Row& row(const objects::SeatObjects& names, const RowSeat& seat, bool isPlayer,
             bool stackTakesTaps) {
        Stack& drawStack = stack(names.stack);
        if (stackTakesTaps) {
            auto& area = drawStack.object().template addComponent<platform::BoxCollider2D>();
            area.size = table_.cardSize(*camera_.template getComponent<platform::Camera>());
            area.enabled = false;
        }
        auto& row = scene_.createObject(names.row).template addComponent<Row>();
        row.y = seat.y;
        row.stackTop = seat.stackTop;
        row.isPlayer = isPlayer;
        row.stack = &drawStack.object();
        row.game_Controller = &referee_;
        drawStack.player_Place_Controller = &row;
        return row;
    }

    // The piles and their side stacks, which have no row and so no tap area.
    Centre& centre() {
        auto& object = scene_.createObject(objects::kCentre);
        auto& centre = object.template addComponent<Centre>();
        centre.y = kCentreY;
        centre.leftStack = &stack(objects::kLeftStack).object();
        centre.rightStack = &stack(objects::kRightStack).object();
        centre.background = &background_;
        centre.game_Controller = &referee_;
        centre.audio = &object.template addComponent<platform::AudioSource>();
        centre.moveCardAudio = &scene_.assets().clip("sounds/card_move.wav");
        centre.shuffleAudio = &scene_.assets().clip("sounds/shuffle.wav");
        referee_.center_Place_Controller = &centre;
        return centre;
    }

    // The veil with its countdown, the result screen, and the set-up that deals the cards.
    // `near` and `far` are the rows as the rules know them (the first dealt, the second);
    // `shownNear` and `shownFar`, if given, as the screen shows them: at the bottom and the top.
    template <class SetUp>
    SetUp& finish(Row& near, Row& far, const Seating& seating, Row* shownNear = nullptr,
                  Row* shownFar = nullptr) {
        auto& veil = table_.countdownVeil();
        auto& icon = table_.countdownIcon();
        // The seats' plates and the captions lie under the result screen's canvas.
        auto& furnitureCanvas = scene_.createObject(objects::kTableCanvas);
        furnitureCanvas.template addComponent<platform::Canvas>();
        auto& overlay = veil.template addComponent<GreyOverlay_Controller>();
        overlay.icons = table_.countdownPictures();
        const std::uint64_t iconId = platform::rendererOf(icon).creationIndex();
        overlay.countDownIcon = iconId;
        overlay.audio = &veil.template addComponent<platform::AudioSource>();
        overlay.countDownAudio = &table_.countdownSound();
        WinLoose_Controller& result = table_.resultScreen(ads_, seating.faceToFace);

        referee_.greyOverlay = &veil;
        referee_.player = &near;
        referee_.computer = &far;
        referee_.resultScreen = &result;
        referee_.cardsParent = &cards_;
        referee_.playerStack = near.stack;

        auto& init = scene_.createObject(objects::kSetUp).template addComponent<SetUp>();
        init.background = &background_;
        init.camera = &camera_;
        init.cardPreFab = table_.cardTemplate();
        init.allCards = &cards_;
        init.greyOverlay = &veil;
        init.countDownIcon = iconId;
        init.cardsSprites = table_.faces();
        init.gameController = &referee_;
        init.player = &near;
        init.computer = &far;
        init.center = referee_.center_Place_Controller;
        init.resultScreen = &result;
        init.bannerAdUnitId = ads_.banner;
        init.stackEdgeHeights = StackEdges::kStepHeights * StackEdges::kMost;

        // Made after the set-up, so that it lays itself out on the dealt table.
        auto& furniture =
            scene_.createObject(objects::kFurniture).template addComponent<TableFurniture<Table>>();
        furniture.referee = &referee_;
        furniture.near = shownNear ? shownNear : &near;
        furniture.far = shownFar ? shownFar : &far;
        furniture.center = referee_.center_Place_Controller;
        furniture.background = &background_;
        furniture.cards = &cards_;
        furniture.canvas = &furnitureCanvas;
        furniture.countdownIcon = iconId;
        furniture.placeOutline = &scene_.assets().sprite("images/cards/place.png");
        furniture.cardBack = &scene_.assets().sprite("images/cards/back.png");
        furniture.seating = seating;
        furniture.setUp = &init;

        // Back during a match pauses it. The pause is made the first time, on the result
        // screen's object and canvas: a match never paused has the scene it was built with.
        Referee& referee = referee_;
        result.backDuringMatch = [&result, &referee] {
            auto* pause = result.object().template getComponent<PauseMenu>();
            if (!pause) {
                pause = &result.object().template addComponent<PauseMenu>();
                pause->resultScreen = &result;
                pause->canvas = result.canvas;
                pause->matchRunning = [&referee] { return referee.isGameRunning(); };
                pause->clickAudio = result.buttonClickedAudio;
                pause->audio = result.audio;
            }
            return pause->backPressed();
        };
        return init;
    }

private:
    platform::Scene& scene_;
    CardTable table_;
    platform::SceneObject& camera_;
    platform::SceneObject& background_;
    platform::SceneObject& cards_;
    AdUnitIds ads_;
    Referee& referee_;
};

} // namespace zarvo

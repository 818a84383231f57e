#include "platform/Assets.hpp"
#include "platform/BoxCollider2D.hpp"
#include "scenes/CardTable.hpp"
#include "scenes/SceneKit.hpp"
#include "scenes/Scenes.hpp"
#include "screens/WinLoose_Controller.hpp"
#include "single_player/GreyOverlay_Controller.hpp"
#include "two_player/MultiPlayerCenterPlaceController.hpp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerInitController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"
#include "two_player/MultiPlayerStackController.hpp"
#include "two_player/TwoPlayerLayout.hpp"

namespace zarvo {

namespace {

MultiPlayerStackController& makeStack(platform::Scene& scene, const char* name,
                                      MultiPlayerGameController& game) {
    auto& stack = scene.createObject(name).addComponent<MultiPlayerStackController>();
    stack.game_Controller = &game;
    return stack;
}

// A person's seat: the row and its draw stack, whose tap area waits for the countdown's end.
MultiPlayerPlayerPlaceController& makeSeat(platform::Scene& scene, CardTable& table,
                                           const char* name, float y, bool stackTop,
                                           MultiPlayerGameController& game) {
    auto& stack = makeStack(scene, (std::string(name) + "Stack").c_str(), game);
    auto& area = stack.object().addComponent<platform::BoxCollider2D>();
    area.size = table.cardSize(*scene.mainCamera());
    area.enabled = false;
    auto& row = scene.createObject(std::string(name) + "Place")
                    .addComponent<MultiPlayerPlayerPlaceController>();
    row.y = y;
    row.stackTop = stackTop;
    // Both people play the cards they draw at once, so both rows carry the flag; the referee
    // names the winner on the result screen.
    row.isPlayer = true;
    row.stack = &stack.object();
    row.game_Controller = &game;
    stack.player_Place_Controller = &row;
    return row;
}

} // namespace

void buildMultiPlayer(platform::Scene& scene) {
    SceneKit kit(scene);
    CardTable table(scene);
    auto& camera = kit.camera();
    auto& background = table.background();
    auto& cards = table.cardsParent();
    const AdUnitIds ads = table.adUnitIds();

    auto& game = scene.createObject("Game").addComponent<MultiPlayerGameController>();
    auto& playerOne = makeSeat(scene, table, "PlayerOne", kTwoPlayerLayout.playerOneY, false, game);
    auto& playerTwo = makeSeat(scene, table, "PlayerTwo", kTwoPlayerLayout.playerTwoY, true, game);

    auto& centerObject = scene.createObject("Center");
    auto& center = centerObject.addComponent<MultiPlayerCenterPlaceController>();
    center.y = kTwoPlayerLayout.centerY;
    center.leftStack = &makeStack(scene, "LeftStack", game).object();
    center.rightStack = &makeStack(scene, "RightStack", game).object();
    center.background = &background;
    center.game_Controller = &game;
    center.audio = &centerObject.addComponent<platform::AudioSource>();
    center.moveCardAudio = &scene.assets().clip("sounds/card_move.wav");
    center.shuffleAudio = &scene.assets().clip("sounds/shuffle.wav");

    auto& veil = table.countdownVeil();
    auto& icon = table.countdownIcon();
    auto& overlay = veil.addComponent<GreyOverlay_Controller>();
    overlay.icons = table.countdownPictures();
    overlay.countDownIcon = &icon;
    overlay.audio = &veil.addComponent<platform::AudioSource>();
    overlay.countDownAudio = &table.countdownSound();

    WinLoose_Controller& result = table.resultScreen(ads);

    game.greyOverlay = &veil;
    game.center_Place_Controller = &center;
    game.player = &playerOne;
    game.computer = &playerTwo;
    game.winLoose_Controller = &result;
    game.cardsParent = &cards;
    game.playerStack = playerOne.stack;
    game.playerStack2 = playerTwo.stack;

    auto& init = scene.createObject("Init").addComponent<MultiPlayerInitController>();
    init.background = &background;
    init.camera = &camera;
    init.cardPreFab = table.cardTemplate();
    init.allCards = &cards;
    init.greyOverlay = &veil;
    init.countDownIcon = &icon;
    init.cardsSprites = table.faces();
    init.gameController = &game;
    init.player = &playerOne;
    init.computer = &playerTwo;
    init.center = &center;
    init.winLoose_Controller = &result;
    init.bannerAdUnitId = ads.banner;
}

} // namespace zarvo

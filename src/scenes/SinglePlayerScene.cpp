#include "platform/Assets.hpp"
#include "platform/BoxCollider2D.hpp"
#include "scenes/CardTable.hpp"
#include "scenes/SceneKit.hpp"
#include "scenes/Scenes.hpp"
#include "screens/WinLoose_Controller.hpp"
#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/GreyOverlay_Controller.hpp"
#include "single_player/Init_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/SinglePlayerLayout.hpp"
#include "single_player/Stack_Controller.hpp"

namespace zarvo {

namespace {

Stack_Controller& makeStack(platform::Scene& scene, const char* name, Game_Controller& game) {
    auto& o = scene.createObject(name);
    auto& stack = o.addComponent<Stack_Controller>();
    stack.game_Controller = &game;
    return stack;
}

Player_Place_Controller& makeRow(platform::Scene& scene, const char* name, const RowLayout& layout,
                                 bool isPlayer, Stack_Controller& stack, Game_Controller& game) {
    auto& row = scene.createObject(name).addComponent<Player_Place_Controller>();
    row.y = layout.y;
    row.stackTop = layout.stackTop;
    row.isPlayer = isPlayer;
    row.stack = &stack.object();
    row.game_Controller = &game;
    stack.player_Place_Controller = &row;
    return row;
}

} // namespace

void buildSinglePlayer(platform::Scene& scene) {
    SceneKit kit(scene);
    CardTable table(scene);
    auto& camera = kit.camera();
    auto& background = table.background();
    auto& cards = table.cardsParent();
    const AdUnitIds ads = table.adUnitIds();

    auto& game = scene.createObject("Game").addComponent<Game_Controller>();

    // Only the human's stack takes taps, and only once play starts.
    auto& playerStack = makeStack(scene, "PlayerStack", game);
    auto& stackArea = playerStack.object().addComponent<platform::BoxCollider2D>();
    stackArea.size = table.cardSize(*camera.getComponent<platform::Camera>());
    stackArea.enabled = false;
    auto& player =
        makeRow(scene, "PlayerPlace", kSinglePlayerLayout.player, true, playerStack, game);

    auto& computerStack = makeStack(scene, "ComputerStack", game);
    auto& computer =
        makeRow(scene, "ComputerPlace", kSinglePlayerLayout.computer, false, computerStack, game);
    computer.animSpeed = kSinglePlayerLayout.computerPace;

    auto& centerObject = scene.createObject("Center");
    auto& center = centerObject.addComponent<Center_Place_Controller>();
    center.y = kSinglePlayerLayout.centerY;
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
    game.player = &player;
    game.computer = &computer;
    game.winLoose_Controller = &result;
    game.cardsParent = &cards;
    game.playerStack = &playerStack.object();

    auto& init = scene.createObject("Init").addComponent<Init_Controller>();
    init.background = &background;
    init.camera = &camera;
    init.cardPreFab = table.cardTemplate();
    init.allCards = &cards;
    init.greyOverlay = &veil;
    init.countDownIcon = &icon;
    init.cardsSprites = table.faces();
    init.gameController = &game;
    init.player = &player;
    init.computer = &computer;
    init.center = &center;
    init.winLoose_Controller = &result;
    init.bannerAdUnitId = ads.banner;
}

} // namespace zarvo

#include "scenes/MatchExtras.hpp"
#include "scenes/MatchScene.hpp"
#include "scenes/Scenes.hpp"
#include "system/SettingsStore.hpp"
#include "two_player/MultiPlayerCenterPlaceController.hpp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerInitController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"
#include "two_player/MultiPlayerStackController.hpp"

namespace zarvo {

void buildMultiPlayer(platform::Scene& scene) {
    MatchScene<TwoPlayerTable> match(scene);
    // Both people play the cards they draw at once, so both rows carry the flag; the referee
    // names the winner on the result screen. Player one sits near, player two far.
    auto& playerOne = match.row(objects::kTwoPlayerSeats[0], kNearSeat, true, true);
    auto& playerTwo = match.row(objects::kTwoPlayerSeats[1], kFarSeat, true, true);
    const bool careful = scene.settings().getInt(keys::kCarefulPlay) == 1;
    playerOne.carefulPlay = careful;
    playerTwo.carefulPlay = careful;
    const bool leftHanded = scene.settings().getInt(keys::kLeftHanded) == 1;
    playerOne.stackOtherEnd = leftHanded;
    playerTwo.stackOtherEnd = leftHanded;
    match.centre();
    match.finish<MultiPlayerInitController>(playerOne, playerTwo, kFaceToFace);
    match.referee().playerStack2 = playerTwo.stack;
    recordMatch(match, playerOne, 0);
}

} // namespace zarvo

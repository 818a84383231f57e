/*
 * Builds the match against the computer: one MatchScene makes both rows, the settings are read
 * once and copied into those rows, and the centre, the controller and the extras follow.
 */
#include "scenes/MatchExtras.hpp"
#include "scenes/MatchScene.hpp"
#include "scenes/Scenes.hpp"
#include "screens/OpponentLevels.hpp"
#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Init_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/Stack_Controller.hpp"
#include "system/SettingsStore.hpp"

namespace zarvo {

void buildSinglePlayer(platform::Scene& scene) {
    MatchScene<SinglePlayerTable> match(scene);
    // The human sits near; only the human's stack takes taps, and only once play starts.
    auto& player = match.row(objects::kSinglePlayerSeats[0], kNearSeat, true, true);
    auto& computer = match.row(objects::kSinglePlayerSeats[1], kFarSeat, false, false);
    // The level chosen in the settings, from this match on.
    const int level = levelFromSetting(scene.settings().getInt(keys::kLevel));
    // Pace and overlooking are set on the computer's row alone; the level leaves the human's row
    // as it was made.
    computer.animSpeed = opponentLevel(level).pace;
    computer.overlookPerMille = opponentLevel(level).overlookPerMille;
    // Only a stored 1 turns this on; 0 or any other number counts as off.
    const bool careful = scene.settings().getInt(keys::kCarefulPlay) == 1;
    player.carefulPlay = careful;
    computer.carefulPlay = careful;
    const bool leftHanded = scene.settings().getInt(keys::kLeftHanded) == 1;
    // Both rows take the same flag, so a left-handed player's choice changes the computer's row
    // too.
    player.stackOtherEnd = leftHanded;
    computer.stackOtherEnd = leftHanded;
    match.centre();
    match.finish<Init_Controller>(player, computer, kAgainstComputer);
    // The level passed here is the one that set the computer's pace, not a second reading of the
    // setting.
    recordMatch(match, player, level);
    teachFirstMatch(match, player);
}

} // namespace zarvo

#include "scenes/MatchScene.hpp"
#include "scenes/Scenes.hpp"
#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Init_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/Stack_Controller.hpp"

namespace zarvo {

namespace {

// The computer's pace factor. At 1/3 or more, two renewals lie far enough apart for the first
// one's flips to finish before a reshuffle gathers the cards; at 1 it wins about two matches
// in five against a quick player.
constexpr float kComputerPace = 1.0f;

} // namespace

void buildSinglePlayer(platform::Scene& scene) {
    MatchScene<SinglePlayerTable> match(scene);
    // The human sits near; only the human's stack takes taps, and only once play starts.
    auto& player = match.row(objects::kSinglePlayerSeats[0], kNearSeat, true, true);
    auto& computer = match.row(objects::kSinglePlayerSeats[1], kFarSeat, false, false);
    computer.animSpeed = kComputerPace;
    match.centre();
    match.finish<Init_Controller>(player, computer);
}

} // namespace zarvo

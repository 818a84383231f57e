#pragma once

#include <exception>
#include <functional>

namespace platform::sdl {

class SdlGame;

// Hands the game to the browser: from now on the browser calls a frame of it once per display
// frame (requestAnimationFrame), and returns. The page hidden is the background: the browser
// stops calling, and the game hears of it at once, so the clock and the sound stop together.
// Back comes from Escape and from the browser's Back; the settings and analytics are written
// through to the browser's storage, where this game's changes go onto another tab's (a setting
// its own key, a statistic a count raised). While nothing moves the browser calls no frame,
// until an event, Back or the engine's next timed change. The game must stay alive while the
// page does. `firstTask` runs in the first display frame, before the game's first frame (in the
// next one): work the start-up leaves to a task of its own. The sound starts in a task of its
// own after the first frame is on screen (SdlGameOptions::soundAfterFirstFrame false). A picture
// that cannot be drawn or decoded between frames stops the game, and `failed` says why.
void runInBrowser(SdlGame& game, std::function<void()> firstTask = {},
                  std::function<void(const std::exception&)> failed = {});

} // namespace platform::sdl

#pragma once

namespace platform::sdl {

// Without a sound card ALSA prints a screenful of its own errors while SDL looks for a device,
// though the game then runs silently all the same and says so in one line. Loads ALSA's
// library ahead of SDL and gives it an error handler that prints nothing; SDL's own loading
// of the library later finds it loaded, handler and all. Does nothing where ALSA is absent.
void quietAlsa();

} // namespace platform::sdl

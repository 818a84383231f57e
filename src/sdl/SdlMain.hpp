#pragma once

// The game's entry point is SDL's main: on Android SDL's activity calls it by that name, on
// the desktop it is the plain main. Include this in the file that defines main(argc, argv).
#include <SDL_main.h>

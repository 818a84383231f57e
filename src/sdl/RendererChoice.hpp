#pragma once

#include <cstdint>
#include <string>

namespace platform::sdl {

// What the choice of renderer rests on, gathered from the system before the window is made.
struct GraphicsFacts {
    std::string videoDriver;       // SDL's: "x11", "wayland", "android", "emscripten", …
    std::string requested;         // SDL_RENDER_DRIVER as the player set it; empty if not
    bool glForcedSoftware = false; // LIBGL_ALWAYS_SOFTWARE asks Mesa for its rasteriser
    bool gpuRenderNode = false;    // a GPU's render node (/dev/dri/renderD*) is there
    bool displayHasDri = false;    // the X server hands GL to a GPU driver (DRI3 or DRI2)
};

// The renderer to make and the window flags it needs, so that SDL need not make the window again.
struct RendererPlan {
    std::string driver; // SDL's render driver name; empty: SDL's own accelerated choice
    std::uint32_t windowFlags = 0;
    // SDL's window surface straight to the display, not through a GL texture.
    bool plainFramebuffer = false;
};

// Hardware GL or GLES where there is a GPU; SDL's software renderer where GL would be Mesa's
// software rasteriser (llvmpipe, softpipe, swrast: dozens of threads and 100 MiB to draw what the
// software renderer draws alone), and when asked for.
RendererPlan chooseRenderer(const GraphicsFacts& facts, bool softwareAsked);

// Looks at this system: the video driver SDL runs, the environment, the GPU and the display.
GraphicsFacts gatherGraphicsFacts();

} // namespace platform::sdl

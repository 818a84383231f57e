// Which renderer the game makes on which system, and the window flags that come with it.
#include "sdl/RendererChoice.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

namespace {

using platform::sdl::chooseRenderer;
using platform::sdl::GraphicsFacts;

// One row of the table. As the rows show, the facts are in order: the video system, the renderer
// the player named, whether Mesa is told to rasterise, whether there is a GPU, and whether X
// offers DRI. An empty driver leaves the choice to SDL.
struct Case {
    const char* name;
    GraphicsFacts facts;
    bool softwareAsked;
    const char* driver;
    bool glWindow;
};

// The facts are passed in as plain values, so every system's row runs on whatever machine does the
// testing. The rows also fix what wins: a named renderer holds with or without a GPU, and asking
// for software beats a GPU. Missing DRI rules out GL on x11 but not on wayland.
TEST(RendererChoice, HardwareGlWhereThereIsAGpuAndSoftwareWhereGlWouldRunOnTheCpu) {
    const Case cases[] = {
        {"x11 with a GPU", {"x11", "", false, true, true}, false, "opengl", true},
        {"x11 without a GPU: llvmpipe", {"x11", "", false, false, false}, false, "software", false},
        {"Xvfb on a GPU machine: no DRI",
         {"x11", "", false, true, false},
         false,
         "software",
         false},
        {"Mesa told to rasterise", {"x11", "", true, true, true}, false, "software", false},
        {"wayland with a GPU", {"wayland", "", false, true, false}, false, "opengl", true},
        {"wayland without one", {"wayland", "", false, false, false}, false, "software", false},
        {"android", {"android", "", false, false, false}, false, "opengles2", true},
        {"a browser", {"emscripten", "", false, false, false}, false, "opengles2", true},
        {"windows: SDL's choice", {"windows", "", false, false, false}, false, "", false},
        {"offscreen", {"x11", "", false, true, true}, true, "software", false},
        {"the player's own choice",
         {"x11", "opengles2", false, false, false},
         false,
         "opengles2",
         true},
        {"the player's software", {"x11", "software", false, true, true}, false, "software", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plan = chooseRenderer(c.facts, c.softwareAsked);
        EXPECT_EQ(plan.driver, c.driver);
        // Looks at the one flag only, so a plan may carry other window flags without failing here.
        EXPECT_EQ((plan.windowFlags & SDL_WINDOW_OPENGL) != 0, c.glWindow);
        // The software renderer's picture goes straight to the window, not through GL.
        EXPECT_EQ(plan.plainFramebuffer, plan.driver == "software");
    }
}

} // namespace

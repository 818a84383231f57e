/*
 * Gathers facts about the video driver, the environment and the GPU, then turns them into a render
 * driver name and window flags. Only the gathering touches the system; the choice depends on its
 * arguments alone. SDL's video driver has to be running before the facts are gathered, because its
 * name decides whether the X server is asked and which branch the choice takes.
 */
#include "sdl/RendererChoice.hpp"

#include <SDL.h>

#include <filesystem>
#include <string_view>

namespace platform::sdl {

namespace {

RendererPlan software() {
    return {"software", 0, true};
}

bool startsWith(std::string_view s, std::string_view prefix) {
    // substr stops at the end of a shorter s, which then compares unequal.
    return s.substr(0, prefix.size()) == prefix;
}

bool renderNodePresent() {
    std::error_code ec;
    // With ec passed, a missing /dev/dri yields an empty range instead of an exception, and the
    // answer is false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (startsWith(entry.path().filename().string(), "renderD")) {
            return true;
        }
    }
    return false;
}

// Whether the X server offers DRI3 or DRI2, without which Mesa draws GL on the CPU. Xlib is
// already loaded with SDL's X11 driver; a short connection of its own asks.
bool xServerHasDri() {
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib) {
        return false;
    }
    using Open = void* (*)(const char*);
    using Close = int (*)(void*);
    using Query = int (*)(void*, const char*, int*, int*, int*);
    auto open = reinterpret_cast<Open>(SDL_LoadFunction(xlib, "XOpenDisplay"));
    auto close = reinterpret_cast<Close>(SDL_LoadFunction(xlib, "XCloseDisplay"));
    auto query = reinterpret_cast<Query>(SDL_LoadFunction(xlib, "XQueryExtension"));
    bool dri = false;
    if (open && close && query) {
        // A null name opens the display that DISPLAY names.
        if (void* display = open(nullptr)) {
            int opcode = 0;
            int event = 0;
            int error = 0;
            dri = query(display, "DRI3", &opcode, &event, &error) ||
                  query(display, "DRI2", &opcode, &event, &error);
            close(display);
        }
    }
    // The three function pointers may not be used after this, so the display is closed first.
    SDL_UnloadObject(xlib);
    return dri;
}

} // namespace

RendererPlan chooseRenderer(const GraphicsFacts& facts, bool softwareAsked) {
    if (softwareAsked || facts.requested == "software") {
        return software();
    }
    if (!facts.requested.empty()) {
        // Both opengl and opengles2 match the prefix and get the flag; direct3d gets 0.
        return {facts.requested,
                startsWith(facts.requested, "opengl") ? std::uint32_t{SDL_WINDOW_OPENGL} : 0u,
                false};
    }
    const std::string& v = facts.videoDriver;
    if (v == "x11" || v == "wayland" || v == "kmsdrm") {
        // The DRI answer counts on x11 alone: under wayland and kmsdrm it is never asked for and
        // stays false.
        const bool cpuGl =
            facts.glForcedSoftware || !facts.gpuRenderNode || (v == "x11" && !facts.displayHasDri);
        if (cpuGl) {
            return software();
        }
        return {"opengl", SDL_WINDOW_OPENGL, false};
    }
    if (v == "android" || v == "emscripten" || v == "uikit") {
        return {"opengles2", SDL_WINDOW_OPENGL, false};
    }
    return {}; // Direct3D or Metal: SDL's own choice, which needs no flags of ours
}

GraphicsFacts gatherGraphicsFacts() {
    GraphicsFacts facts;
    if (const char* driver = SDL_GetCurrentVideoDriver()) {
        facts.videoDriver = driver;
    }
    if (const char* requested = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        facts.requested = requested;
    }
    const char* forced = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
    facts.glForcedSoftware =
        forced && *forced && std::string_view(forced) != "0" && std::string_view(forced) != "false";
    facts.gpuRenderNode = renderNodePresent();
    // Without a render node the choice comes out the same whatever the X server says, so the
    // connection is spared.
    if (facts.videoDriver == "x11" && facts.gpuRenderNode) {
        facts.displayHasDri = xServerHasDri();
    }
    return facts;
}

} // namespace platform::sdl

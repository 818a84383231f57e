#include "ScreenWatch.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace bench {

struct ScreenWatch::Picture {
    int width, height;
    std::vector<std::uint32_t> pixels; // 0x00RRGGBB
    bool operator==(const Picture&) const = default;
};

namespace {

void save(const ScreenWatch::Picture* picture, const std::string& path);

Display* asDisplay(void* d) {
    return static_cast<Display*>(d);
}

// Windows can vanish between listing and asking about them; such an error is no fault here.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    long size() const { return static_cast<long>(width) * height; }
};

// The largest viewable top-level window, clipped to the screen (there is no window manager, so
// programs' windows are the root's children; GTK's and Qt's hidden helper windows are 1 x 1 or
// off screen and fall away here).
Area largestWindow(Display* d) {
    const Window root = DefaultRootWindow(d);
    const int screenW = DisplayWidth(d, DefaultScreen(d));
    const int screenH = DisplayHeight(d, DefaultScreen(d));
    Window rootOut = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Area best;
    if (!XQueryTree(d, root, &rootOut, &parent, &children, &count)) {
        return best;
    }
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) {
            continue;
        }
        Area clipped;
        clipped.x = std::max(a.x, 0);
        clipped.y = std::max(a.y, 0);
        clipped.width = std::min(a.x + a.width, screenW) - clipped.x;
        clipped.height = std::min(a.y + a.height, screenH) - clipped.y;
        if (clipped.width >= 64 && clipped.height >= 64 && clipped.size() > best.size()) {
            best = clipped;
        }
    }
    if (children) {
        XFree(children);
    }
    return best;
}

} // namespace

ScreenWatch::ScreenWatch() : display_(XOpenDisplay(nullptr)) {
    if (!display_) {
        throw std::runtime_error("cannot open the X display");
    }
    XSetErrorHandler(ignoreXError);
}

ScreenWatch::~ScreenWatch() {
    XCloseDisplay(asDisplay(display_));
}

ScreenWatch::Look ScreenWatch::look() {
    Display* d = asDisplay(display_);
    const Area area = largestWindow(d);
    if (area.size() == 0) {
        return {first_ != nullptr, false};
    }
    // Read from the root: with nothing on top, that is what the window shows, and unlike the
    // window itself it can be read when part of the window lies off screen.
    XImage* image =
        XGetImage(d, DefaultRootWindow(d), area.x, area.y, static_cast<unsigned>(area.width),
                  static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (!image) {
        return {first_ != nullptr, false};
    }
    if (image->bits_per_pixel != 32) {
        XDestroyImage(image);
        throw std::runtime_error("the X screen must have 24-bit colour");
    }
    Picture p{area.width, area.height, {}};
    p.pixels.resize(static_cast<std::size_t>(area.size()));
    for (int y = 0; y < area.height; ++y) {
        std::memcpy(&p.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(area.width)],
                    image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                    static_cast<std::size_t>(area.width) * 4);
    }
    XDestroyImage(image);
    for (std::uint32_t& c : p.pixels) {
        c &= 0xffffffu; // the byte above the colour is padding
    }
    const bool changed = !latest_ || !(*latest_ == p);
    if (changed) {
        latest_ = std::make_unique<Picture>(std::move(p));
    }
    if (!first_) {
        const std::uint32_t one = latest_->pixels.front();
        if (std::all_of(latest_->pixels.begin(), latest_->pixels.end(),
                        [one](std::uint32_t c) { return c == one; })) {
            return {false, changed};
        }
        first_ = std::make_unique<Picture>(*latest_);
    }
    return {true, changed};
}

void ScreenWatch::saveFirstPicture(const std::string& path) const {
    save(first_.get(), path);
}

void ScreenWatch::saveLatestPicture(const std::string& path) const {
    save(latest_.get(), path);
}

namespace {

void save(const ScreenWatch::Picture* picture, const std::string& path) {
    if (!picture) {
        throw std::runtime_error("no window was painted");
    }
    // SDL only reads the pixels here.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(picture->pixels.data()), picture->width, picture->height, 32,
        picture->width * 4, SDL_PIXELFORMAT_RGB888);
    const bool saved = s && IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!saved) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
}

} // namespace

} // namespace bench

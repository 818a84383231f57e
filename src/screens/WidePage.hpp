#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

#include <vector>

namespace zarvo {

// Where one part of a page lies when the page is arranged for a wide screen: its place on the
// page and its scale, in the page's own (canvas) units as the portrait page is built.
struct WidePart {
    platform::SceneObject* object = nullptr;
    platform::Vec2 at{0.0f};
    float scale = 1.0f;
    // Its rectangle's size there, in its own units before the scale; zero: as built.
    platform::Vec2 size{0.0f};
    // Whether its text starts at its rectangle's left edge there (as it does where built so).
    bool alignLeft = false;
};

// A page of the canvas laid out for the screen's shape, at the scene's start and whenever the
// window changes shape. On a phone the page stays as built, in the portrait frame. Where the
// view is wider than the frame, the page takes its wide arrangement (its parts across the width,
// its framed panel round them all) scaled up to fill the view as far as it fits, when that makes
// it larger than the portrait page; the veil goes on to the view's edges. This is the table's
// rule too: the wide layout only where it is the larger.
class WidePage : public platform::Behaviour {
public:
    // The page: a veil over the canvas whose children are the parts.
    platform::SceneObject* page = nullptr;
    platform::SceneObject* canvas = nullptr;
    // The panel drawn round the parts (its picture's face 344 of 400 pixels a side): sized to
    // hold them all, `padding` clear of the outermost. Null: none.
    platform::SceneObject* panel = nullptr;
    float padding = 0.0f;
    // Every child of the page but the panel, each with its wide place.
    std::vector<WidePart> parts;

    void onSceneStart() override { arrange(); }
    void onScreenChanged() override { arrange(); }
    // The wide place of `object`, one of the parts; null for another.
    WidePart* partOf(const platform::SceneObject& object);

private:
    struct Built {
        platform::Vec3 at;
        platform::Vec3 scale;
        platform::Vec2 size;
        bool alignLeft;
    };
    void arrange();
    void capture();
    // How much larger than built the page is shown on a phone: 1 but where the phone has become
    // wider for its height than the page's (`frame`, in the canvas's units).
    float phoneGrowth(platform::Vec2 frame) const;
    // The wide arrangement's extent round its middle, padding included, in page units.
    platform::Vec2 wideBox(platform::Vec2& middle) const;

    std::vector<Built> built_;
    platform::Vec2 builtPageSize_{0.0f};
    platform::Vec2 builtPanelSize_{0.0f};
    platform::Vec3 builtPanelAt_{0.0f};
};

// The view's size in the canvas's units: the frame's on a phone, more on any other shape.
platform::Vec2 viewInCanvas(const platform::SceneObject& canvas);
// The scene's frame in the canvas's units: the canvas's own size, until the frame takes another
// shape than the canvas was made in.
platform::Vec2 frameInCanvas(const platform::SceneObject& canvas);

} // namespace zarvo

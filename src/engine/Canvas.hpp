#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Sprite.hpp"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Camera;
struct Screen;

// The size of a UI element in its parent's units (canvas units under a canvas), centred on its
// object's position. Position and scale are the object's own local transform.
class RectTransform : public Component {
public:
    Vec2 size{100.0f, 100.0f};

    float width() const { return size.x; }
    float height() const { return size.y; }
    // Whether a world point lies inside the rectangle, through the object's full transform;
    // `below` more of the rectangle's units under its lower edge count as inside.
    bool containsWorldPoint(Vec2 world, float below = 0.0f) const;
};

// A screen-space canvas: a rectangle of C_w x C_h canvas units, k world units per unit, that
// follows the camera so that it always fills the scene's frame. It keeps the frame's shape as
// it was when the canvas was made: a frame that takes another shape later holds it whole, as
// large as fits, so that its panels and buttons keep their places. Its UI is drawn after the
// world.
class Canvas : public Component {
public:
    explicit Canvas(float referenceHeight = 1920.0f) : referenceHeight_(referenceHeight) {}

    // Sizes the canvas to the scene's frame (a screen of its shape) and centres it on the camera:
    // panels and buttons keep the frame's shape whatever the window's.
    void fitToView(const Camera& camera, const Screen& frame);

protected:
    void onAttach() override;

private:
    float referenceHeight_;
    // Width per height of the frame the canvas was made in.
    float aspect_ = 0.0f;
    RectTransform* rect_ = nullptr;
};

// A text label centred in its rectangle. fontSize is in the rectangle's units.
class Text : public Component {
public:
    std::string text;
    float fontSize = 64.0f;
    Color color = kWhite;
    // A drop shadow drawn under the glyphs, `shadowOffset` away in the rectangle's units; its
    // alpha is multiplied by the text's, so it fades with it. Transparent: none.
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    Vec2 shadowOffset{0.0f};
    // Whether the words start at the rectangle's left edge rather than sit in its middle.
    bool alignLeft = false;
};

// A picture stretched over its rectangle.
class Image : public Component {
public:
    const Sprite* sprite = nullptr;
    Color color = kWhite;
};

// Fires its click handlers when a finger is lifted over the button it went down on.
class Button : public Component {
public:
    bool interactable = true;
    // How much further down than its rectangle it takes taps, in the rectangle's units: a tap
    // area taller than the drawn button where nothing else lies under it.
    float reachBelow = 0.0f;
    // Drawn while a finger is held on the button.
    Color pressedTint{0.85f, 0.85f, 0.85f, 1.0f};

    // Runs `handler` on every click for as long as `owner` lives; it goes with its owner.
    void addClickHandler(const Component& owner, std::function<void()> handler);
    void click();
    bool pressed() const { return pressedBy_ > 0; }

private:
    friend class InputDispatcher;
    struct Handler {
        std::uint64_t owner; // by id: the owner may go before the button
        std::function<void()> run;
    };
    std::vector<Handler> handlers_;
    int pressedBy_ = 0;
};

} // namespace platform

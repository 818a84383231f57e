#pragma once

#include "engine/Math.hpp"

#include <vector>

namespace platform {
class RectTransform;
class SceneObject;
} // namespace platform

namespace zarvo {

// One seat's part of the result screen: its half of the canvas (a container) with the titles
// and buttons in it, and the icons, which are sprites of the table.
struct ResultSide {
    platform::SceneObject* side = nullptr;
    std::vector<platform::SceneObject*> titles;
    std::vector<platform::SceneObject*> icons;
    // "Play again" first, then "Main menu".
    std::vector<platform::SceneObject*> buttons;
    // Turned half round, facing the far seat.
    bool turned = false;
};

// The result screen on a screen wider than a phone's: each seat's title, line and icon in a
// column with its buttons in a column beside them, as large as the view's height (above the
// banner, and for two people each seat's half of it) allows, the panel round them. On a phone,
// and wherever that would make it no larger, the screen keeps the phone's layout, which this
// takes note of once it is complete.
class WideResult {
public:
    // `iconMiddle`: where the icons' middle lies in their side and `iconHeight` their height,
    // canvas units, before the sides were fitted to the screen.
    void capture(std::vector<ResultSide> sides, platform::SceneObject& panel,
                 platform::RectTransform& canvas, float iconMiddle, float iconHeight);
    // Lays the screen out for the view as it is now.
    void arrange();
    // The result is up: on a wide screen its panel covers the seats' names and the captions,
    // which the table's canvas would draw over it, so they go while it is.
    void setShown(bool shown);

private:
    struct Placed {
        platform::SceneObject* object;
        platform::Vec3 at;
        platform::Vec3 scale;
        platform::Quat rotation;
    };
    // The icons and the panel are sprites of the table laid over the canvas: where the canvas
    // has moved or grown since (a phone that took another shape), their phone places go with it.
    void followCanvas();
    // True when it took the wide arrangement.
    bool arrangeForView();
    void restore();
    // On a phone wider for its height than the one the screen was made on, the phone's layout
    // grows into the width, as far as the height allows.
    void growOnPhone();
    void coverTheTablesWords(bool wide) const;
    // Lines made under a title once the result is known follow it across.
    void placeLines(const ResultSide& s, float x) const;

    std::vector<ResultSide> sides_;
    std::vector<Placed> phone_;
    platform::SceneObject* panel_ = nullptr;
    platform::RectTransform* canvas_ = nullptr;
    float iconMiddle_ = 0.0f;
    float iconHeight_ = 0.0f;
    // The titles' height in their side, and the sides' scale, on the phone.
    float titleY_ = 0.0f;
    float phoneScale_ = 1.0f;
    // The icons' scale before the sides were fitted.
    std::vector<platform::Vec3> iconScales_;
    // The canvas's place and world units per canvas unit, when the phone places were taken.
    platform::Vec3 canvasAt_{0.0f};
    float canvasUnit_ = 1.0f;
    bool shown_ = false;
};

} // namespace zarvo

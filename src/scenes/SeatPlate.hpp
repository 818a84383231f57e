#pragma once

#include "cards/GameNames.hpp"
#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "engine/Tweens.hpp"

#include <string>

namespace zarvo {

// A seat's name and, under it, the cards it still has to get rid of: small, quiet, beside its
// draw stack. Turned half-way round it faces a person across the table.
class SeatPlate {
public:
    // A plate is this share of the table's width wide.
    static constexpr float kWidthShare = 0.3f;

    // The x of a plate's middle beside a stack at `stackX` whose face is `faceWidth` wide,
    // towards the table's middle at `middleX`, whichever end of its row the stack lies at.
    static float besideStack(float stackX, float faceWidth, float tableWidth, float middleX) {
        const float beside = 0.5f * faceWidth + kBesideShare * tableWidth;
        return stackX < middleX ? stackX + beside : stackX - beside;
    }

    // `at` in canvas units from the canvas centre; `height` of the plate in canvas units.
    SeatPlate(platform::Scene& scene, platform::SceneObject& canvas, const std::string& name,
              platform::Vec2 at, float width, float height, bool turned) {
        auto& plate = scene.createObject(objects::kSeatPlate, &canvas);
        plate_ = &plate;
        plate.addComponent<platform::RectTransform>().size = {width, height};
        plate.setLocalPosition({at, 0.0f});
        if (turned) {
            plate.setLocalRotation(platform::quatFromEuler({0.0f, 0.0f, 180.0f}));
        }
        name_ = &line(scene, plate, name, {width, 0.55f * height}, 0.25f * height, 0.42f * height,
                      kNameColour);
        count_ = &line(scene, plate, "", {width, 0.45f * height}, -0.27f * height, 0.32f * height,
                       kCountColour);
    }

    // `at` in canvas units from the canvas centre.
    void moveTo(platform::Vec2 at) { plate_->setLocalPosition({at, 0.0f}); }
    // Grown `scale` times about its middle: where the felt has room, a plate legible from afar.
    void grow(float scale) { plate_->setLocalScale({scale, scale, 1.0f}); }
    // Its size and its smaller line's font as built, in canvas units.
    platform::Vec2 size() const { return plate_->getComponent<platform::RectTransform>()->size; }
    float smallerFont() const { return count_->fontSize; }

    void show(int cardsLeft) {
        if (cardsLeft != shown_) {
            shown_ = cardsLeft;
            count_->text = std::to_string(cardsLeft) + (cardsLeft == 1 ? " card" : " cards");
        }
    }

    // Goes under a result screen that covers it.
    void fadeOut(platform::Tweens& tweens, float seconds) {
        tweens.fade(*name_, 0.0f, seconds);
        tweens.fade(*count_, 0.0f, seconds);
    }

private:
    static constexpr float kBesideShare = 0.17f;
    static constexpr platform::Color kNameColour{1.0f, 0.97f, 0.90f, 0.85f};
    // At least 4.5:1 against the felt, as small text needs.
    static constexpr platform::Color kCountColour{0.88f, 0.96f, 0.90f, 0.9f};
    static constexpr platform::Color kShadow{0.0f, 0.08f, 0.04f, 0.45f};

    static platform::Text& line(platform::Scene& scene, platform::SceneObject& plate,
                                const std::string& text, platform::Vec2 size, float y,
                                float fontSize, platform::Color colour) {
        auto& o = scene.createObject("SeatLine", &plate);
        o.addComponent<platform::RectTransform>().size = size;
        o.setLocalPosition({0.0f, y, 0.0f});
        auto& t = o.addComponent<platform::Text>();
        t.text = text;
        t.fontSize = fontSize;
        t.color = colour;
        t.shadowColor = kShadow;
        t.shadowOffset = {0.03f * fontSize, -0.07f * fontSize};
        return t;
    }

    platform::SceneObject* plate_ = nullptr;
    platform::Text* name_ = nullptr;
    platform::Text* count_ = nullptr;
    int shown_ = -1;
};

} // namespace zarvo

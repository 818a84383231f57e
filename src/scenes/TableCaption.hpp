#pragma once

#include "cards/GameNames.hpp"
#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "engine/Tweens.hpp"

#include <string>
#include <vector>

namespace zarvo {

// A short line for what the game does on its own ("No moves — new cards", "Shuffling…"), in
// the felt between a row and the piles. A text takes no taps, so it never stands between a
// finger and a card. At a table for two a copy in the far half is turned to face that seat.
class TableCaption {
public:
    // The words: one for the near seat, and one per face-to-face seat beyond it.
    void add(platform::Scene& scene, platform::SceneObject& canvas, platform::Vec2 at, float width,
             float fontSize, bool turned) {
        auto& o = scene.createObject(objects::kTableCaption, &canvas);
        o.addComponent<platform::RectTransform>().size = {width, 1.6f * fontSize};
        o.setLocalPosition({at, 0.0f});
        if (turned) {
            o.setLocalRotation(platform::quatFromEuler({0.0f, 0.0f, 180.0f}));
        }
        auto& t = o.addComponent<platform::Text>();
        t.fontSize = fontSize;
        t.color = kHidden;
        t.shadowColor = kShadow;
        t.shadowOffset = {0.03f * fontSize, -0.07f * fontSize};
        lines_.push_back(&t);
    }

    // Line `i` (in the order added) moves to `at`, canvas units from the canvas centre.
    void moveTo(std::size_t i, platform::Vec2 at) {
        lines_.at(i)->object().setLocalPosition({at, 0.0f});
    }

    // Shows `words` until `until` on the game clock (or until told otherwise).
    void say(platform::Tweens& tweens, const std::string& words, double until) {
        until_ = until;
        if (words == shown_) {
            return;
        }
        shown_ = words;
        for (platform::Text* t : lines_) {
            t->text = words;
            tweens.fade(*t, kShown.a, kFade);
        }
    }

    // The words go at the next update.
    void stop(double now) { until_ = now; }

    // Fades the words out once their time has come.
    void update(platform::Tweens& tweens, double now) {
        if (!shown_.empty() && now >= until_) {
            shown_.clear();
            for (platform::Text* t : lines_) {
                tweens.fade(*t, 0.0f, kFade);
            }
        }
    }

    bool showing() const { return !shown_.empty(); }
    // When the words shown go, on the game clock.
    double until() const { return until_; }
    const std::vector<platform::Text*>& lines() const { return lines_; }

private:
    static constexpr float kFade = 0.2f;
    static constexpr platform::Color kShown{1.0f, 0.95f, 0.8f, 0.95f};
    static constexpr platform::Color kHidden{1.0f, 0.95f, 0.8f, 0.0f};
    static constexpr platform::Color kShadow{0.0f, 0.08f, 0.04f, 0.6f};

    std::vector<platform::Text*> lines_;
    std::string shown_;
    double until_ = 0.0;
};

} // namespace zarvo

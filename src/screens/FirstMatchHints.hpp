#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Sequence.hpp"

#include <functional>
#include <string>
#include <vector>

namespace zarvo {

// On the very first single-player match of an install, short hints in the table's style: the
// rule during the countdown, and how to draw the first time the person has no card to play. A
// hint is only a picture: taps go through it to the table, and the next one takes it away.
class FirstMatchHints : public platform::Behaviour {
public:
    static constexpr const char* kRuleHint =
        "Tap a card one higher or lower than a pile — aces and twos are neighbours";
    static constexpr const char* kDrawHint = "No move? Tap your stack to draw";

    // The canvas over the table that carries the hints.
    platform::SceneObject* canvas = nullptr;
    // The felt the hints lie on, in canvas units from the canvas centre: clear of the
    // countdown, of the person's row and of every card. Asked once the cards are dealt.
    struct Room {
        platform::Vec2 centre;
        platform::Vec2 size;
    };
    std::function<Room()> room;
    // The match is still on.
    std::function<bool()> matchRunning;
    // No card of the person's row fits, and a slot is free with cards left to draw.
    std::function<bool()> personMustDraw;

    void onSceneStart() override;

    // A hint's words filled into lines for a room `room` large (canvas units), and their font.
    struct Layout {
        std::vector<std::string> lines;
        float font = 0.0f;
    };
    static Layout layOut(const std::string& text, platform::Vec2 room);

    // The hint on screen now, or null.
    const platform::SceneObject* shownHint() const { return hint; }

private:
    void show(const std::string& text);
    void hide();
    platform::Sequence waitForFirstDraw();
    Room room_{};
    // A tap came before the rule showed: it is not shown any more.
    bool hidden = false;

    platform::SceneObject* hint = nullptr;
    platform::SequenceHandle watching;
};

} // namespace zarvo

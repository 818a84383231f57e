#pragma once

#include "engine/Math.hpp"

#include <cstdint>
#include <map>

namespace platform {

class Scene;
class Button;

// One finger (or the mouse) going down or up at a point of the screen, in pixels from the
// top-left corner.
struct PointerEvent {
    enum class Phase { Down, Up };
    int finger = 0;
    Vec2 screenPoint{0.0f};
    Phase phase = Phase::Down;
};

// A key of the keyboard read as typing (a desktop's keyboard, a phone's hardware one): a letter
// (as its capital) or a digit, Delete (Backspace) or Enter. The game has no text fields; a
// scene that takes typing (a code's keypad) reads these.
struct TypedKey {
    enum class Kind { Character, Delete, Enter };
    Kind kind = Kind::Character;
    char character = 0;
};

// Routes presses: UI buttons first (topmost first), then the topmost enabled collider under the
// finger. A button clicks when the same finger is lifted over it. Each finger is its own tap.
class InputDispatcher {
public:
    void dispatch(Scene& scene, const PointerEvent& event);
    // Ends the finger's press without a click: it was lifted where the scene does not take it.
    void cancel(Scene& scene, int finger);
    // Forgets presses on buttons of a scene that is going away: ids name components of one
    // scene only.
    void reset() { pressed_.clear(); }

private:
    Button* buttonAt(Scene& scene, Vec2 world) const;
    // Forgets the finger's press; the button it held, if it is still there.
    Button* release(Scene& scene, int finger);
    bool tapCollider(Scene& scene, Vec2 world) const;

    // The pressed button of each finger, by id: it may go before the finger is lifted.
    std::map<int, std::uint64_t> pressed_;
};

} // namespace platform

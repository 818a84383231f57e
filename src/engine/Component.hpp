#pragma once

#include <cstdint>

namespace platform {

class SceneObject;
class Scene;
class Sequence;
class SequenceHandle;
class Tweens;

// Anything attached to a scene object. The object owns its components.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& object() const { return *object_; }
    Scene& scene() const;
    bool isDestroyed() const { return destroyed_; }
    // Order in which components were created in the scene; draws and taps break ties with it.
    // Objects and components share the count, so it names one of them within its scene: held
    // instead of a pointer wherever the component may go first.
    std::uint64_t creationIndex() const { return creationIndex_; }

protected:
    // Called once the component sits on its object (object() and scene() are usable).
    virtual void onAttach() {}

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* object_ = nullptr;
    std::uint64_t creationIndex_ = 0;
    bool destroyed_ = false;
};

// A component with game logic: it can be switched off, hears about the scene's start and runs
// timed sequences on its object.
class Behaviour : public Component {
public:
    bool enabled = true;

    // Called once in the scene's first frame, for every behaviour in creation order.
    virtual void onSceneStart() {}
    // Called, in creation order, when the scene's frame took another shape after the scene
    // started (a scene whose frame follows the window): the world is laid out for the new frame
    // here, the camera first. The canvases are fitted to it after, then onScreenChanged follows.
    virtual void onFrameChanged() {}
    // Called, in creation order, when the window takes another size or shape after the scene
    // started: the camera's view and the canvases already have their new extent.
    virtual void onScreenChanged() {}

    // Runs the sequence's first step now; the rest follows in later frames. The sequence belongs
    // to this behaviour and dies with it or with its object; the handle can end it sooner.
    SequenceHandle startSequence(Sequence sequence);

    Tweens& tweens() const;
};

// A behaviour that answers taps on its object's collider while it is enabled.
class Tappable : public Behaviour {
public:
    // Returns whether the tap had an effect.
    virtual bool onTap() = 0;
};

} // namespace platform

#pragma once

#include "engine/Easing.hpp"
#include "engine/Math.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

class Component;
class SceneObject;
class SpriteRenderer;
class Image;
class Text;

// Animates a property of an object or component towards a target over a duration.
// Elapsed time becomes progress 0..1 (shared), progress becomes the property (per kind).
// A new tween of the same property on the same target replaces the running one and starts
// from where the property stands; duration 0 sets the value at once. Tweens die with their
// target: the scene kills them, by the target's id, before the target goes.
class Tweens {
public:
    void move(SceneObject& object, Vec3 worldPosition, float duration, Ease e = Ease::OutQuad);
    // Turns to the given Euler angles (degrees), each axis the shorter way round.
    void rotate(SceneObject& object, Vec3 eulerDegrees, float duration, Ease e = Ease::OutQuad);
    void scale(SceneObject& object, Vec3 localScale, float duration, Ease e = Ease::OutQuad);
    void fade(SpriteRenderer& renderer, float alpha, float duration, Ease e = Ease::OutQuad);
    void fade(Image& image, float alpha, float duration, Ease e = Ease::OutQuad);
    void fade(Text& text, float alpha, float duration, Ease e = Ease::OutQuad);

    // Where the object's running move ends, if it is moving.
    std::optional<Vec3> moveTarget(const SceneObject& object) const;
    // The object's running move ends at `worldPosition` instead, at the time it was to end:
    // it goes on from where it stands now. No effect on an object not moving.
    void redirect(SceneObject& object, Vec3 worldPosition);
    // The same for a running scale: it ends at `localScale` instead. Returns whether the object
    // was scaling.
    bool redirectScale(SceneObject& object, Vec3 localScale);

    // Returns whether a tween ended: what is tweening is no longer the same.
    bool advance(double delta);
    // Drops every tween on this target.
    void kill(const SceneObject& target);
    void kill(const Component& target);
    void killAll() { tweens_.clear(); }
    std::size_t running() const { return tweens_.size(); }
    bool isTweening(const SceneObject& target) const;

private:
    // An object or a component by its creation index: the two share the count.
    struct Target {
        Target(const SceneObject* object);
        Target(const Component* component);
        bool operator==(const Target&) const = default;
        std::uint64_t id;
    };
    enum class Property { Position, Rotation, Scale, Alpha };
    struct Tween {
        Target target;
        Property property;
        double duration;
        double elapsed;
        Ease ease;
        std::function<void(float)> apply; // eased progress -> property
        Vec3 to{0.0f};                    // a move's end
    };
    Tween* find(Target target, Property property);
    void add(Target target, Property property, float duration, Ease e,
             std::function<void(float)> apply);
    void fadeColor(Target target, Color& color, float alpha, float duration, Ease e);
    void killTarget(Target target);

    std::vector<Tween> tweens_;
};

} // namespace platform

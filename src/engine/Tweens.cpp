/*
 * Keeps each running animation as a closure that takes eased progress and writes one property. The
 * starters capture the present value as the start and pass through add(), which leaves at most one
 * tween per target and property; advance() then moves them all. redirect() and redirectScale()
 * swap the closure of a running tween and leave its clock alone. The closures hold references to
 * the object or colour, so a target's tweens must be killed before it goes.
 */
#include "engine/Tweens.hpp"

#include "engine/Canvas.hpp"
#include "engine/Clock.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"

#include <algorithm>

namespace platform {

namespace {
// Lands exactly on the target at the end, whatever rounding did on the way.
template <class T> T lerpTo(T from, T to, float p) {
    return p >= 1.0f ? to : from + (to - from) * p;
}
} // namespace

Tweens::Target::Target(const SceneObject* object) : id(object->creationIndex()) {}

Tweens::Target::Target(const Component* component) : id(component->creationIndex()) {}

void Tweens::add(Target target, Property property, float duration, Ease e,
                 std::function<void(float)> apply) {
    // The old tween goes even when the new one has no duration, or the next advance() would
    // overwrite the value set at once.
    std::erase_if(tweens_,
                  [&](const Tween& t) { return t.target == target && t.property == property; });
    if (duration <= 0.0f) {
        // Nothing is stored here, so the divisions by duration elsewhere never meet a zero.
        apply(1.0f);
        return;
    }
    tweens_.push_back(Tween{target, property, duration, 0.0, e, std::move(apply)});
}

void Tweens::move(SceneObject& object, Vec3 worldPosition, float duration, Ease e) {
    const Vec3 from = object.position();
    add(&object, Property::Position, duration, e, [&object, from, worldPosition](float p) {
        object.setPosition(lerpTo(from, worldPosition, p));
    });
    // Null when the duration was zero or less: the object is already there and no move is running.
    if (Tween* t = find(&object, Property::Position)) {
        t->to = worldPosition;
    }
}

// The pointer goes into the vector, so it holds only until a tween is next added or dropped.
Tweens::Tween* Tweens::find(Target target, Property property) {
    const auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) {
        return t.target == target && t.property == property;
    });
    return it == tweens_.end() ? nullptr : &*it;
}

std::optional<Vec3> Tweens::moveTarget(const SceneObject& object) const {
    const Target target(&object);
    for (const Tween& t : tweens_) {
        if (t.target == target && t.property == Property::Position) {
            return t.to;
        }
    }
    return std::nullopt;
}

void Tweens::redirect(SceneObject& object, Vec3 worldPosition) {
    Tween* t = find(&object, Property::Position);
    if (!t) {
        return;
    }
    // The rest of the curve, from here to the new end: the same timing, a new way.
    const float done = ease(t->ease, static_cast<float>(t->elapsed / t->duration));
    const Vec3 from = object.position();
    t->to = worldPosition;
    // The closure still receives the progress of the whole tween, so the part already done is
    // taken off and the rest stretched to 0..1. With done = 0.75, p = 0.875 gives 0.125 / 0.25 =
    // 0.5: halfway from here to the new end.
    t->apply = [&object, from, worldPosition, done](float p) {
        // When the curve already stands at its end there is nothing left to divide by, and the
        // next advance() puts the object on the new end.
        const float rest = 1.0f - done;
        object.setPosition(rest <= 0.0f ? worldPosition
                                        : lerpTo(from, worldPosition, (p - done) / rest));
    };
}

bool Tweens::redirectScale(SceneObject& object, Vec3 localScale) {
    Tween* t = find(&object, Property::Scale);
    if (!t) {
        return false;
    }
    // The same rescaling as in redirect(). `to` is left alone because moveTarget() reads it for
    // moves only.
    const float done = ease(t->ease, static_cast<float>(t->elapsed / t->duration));
    const Vec3 from = object.localScale();
    t->apply = [&object, from, localScale, done](float p) {
        const float rest = 1.0f - done;
        object.setLocalScale(rest <= 0.0f ? localScale
                                          : lerpTo(from, localScale, (p - done) / rest));
    };
    return true;
}

void Tweens::rotate(SceneObject& object, Vec3 eulerDegrees, float duration, Ease e) {
    const Vec3 from = object.localEulerAngles();
    // Kept as a turn from the start, so the end may lie outside one circle: from 350 to 10 the
    // turn is +20 and the last angle set is 370.
    const Vec3 delta{shortestDelta(from.x, eulerDegrees.x), shortestDelta(from.y, eulerDegrees.y),
                     shortestDelta(from.z, eulerDegrees.z)};
    add(&object, Property::Rotation, duration, e, [&object, from, delta](float p) {
        object.setLocalEulerAngles(lerpTo(from, from + delta, p));
    });
}

void Tweens::scale(SceneObject& object, Vec3 localScale, float duration, Ease e) {
    const Vec3 from = object.localScale();
    add(&object, Property::Scale, duration, e, [&object, from, localScale](float p) {
        object.setLocalScale(lerpTo(from, localScale, p));
    });
}

void Tweens::fadeColor(Target target, Color& color, float alpha, float duration, Ease e) {
    const float from = color.a;
    add(target, Property::Alpha, duration, e,
        [&color, from, alpha](float p) { color.a = lerpTo(from, alpha, p); });
}

void Tweens::fade(SpriteRenderer& renderer, float alpha, float duration, Ease e) {
    fadeColor(&renderer, renderer.color, alpha, duration, e);
}

void Tweens::fade(Image& image, float alpha, float duration, Ease e) {
    fadeColor(&image, image.color, alpha, duration, e);
}

void Tweens::fade(Text& text, float alpha, float duration, Ease e) {
    fadeColor(&text, text.color, alpha, duration, e);
}

bool Tweens::advance(double delta) {
    if (delta <= 0.0) {
        return false;
    }
    // Apply first, then drop the finished ones; apply never adds or kills tweens.
    for (Tween& t : tweens_) {
        // Frame deltas add up with rounding: a sum this close to the duration is the duration.
        t.elapsed += delta;
        if (t.elapsed >= t.duration - Clock::kSlack) {
            // Clamping makes the quotient exactly 1 for the last apply, and lets the erase below
            // find the tween finished.
            t.elapsed = t.duration;
        }
        t.apply(ease(t.ease, static_cast<float>(t.elapsed / t.duration)));
    }
    return std::erase_if(tweens_, [](const Tween& t) { return t.elapsed >= t.duration; }) > 0;
}

void Tweens::kill(const SceneObject& target) {
    killTarget(&target);
}

void Tweens::kill(const Component& target) {
    killTarget(&target);
}

void Tweens::killTarget(Target target) {
    // Nothing is applied on the way out: the property stays where the last frame left it.
    std::erase_if(tweens_, [target](const Tween& t) { return t.target == target; });
}

bool Tweens::isTweening(const SceneObject& target) const {
    // Fades run under their component's own id, so a fading renderer does not make its object
    // count as tweening.
    const Target object(&target);
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [object](const Tween& t) { return t.target == object; });
}

} // namespace platform

/*
 * Turns finger-down and finger-up events into button clicks and collider taps. A down looks for a
 * button on the canvases first and then for a collider in the scene; a collider is tapped on the
 * down itself, while a button waits for the same finger's up. In between, the map holds the
 * button's id and the button counts the fingers on it, so dispatch and release change both
 * together.
 */
#include "engine/Input.hpp"

#include "engine/BoxCollider2D.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"

#include <optional>
#include <tuple>

namespace platform {

namespace {

using DrawKey = std::tuple<int, int, std::uint64_t>;

// How high an object draws: its topmost renderer, its own or a child's.
std::optional<DrawKey> drawKey(const SceneObject& object) {
    std::optional<DrawKey> best;
    for (const auto* r : object.getComponents<SpriteRenderer>()) {
        // Tuples compare from the first element on, so (1, 5, 2) beats (1, 4, 9).
        if (r->enabled && (!best || r->sortKey() > *best)) {
            best = r->sortKey();
        }
    }
    for (const SceneObject* child : object.children()) {
        if (!child->activeSelf() || child->isDestroyed()) {
            continue;
        }
        if (auto k = drawKey(*child); k && (!best || *k > *best)) {
            best = k;
        }
    }
    return best;
}

// Buttons of a canvas subtree in drawing order (parents before children).
void collectButtons(const SceneObject& object, std::vector<Button*>& out) {
    if (!object.activeSelf() || object.isDestroyed()) {
        return;
    }
    if (auto* b = object.getComponent<Button>()) {
        out.push_back(b);
    }
    for (const SceneObject* child : object.children()) {
        collectButtons(*child, out);
    }
}

} // namespace

void InputDispatcher::dispatch(Scene& scene, const PointerEvent& event) {
    const Vec2 world = scene.engine().screenToWorld(event.screenPoint);
    if (event.phase == PointerEvent::Phase::Down) {
        scene.notifyPress();
        if (Button* b = buttonAt(scene, world)) {
            pressed_[event.finger] = b->creationIndex();
            // A count, not a flag: with two fingers on the button, lifting one leaves 1.
            ++b->pressedBy_;
            return;
        }
        tapCollider(scene, world);
        return;
    }
    Button* b = release(scene, event.finger);
    // The hit test runs again, so a button since covered by another or no longer interactable does
    // not click.
    if (b && buttonAt(scene, world) == b) {
        b->click();
    }
}

void InputDispatcher::cancel(Scene& scene, int finger) {
    release(scene, finger);
}

Button* InputDispatcher::release(Scene& scene, int finger) {
    auto it = pressed_.find(finger);
    if (it == pressed_.end()) {
        return nullptr;
    }
    Button* b = scene.findComponent<Button>(it->second);
    pressed_.erase(it);
    if (b) { // else gone with its object since the press
        --b->pressedBy_;
    }
    return b;
}

Button* InputDispatcher::buttonAt(Scene& scene, Vec2 world) const {
    for (const Canvas* canvas : scene.canvases()) {
        if (!canvas->object().activeInHierarchy()) {
            continue;
        }
        std::vector<Button*> buttons;
        collectButtons(canvas->object(), buttons);
        // Drawn last is on top.
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
            Button* b = *it;
            const auto* rect = b->object().getComponent<RectTransform>();
            // A button that is not interactable is passed over, so the press can reach one beneath
            // it or a collider.
            if (b->interactable && rect && rect->containsWorldPoint(world, b->reachBelow)) {
                return b;
            }
        }
    }
    return nullptr;
}

bool InputDispatcher::tapCollider(Scene& scene, Vec2 world) const {
    BoxCollider2D* best = nullptr;
    DrawKey bestKey{};
    for (const auto& o : scene.objects()) {
        auto* collider = o->getComponent<BoxCollider2D>();
        if (!collider || !collider->enabled || !o->activeInHierarchy() || !collider->hits(world)) {
            continue;
        }
        // A collider with no enabled renderer still gets a key; of two such, the later created
        // wins: (-1, 0, 7) beats (-1, 0, 4).
        const DrawKey key = drawKey(*o).value_or(DrawKey{-1, 0, o->creationIndex()});
        if (!best || key > bestKey) {
            best = collider;
            bestKey = key;
        }
    }
    if (!best) {
        return false;
    }
    // An answer from the scene, even false, ends the tap here; the Tappables run only when it
    // gives none.
    if (const auto taken = scene.offerTap(best->object())) {
        return *taken;
    }
    bool handled = false;
    for (auto* t : best->object().getComponents<Tappable>()) {
        if (t->enabled) {
            // onTap() stands left of the || so that it runs for each enabled Tappable; the other
            // way round, the first true would skip the rest.
            handled = t->onTap() || handled;
        }
    }
    return handled;
}

} // namespace platform

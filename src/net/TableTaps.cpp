/*
 * Turns a seat's key into a tap on the table object it stands for. tapTarget finds the row slot or
 * draw stack, and applyTap calls the object's enabled tappables if it is active and its collider
 * is enabled.
 */
#include "net/TableTaps.hpp"

#include "engine/BoxCollider2D.hpp"
#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"
#include "net/Taps.hpp"

namespace zarvo::net {

const platform::SceneObject* tapTarget(const TableView& table, Seat seat, int key) {
    if (!validKey(key)) {
        return nullptr;
    }
    if (key == kDrawStackKey) {
        return &table.drawStack(seat);
    }
    // validKey has already passed, and the draw stack's key is handled above, so what is left is a
    // row slot.
    return table.row(seat)[static_cast<std::size_t>(key)];
}

bool applyTap(const TableView& table, Seat seat, int key) {
    const platform::SceneObject* target = tapTarget(table, seat, key);
    if (!target || target->isDestroyed() || !target->activeInHierarchy()) {
        return false;
    }
    const auto* area = target->getComponent<platform::BoxCollider2D>();
    if (!area || !area->enabled) {
        return false;
    }
    bool handled = false;
    for (platform::Tappable* tappable : target->getComponents<platform::Tappable>()) {
        if (tappable->enabled) {
            // onTap() stands before the ||, so each enabled tappable is called even after an
            // earlier one has handled the tap.
            handled = tappable->onTap() || handled;
        }
    }
    return handled;
}

} // namespace zarvo::net

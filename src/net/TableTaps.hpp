#pragma once

#include "table/TableView.hpp"

namespace zarvo::net {

// The object a seat's key names on the table now: the card in row slot `key`, or the seat's
// draw stack; null for an empty slot.
const platform::SceneObject* tapTarget(const TableView& table, Seat seat, int key);

// Applies a seat's tap to the table as a finger on that card or stack would: only where its tap
// area is switched on, and to what the object holds. Returns whether the tap had an effect.
bool applyTap(const TableView& table, Seat seat, int key);

} // namespace zarvo::net

#pragma once

#include "scenes/OnlineEntry.hpp"

#include <string>

// Online play's way in with no relay behind it: the menu has its "Online" button and the room
// screen shows as it first does, but nothing answers. It lives as long as the tests.
inline const zarvo::OnlineEntry& quietOnlineEntry() {
    static const zarvo::OnlineEntry entry{"",
                                          [] {},
                                          [](const std::string&) {},
                                          [] {},
                                          [] { return zarvo::RoomStatus{}; },
                                          [](const std::string&) { return std::string(); }};
    return entry;
}

#pragma once

// A room's way to the client in one of its seats: a connection, which the room never owns.
#include <string>

namespace zarvo::relay {

class SeatLink {
public:
    virtual ~SeatLink() = default;
    virtual void send(std::string text) = 0;
    // The room lets the client go (expiry, a seat given up): the connection closes and does not
    // report back to the room.
    virtual void release() = 0;
};

} // namespace zarvo::relay

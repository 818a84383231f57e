#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarvo::net {

// A connection to the relay carrying whole text messages, one a frame: a WebSocket on the
// desktop and in the browser. Its work runs beside the game; the game only hands over and picks
// up messages between frames and never waits on it.
class MessageLink {
public:
    virtual ~MessageLink() = default;

    // Queued; sent in order once the connection is up.
    virtual void send(std::string message) = 0;
    // The messages that came since the last call, in order.
    virtual std::vector<std::string> receive() = 0;
    // Until the connection fails or closes; true while it is still being made.
    virtual bool open() const = 0;
    // Why it is not open, in a few words.
    virtual std::string failure() const = 0;

protected:
    MessageLink() = default;
};

// Opens a link to a relay's address (ws://HOST:PORT/...); null for an address it does not take.
using LinkOpener = std::function<std::unique_ptr<MessageLink>(const std::string& address)>;

} // namespace zarvo::net

#pragma once

#include "net/MessageLink.hpp"

#include <memory>
#include <string>

namespace zarvo::net {

// The page's WebSocket to the relay (emscripten's <emscripten/websocket.h>): the browser runs it
// between frames. Only ws:// and wss:// addresses; null for anything else.
std::unique_ptr<MessageLink> openBrowserLink(const std::string& address);

} // namespace zarvo::net

#pragma once

#include "net/MessageLink.hpp"

#include <memory>
#include <string>

namespace zarvo::net {

// The desktop's WebSocket to the relay (Boost.Beast), its network work on a thread of its own
// that ends with the link. Only plain ws://HOST:PORT[/PATH] addresses: null for anything else.
std::unique_ptr<MessageLink> openBeastLink(const std::string& address);

} // namespace zarvo::net

#pragma once

#include "net/MessageLink.hpp"

#include <memory>
#include <string>

namespace zarvo::net {

// The desktop's WebSocket to the relay (Boost.Beast), its network work on a thread of its own
// that ends with the link. ws://HOST:PORT[/PATH], or wss://HOST[:PORT][/PATH] over TLS (OpenSSL)
// with the relay's certificate verified against the system's authorities and the host name:
// null for anything else. OpenSSL's SSL_CERT_FILE or SSL_CERT_DIR name other authorities.
std::unique_ptr<MessageLink> openBeastLink(const std::string& address);

} // namespace zarvo::net

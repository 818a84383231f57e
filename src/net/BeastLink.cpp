#include "net/BeastLink.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

namespace zarvo::net {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// The relay's largest message; anything bigger from it ends the link.
constexpr std::size_t kMaxMessage = 8 * 1024;
constexpr auto kConnectTimeout = std::chrono::seconds(5);

struct Address {
    bool secure = false;
    std::string host;
    std::string port;
    std::string path;
};

// ws://HOST:PORT[/PATH] or wss://HOST[:PORT][/PATH] (443 without a port), with a host of
// letters, digits, dots and dashes and a port of digits: nothing from outside reaches the
// resolver unchecked.
std::optional<Address> parseAddress(const std::string& address) {
    const bool secure = address.rfind("wss://", 0) == 0;
    if ((!secure && address.rfind("ws://", 0) != 0) || address.size() > 300) {
        return std::nullopt;
    }
    const std::string rest = address.substr(secure ? 6 : 5);
    const auto slash = rest.find('/');
    const std::string hostPort = rest.substr(0, slash);
    const auto colon = hostPort.rfind(':');
    if (colon == 0 || (colon != std::string::npos && colon + 1 == hostPort.size()) ||
        (colon == std::string::npos && !secure)) {
        return std::nullopt;
    }
    Address a{secure, hostPort.substr(0, colon),
              colon == std::string::npos ? "443" : hostPort.substr(colon + 1),
              slash == std::string::npos ? "/" : rest.substr(slash)};
    if (a.host.empty()) {
        return std::nullopt;
    }
    for (const char c : a.host) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') {
            return std::nullopt;
        }
    }
    for (const char c : a.port) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
    }
    // The port is one or more digits by now and the length test comes first, so std::stoi neither
    // throws nor overflows; 0 and 65536 are refused.
    if (a.port.size() > 5 || std::stoi(a.port) == 0 || std::stoi(a.port) > 65535) {
        return std::nullopt;
    }
    // The path goes into the HTTP request line, where a space or a line break would end it early,
    // so printable ASCII alone passes.
    for (const char c : a.path) {
        if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 127) {
            return std::nullopt;
        }
    }
    return a;
}

using PlainSocket = websocket::stream<beast::tcp_stream>;
using TlsSocket = websocket::stream<ssl::stream<beast::tcp_stream>>;

// The WebSocket over plain TCP (ws://) or over TLS (wss://), whose certificate is checked
// against the system's authorities (or OpenSSL's SSL_CERT_FILE, SSL_CERT_DIR) and the host name.
template <class Socket> class BeastLink final : public MessageLink {
public:
    // Known at compile time, because the TLS calls do not exist on a plain tcp_stream and would
    // not compile there.
    static constexpr bool kTls = std::is_same_v<Socket, TlsSocket>;

    explicit BeastLink(Address address) : address_(std::move(address)) {
        if constexpr (kTls) {
            tls_ = std::make_unique<ssl::context>(ssl::context::tls_client);
            tls_->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                              ssl::context::no_sslv3 | ssl::context::no_tlsv1 |
                              ssl::context::no_tlsv1_1);
            tls_->set_default_verify_paths();
            tls_->set_verify_mode(ssl::verify_peer);
            socket_ = std::make_unique<Socket>(io_, *tls_);
            // verify_peer by itself accepts a certificate that a known authority gave to another
            // host; this callback ties it to the host asked for.
            socket_->next_layer().set_verify_callback(ssl::host_name_verification(address_.host));
        } else {
            socket_ = std::make_unique<Socket>(io_);
        }
        // The connection is made on the link's own thread: the game's frames go on meanwhile.
        asio::post(io_, [this] { connect(); });
        // connect() is already queued, so run() finds work and does not return at once; it returns
        // when no operation is left.
        thread_ = std::thread([this] { io_.run(); });
    }

    ~BeastLink() override {
        asio::post(io_, [this] {
            beast::error_code ignored;
            beast::get_lowest_layer(*socket_).socket().close(ignored);
        });
        // stop() makes run() return and join() waits for a handler in progress, so none touches
        // the members while they are destroyed.
        io_.stop();
        thread_.join();
    }

    void send(std::string message) override {
        asio::post(io_, [this, message = std::move(message)]() mutable {
            outbox_.push_back(std::move(message));
            // A message stays in outbox_ while it is being written, so a size of 1 means no write
            // is under way; Beast allows one at a time. With more, the completion in write() goes
            // on to this one. Before the handshake is done it waits for upgrade() to start it.
            if (connected_ && outbox_.size() == 1) {
                write();
            }
        });
    }

    std::vector<std::string> receive() override {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out(inbox_.begin(), inbox_.end());
        inbox_.clear();
        return out;
    }

    // Also true while still connecting: it turns false when a failure is recorded.
    bool open() const override {
        std::lock_guard lock(mutex_);
        return failure_.empty();
    }

    std::string failure() const override {
        std::lock_guard lock(mutex_);
        return failure_;
    }

private:
    void fail(const std::string& what, const beast::error_code& ec) {
        std::lock_guard lock(mutex_);
        if (failure_.empty()) {
            failure_ = what + ": " + ec.message();
        }
    }

    void connect() {
        beast::error_code ec;
        tcp::resolver resolver(io_);
        const auto endpoints = resolver.resolve(address_.host, address_.port, ec);
        if (ec) {
            return fail("cannot find " + address_.host, ec);
        }
        auto& stream = beast::get_lowest_layer(*socket_);
        // One deadline covers both the TCP connection and the TLS handshake; the name lookup is
        // over before it starts.
        stream.expires_after(kConnectTimeout);
        stream.async_connect(endpoints, [this](beast::error_code e, const tcp::endpoint&) {
            if (e) {
                return fail("cannot connect", e);
            }
            // A few small messages a second, each wanted at once: no waiting to fill a packet.
            beast::get_lowest_layer(*socket_).socket().set_option(tcp::no_delay(true));
            if constexpr (kTls) {
                // The host name goes in the hello, for a terminator that serves several.
                if (!SSL_set_tlsext_host_name(socket_->next_layer().native_handle(),
                                              address_.host.c_str())) {
                    return fail("no TLS", beast::error_code(static_cast<int>(::ERR_get_error()),
                                                            asio::error::get_ssl_category()));
                }
                socket_->next_layer().async_handshake(ssl::stream_base::client,
                                                      [this](beast::error_code t) {
                                                          if (t) {
                                                              return fail("no TLS", t);
                                                          }
                                                          upgrade();
                                                      });
            } else {
                upgrade();
            }
        });
    }

    void upgrade() {
        // The WebSocket layer has timeouts of its own, and the deadline left from connecting would
        // otherwise cut a working link after five seconds.
        beast::get_lowest_layer(*socket_).expires_never();
        socket_->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        socket_->read_message_max(kMaxMessage);
        socket_->text(true);
        // The Host header leaves out the port a scheme implies.
        const bool usualPort = address_.port == (kTls ? "443" : "80");
        // Port 8080 gives host:8080; 443 under TLS and 80 without it give the host alone.
        socket_->async_handshake(address_.host + (usualPort ? "" : ":" + address_.port),
                                 address_.path, [this](beast::error_code h) {
                                     if (h) {
                                         return fail("no WebSocket", h);
                                     }
                                     connected_ = true;
                                     read();
                                     if (!outbox_.empty()) {
                                         write();
                                     }
                                 });
    }

    void read() {
        socket_->async_read(buffer_, [this](beast::error_code e, std::size_t) {
            if (e) {
                return fail("closed", e);
            }
            {
                std::lock_guard lock(mutex_);
                inbox_.push_back(beast::buffers_to_string(buffer_.data()));
            }
            // Drops the message just copied, or the next one would be appended to it.
            buffer_.consume(buffer_.size());
            read();
        });
    }

    void write() {
        // The buffer points into outbox_.front(), which therefore stays queued until the write is
        // done; push_back on a deque does not move it.
        socket_->async_write(asio::buffer(outbox_.front()),
                             [this](beast::error_code e, std::size_t) {
                                 if (e) {
                                     return fail("cannot send", e);
                                 }
                                 outbox_.pop_front();
                                 if (!outbox_.empty()) {
                                     write();
                                 }
                             });
    }

    // Members are destroyed in reverse order: the socket before the TLS context, and both before
    // io_, whose services the socket uses.
    Address address_;
    asio::io_context io_;
    std::unique_ptr<ssl::context> tls_;
    std::unique_ptr<Socket> socket_;
    beast::flat_buffer buffer_;
    // The link's thread's own.
    std::deque<std::string> outbox_;
    bool connected_ = false;
    // Shared with the game's thread.
    mutable std::mutex mutex_;
    std::deque<std::string> inbox_;
    std::string failure_;
    std::thread thread_;
};

} // namespace

std::unique_ptr<MessageLink> openBeastLink(const std::string& address) {
    auto parsed = parseAddress(address);
    if (!parsed) {
        return nullptr;
    }
    // The link returned is still connecting: a host that cannot be found shows later, through
    // open() and failure().
    if (parsed->secure) {
        return std::make_unique<BeastLink<TlsSocket>>(std::move(*parsed));
    }
    return std::make_unique<BeastLink<PlainSocket>>(std::move(*parsed));
}

} // namespace zarvo::net

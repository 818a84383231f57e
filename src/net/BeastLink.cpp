#include "net/BeastLink.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace zarvo::net {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// The relay's largest message; anything bigger from it ends the link.
constexpr std::size_t kMaxMessage = 8 * 1024;
constexpr auto kConnectTimeout = std::chrono::seconds(5);

struct Address {
    std::string host;
    std::string port;
    std::string path;
};

// ws://HOST:PORT[/PATH], with a host of letters, digits, dots and dashes and a port of digits:
// nothing from outside reaches the resolver unchecked.
std::optional<Address> parseAddress(const std::string& address) {
    const std::string scheme = "ws://";
    if (address.rfind(scheme, 0) != 0 || address.size() > 300) {
        return std::nullopt;
    }
    const std::string rest = address.substr(scheme.size());
    const auto slash = rest.find('/');
    const std::string hostPort = rest.substr(0, slash);
    const auto colon = hostPort.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == hostPort.size()) {
        return std::nullopt;
    }
    Address a{hostPort.substr(0, colon), hostPort.substr(colon + 1),
              slash == std::string::npos ? "/" : rest.substr(slash)};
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
    if (a.port.size() > 5 || std::stoi(a.port) == 0 || std::stoi(a.port) > 65535) {
        return std::nullopt;
    }
    for (const char c : a.path) {
        if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 127) {
            return std::nullopt;
        }
    }
    return a;
}

class BeastLink final : public MessageLink {
public:
    explicit BeastLink(Address address) : address_(std::move(address)), socket_(io_) {
        // The connection is made on the link's own thread: the game's frames go on meanwhile.
        asio::post(io_, [this] { connect(); });
        thread_ = std::thread([this] { io_.run(); });
    }

    ~BeastLink() override {
        asio::post(io_, [this] {
            beast::error_code ignored;
            beast::get_lowest_layer(socket_).socket().close(ignored);
        });
        io_.stop();
        thread_.join();
    }

    void send(std::string message) override {
        asio::post(io_, [this, message = std::move(message)]() mutable {
            outbox_.push_back(std::move(message));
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
        auto& stream = beast::get_lowest_layer(socket_);
        stream.expires_after(kConnectTimeout);
        stream.async_connect(endpoints, [this](beast::error_code e, const tcp::endpoint&) {
            if (e) {
                return fail("cannot connect", e);
            }
            beast::get_lowest_layer(socket_).expires_never();
            // A few small messages a second, each wanted at once: no waiting to fill a packet.
            beast::get_lowest_layer(socket_).socket().set_option(tcp::no_delay(true));
            socket_.set_option(
                websocket::stream_base::timeout::suggested(beast::role_type::client));
            socket_.read_message_max(kMaxMessage);
            socket_.text(true);
            socket_.async_handshake(address_.host + ":" + address_.port, address_.path,
                                    [this](beast::error_code h) {
                                        if (h) {
                                            return fail("no WebSocket", h);
                                        }
                                        connected_ = true;
                                        read();
                                        if (!outbox_.empty()) {
                                            write();
                                        }
                                    });
        });
    }

    void read() {
        socket_.async_read(buffer_, [this](beast::error_code e, std::size_t) {
            if (e) {
                return fail("closed", e);
            }
            {
                std::lock_guard lock(mutex_);
                inbox_.push_back(beast::buffers_to_string(buffer_.data()));
            }
            buffer_.consume(buffer_.size());
            read();
        });
    }

    void write() {
        socket_.async_write(asio::buffer(outbox_.front()),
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

    Address address_;
    asio::io_context io_;
    websocket::stream<beast::tcp_stream> socket_;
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
    return std::make_unique<BeastLink>(std::move(*parsed));
}

} // namespace zarvo::net

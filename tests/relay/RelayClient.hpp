#pragma once

// A WebSocket client of the relay for tests and benchmarks, on Boost.Beast: it says what it is
// told to, right or wrong, and waits for the relay's answers a bounded time.
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

class RelayClient {
public:
    using json = nlohmann::json;
    static constexpr std::chrono::milliseconds patience{5000};

    // Connects to ws://127.0.0.1:port/; `origin` is sent as a browser would. connected() says
    // whether the relay let it in.
    explicit RelayClient(std::uint16_t port, const std::string& origin = {}) : ws_(io_) {
        namespace beast = boost::beast;
        boost::system::error_code ec;
        auto& tcp = beast::get_lowest_layer(ws_);
        tcp.socket().connect({boost::asio::ip::make_address("127.0.0.1"), port}, ec);
        if (ec) {
            return;
        }
        tcp.socket().set_option(boost::asio::ip::tcp::no_delay(true));
        if (!origin.empty()) {
            ws_.set_option(beast::websocket::stream_base::decorator(
                [origin](beast::websocket::request_type& request) {
                    request.set(beast::http::field::origin, origin);
                }));
        }
        bool done = false;
        ws_.async_handshake("127.0.0.1:" + std::to_string(port), "/", [&](beast::error_code e) {
            ec = e;
            done = true;
        });
        if (!runUntil(done, patience) || ec) {
            return;
        }
        ws_.text(true);
        open_ = true;
    }

    bool connected() const { return open_; }

    void send(const json& message) { sendText(message.dump()); }
    void sendText(const std::string& text, bool binary = false) {
        if (!open_) {
            return;
        }
        ws_.binary(binary);
        boost::beast::error_code ec;
        bool done = false;
        ws_.async_write(boost::asio::buffer(text), [&](boost::beast::error_code e, std::size_t) {
            ec = e;
            done = true;
        });
        if (!runUntil(done, patience) || ec) {
            open_ = false;
        }
        ws_.binary(false);
    }

    // The next message; nothing when the connection closed or nothing came in time.
    std::optional<json> receive(std::chrono::milliseconds within = patience) {
        if (!open_) {
            return std::nullopt;
        }
        boost::beast::error_code ec;
        bool done = false;
        buffer_.clear();
        ws_.async_read(buffer_, [&](boost::beast::error_code e, std::size_t) {
            ec = e;
            done = true;
        });
        if (!runUntil(done, within) || ec) {
            open_ = false;
            return std::nullopt;
        }
        return json::parse(boost::beast::buffers_to_string(buffer_.data()), nullptr, false);
    }

    // The next message of type `t`, passing over others (pongs and the like).
    std::optional<json> expect(const std::string& t, std::chrono::milliseconds within = patience) {
        const auto until = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < until) {
            auto message = receive(std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now()));
            if (!message) {
                return std::nullopt;
            }
            if (message->value("t", "") == t) {
                return message;
            }
        }
        return std::nullopt;
    }

    // True when the relay ends the connection within the time, whatever it sends before.
    bool closedByRelay(std::chrono::milliseconds within = patience) {
        const auto until = std::chrono::steady_clock::now() + within;
        while (open_ && std::chrono::steady_clock::now() < until) {
            boost::beast::error_code ec;
            bool done = false;
            buffer_.clear();
            ws_.async_read(buffer_, [&](boost::beast::error_code e, std::size_t) {
                ec = e;
                done = true;
            });
            if (!runUntil(done, std::chrono::duration_cast<std::chrono::milliseconds>(
                                    until - std::chrono::steady_clock::now()))) {
                return false;
            }
            if (ec) {
                open_ = false;
                return true;
            }
        }
        return !open_;
    }

    // Drops the connection without a word, as a phone going into a tunnel.
    void vanish() {
        boost::system::error_code ignored;
        boost::beast::get_lowest_layer(ws_).socket().close(ignored);
        open_ = false;
    }

private:
    // Runs the client's own loop until `done` or the time is up; on time-out the operation is
    // cancelled, and the connection counts as lost.
    bool runUntil(bool& done, std::chrono::milliseconds within) {
        io_.restart();
        const auto until = std::chrono::steady_clock::now() + within;
        while (!done && std::chrono::steady_clock::now() < until) {
            io_.run_one_for(until - std::chrono::steady_clock::now());
        }
        if (!done) {
            boost::system::error_code ignored;
            boost::beast::get_lowest_layer(ws_).socket().cancel(ignored);
            boost::beast::get_lowest_layer(ws_).socket().close(ignored);
            io_.restart();
            while (!done && io_.run_one_for(std::chrono::seconds(1)) > 0) {
            }
            open_ = false;
            return false;
        }
        return true;
    }

    boost::asio::io_context io_;
    boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
    boost::beast::flat_buffer buffer_;
    bool open_ = false;
};

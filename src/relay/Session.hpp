#pragma once

// One client's WebSocket connection: the HTTP upgrade with its Origin check, size and rate caps
// on what the client sends, and an ordered queue of what goes to it. Whatever the client does
// wrong costs only this connection.
#include "relay/RateLimit.hpp"
#include "relay/SeatLink.hpp"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace zarvo::relay {

class Server;

class Session : public SeatLink, public std::enable_shared_from_this<Session> {
public:
    static constexpr std::size_t maxMessageBytes = 8 * 1024;
    static constexpr double messagesPerSecond = 120.0;
    // A device that was busy for a moment (a long frame) may send a second's worth at once.
    static constexpr double burstMessages = 120.0;
    // Messages queued for a client that does not read them; past this it is dropped.
    static constexpr std::size_t maxQueued = 1024;

    Session(boost::asio::ip::tcp::socket socket, Server& server);
    ~Session() override;

    void start();
    void send(std::string text) override;
    void release() override;
    // Closes the connection of a client that broke the protocol.
    void refuse();
    // Closes once what is queued has gone out.
    void closeAfterSending();

    bool open() const { return !closing_; }
    bool bound() const { return seat_ >= 0; }
    const std::string& roomCode() const { return room_; }
    int seat() const { return seat_; }
    void bind(const std::string& room, int seat);
    // While a create or join waits for the room directory, the client must wait too.
    bool busy() const { return busy_; }
    void setBusy(bool busy) { busy_ = busy; }

private:
    void onRequest(boost::beast::error_code ec);
    void turnDown(boost::beast::http::status status);
    void onAccept(boost::beast::error_code ec);
    void readNext();
    void onRead(boost::beast::error_code ec);
    void writeNext();
    void close(boost::beast::websocket::close_code code);
    void ended();

    boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
    Server& server_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::empty_body>> parser_;
    std::shared_ptr<boost::beast::http::response<boost::beast::http::string_body>> refusal_;
    boost::asio::steady_timer seatDeadline_;
    RateLimit rate_;
    std::deque<std::string> outbox_;
    std::string room_;
    int seat_ = -1;
    bool accepted_ = false;
    bool writing_ = false;
    bool closing_ = false;
    bool closeSent_ = false;
    bool busy_ = false;
    bool endedOnce_ = false;
    boost::beast::websocket::close_code closeCode_ = boost::beast::websocket::close_code::normal;
};

} // namespace zarvo::relay

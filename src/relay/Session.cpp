/*
 * Carries a socket from the HTTP request through the WebSocket handshake into a loop of reads that
 * hands texts to Server::dispatch(). Outgoing text passes through outbox_, written one message at
 * a time, and a close waits behind it. Pending reads and writes hold a shared_ptr to the session,
 * so it outlives them. closing_ turns true once and stays so: from then on input is dropped and
 * nothing new is queued. ended() runs when the connection is over and tells the server of a seat
 * that is still bound.
 */
#include "relay/Session.hpp"

#include "relay/Server.hpp"

namespace zarvo::relay {
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using std::chrono::seconds;

namespace {
// A client that connects must say what it wants (create, join, rejoin) within this time.
constexpr seconds seatWithin{30};
constexpr seconds handshakeWithin{10};
} // namespace

Session::Session(boost::asio::ip::tcp::socket socket, Server& server)
    : ws_(std::move(socket)), server_(server), seatDeadline_(ws_.get_executor()),
      rate_(messagesPerSecond, burstMessages, RateLimit::Clock::now()) {
    server_.countConnection(+1);
}

Session::~Session() {
    server_.countConnection(-1);
}

void Session::start() {
    beast::get_lowest_layer(ws_).socket().set_option(boost::asio::ip::tcp::no_delay(true));
    beast::get_lowest_layer(ws_).expires_after(handshakeWithin);
    parser_.emplace();
    parser_->header_limit(maxMessageBytes);
    http::async_read(
        ws_.next_layer(), buffer_, *parser_,
        [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onRequest(ec); });
}

void Session::onRequest(beast::error_code ec) {
    if (ec) {
        return ended();
    }
    const auto& request = parser_->get();
    if (!websocket::is_upgrade(request)) {
        return turnDown(http::status::upgrade_required);
    }
    const auto target = request.target();
    // "/" and "/?a=1" pass, "/room" gets a 404.
    if (target != "/" && !target.starts_with("/?")) {
        return turnDown(http::status::not_found);
    }
    // Browsers always say which page opened the socket; native clients send no Origin.
    const auto origin = request[http::field::origin];
    if (!origin.empty() && !server_.originAllowed(std::string_view(origin.data(), origin.size()))) {
        return turnDown(http::status::forbidden);
    }
    // The WebSocket layer keeps its own timeouts from here; the limit set in start() would
    // otherwise still run and cut a healthy connection after 10 seconds.
    beast::get_lowest_layer(ws_).expires_never();
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = handshakeWithin;
    timeouts.idle_timeout = seconds(20);
    // A quiet client is pinged halfway, after 10 seconds, so only one that does not answer reaches
    // the 20.
    timeouts.keep_alive_pings = true;
    ws_.set_option(timeouts);
    ws_.read_message_max(maxMessageBytes);
    ws_.auto_fragment(false);
    ws_.async_accept(request,
                     [self = shared_from_this()](beast::error_code ec) { self->onAccept(ec); });
}

void Session::turnDown(http::status status) {
    // A member and not a local, because the write goes on after this method returns.
    refusal_ = std::make_shared<http::response<http::string_body>>(status, 11);
    refusal_->set(http::field::connection, "close");
    refusal_->prepare_payload();
    http::async_write(ws_.next_layer(), *refusal_,
                      [self = shared_from_this()](beast::error_code, std::size_t) {
                          beast::error_code ignored;
                          beast::get_lowest_layer(self->ws_).socket().shutdown(
                              boost::asio::ip::tcp::socket::shutdown_both, ignored);
                          self->ended();
                      });
}

void Session::onAccept(beast::error_code ec) {
    parser_.reset();
    if (ec) {
        return ended();
    }
    accepted_ = true;
    seatDeadline_.expires_after(seatWithin);
    // A weak pointer, so the timer does not keep a finished session alive. bound() is asked as
    // well because a timer that has already fired can no longer be cancelled by bind().
    seatDeadline_.async_wait([weak = weak_from_this()](beast::error_code ec) {
        auto self = weak.lock();
        if (!ec && self && !self->bound()) {
            self->refuse();
        }
    });
    readNext();
}

void Session::readNext() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
        self->onRead(ec);
    });
}

void Session::onRead(beast::error_code ec) {
    if (ec) {
        return ended();
    }
    // Reading goes on while closing, because it is the failed read that brings ended() and so
    // tells the server about a bound seat.
    if (closing_) {
        buffer_.consume(buffer_.size());
        return readNext();
    }
    if (!ws_.got_text() || !rate_.take(RateLimit::Clock::now())) {
        buffer_.consume(buffer_.size());
        refuse();
        return readNext();
    }
    // dispatch() gets a view into buffer_, so the bytes may be consumed only after it returns.
    const auto data = buffer_.cdata();
    server_.dispatch(shared_from_this(),
                     std::string_view(static_cast<const char*>(data.data()), data.size()));
    buffer_.consume(buffer_.size());
    readNext();
}

void Session::send(std::string text) {
    if (closing_ || !accepted_) {
        return;
    }
    // The message being written counts too: with 1024 in the queue the next one is dropped and the
    // client with it.
    if (outbox_.size() >= maxQueued) {
        return refuse();
    }
    outbox_.push_back(std::move(text));
    writeNext();
}

void Session::writeNext() {
    if (writing_) {
        return;
    }
    if (!outbox_.empty()) {
        writing_ = true;
        ws_.text(true);
        // The front element is the memory being written, so it stays in the queue until the
        // handler pops it; push_back on a deque does not move it.
        ws_.async_write(boost::asio::buffer(outbox_.front()),
                        [self = shared_from_this()](beast::error_code ec, std::size_t) {
                            self->writing_ = false;
                            self->outbox_.pop_front();
                            if (ec) {
                                self->closing_ = true;
                                self->closeSent_ = true;
                                self->outbox_.clear();
                                return;
                            }
                            self->writeNext();
                        });
        return;
    }
    if (closing_ && !closeSent_) {
        closeSent_ = true;
        // The closing handshake gets a little time; a client that ignores it is cut off.
        beast::get_lowest_layer(ws_).expires_after(seconds(2));
        ws_.async_close(closeCode_, [self = shared_from_this()](beast::error_code) {});
    }
}

void Session::bind(const std::string& room, int seat) {
    room_ = room;
    seat_ = seat;
    seatDeadline_.cancel();
}

void Session::release() {
    // Unbinding first keeps ended() from reporting the seat as lost.
    room_.clear();
    seat_ = -1;
    close(websocket::close_code::normal);
}

void Session::refuse() {
    // Nothing more is owed to a client that broke the protocol.
    if (!writing_) {
        outbox_.clear();
    } else {
        // The front message belongs to the write under way and must stay; with 5 queued, 4 are
        // dropped.
        outbox_.resize(1);
    }
    close(websocket::close_code::policy_error);
}

void Session::closeAfterSending() {
    close(websocket::close_code::normal);
}

void Session::close(websocket::close_code code) {
    if (closing_) {
        return;
    }
    closing_ = true;
    closeCode_ = code;
    if (!accepted_) {
        return;
    }
    // What is still queued goes out first (a redirect, the last result).
    writeNext();
}

void Session::ended() {
    if (endedOnce_) {
        return;
    }
    endedOnce_ = true;
    closing_ = true;
    seatDeadline_.cancel();
    if (bound()) {
        server_.lost(*this);
    }
}

} // namespace zarvo::relay

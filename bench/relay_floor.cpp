// The floor for the relay's figures: the least a WebSocket relay on Beast can do. It pairs each
// creating connection with the next joining one and passes every message on to the other,
// unread; no tokens, limits, log or JSON beyond finding the message's type. bench_relay_load
// drives it as it drives the relay, in the same run.
//   bench_relay_floor      (prints "listening on ws://127.0.0.1:PORT")
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

// Pairs WebSocket connections two by two and forwards text between them, all on one thread, so
// nothing is locked. `main` accepts sockets and gives each a `Peer`, which its pending handlers
// keep alive. A message with "create" enters the peer in the shared room map; one with "join"
// takes that entry out and links the two. From then on, what one peer reads goes into the other's
// outbox.
class Peer : public std::enable_shared_from_this<Peer> {
public:
    explicit Peer(asio::ip::tcp::socket socket) : ws_(std::move(socket)) {}

    // `shared_from_this` needs a `shared_ptr` that already owns the peer, so this work can't move
    // into the constructor. The peer keeps pointers to both arguments, which must outlive the
    // running loop.
    void start(std::unordered_map<int, std::weak_ptr<Peer>>& rooms, int& nextRoom) {
        rooms_ = &rooms;
        nextRoom_ = &nextRoom;
        ws_.next_layer().set_option(asio::ip::tcp::no_delay(true));
        ws_.async_accept([self = shared_from_this()](beast::error_code ec) {
            if (!ec) {
                self->ws_.text(true);
                self->read();
            }
        });
    }
    void send(std::string text) {
        outbox_.push_back(std::move(text));
        // Beast allows one write at a time. Size 1 means none is under way; otherwise the handler
        // in `write` reaches this text in its turn.
        if (outbox_.size() == 1) {
            write();
        }
    }

private:
    void read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) {
                return;
            }
            self->onMessage(beast::buffers_to_string(self->buffer_.data()));
            // Without this the next message would be appended to this one.
            self->buffer_.consume(self->buffer_.size());
            self->read();
        });
    }
    void onMessage(std::string text) {
        if (auto other = other_.lock()) {
            return other->send(std::move(text));
        }
        if (text.find("\"create\"") != std::string::npos) {
            const int room = ++*nextRoom_;
            (*rooms_)[room] = weak_from_this();
            send(R"({"t":"room","room":")" + std::to_string(room) + R"(","seat":0,"token":"x"})");
        } else if (text.find("\"join\"") != std::string::npos) {
            // The 8 is the length of `"room":"`; from `"room":"12"` the number read is 12, as
            // `stoi` stops at the quote.
            const auto at = text.find("\"room\":\"") + 8;
            const int room = std::stoi(text.substr(at));
            // An unknown room gets an empty entry here, whose lock is null. The erase removes it
            // again, and also means a room can be joined once.
            auto host = (*rooms_)[room].lock();
            rooms_->erase(room);
            if (!host) {
                return;
            }
            // The links are weak both ways, so a pair doesn't keep itself alive.
            other_ = host;
            host->other_ = weak_from_this();
            send(R"({"t":"room","room":")" + std::to_string(room) + R"(","seat":1,"token":"x"})");
            const std::string start = R"({"t":"start","match":1,"seed":1})";
            send(start);
            host->send(start);
        }
    }
    void write() {
        ws_.async_write(asio::buffer(outbox_.front()),
                        [self = shared_from_this()](beast::error_code ec, std::size_t) {
                            self->outbox_.pop_front();
                            if (!ec && !self->outbox_.empty()) {
                                self->write();
                            }
                        });
    }

    websocket::stream<asio::ip::tcp::socket> ws_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;
    std::weak_ptr<Peer> other_;
    std::unordered_map<int, std::weak_ptr<Peer>>* rooms_ = nullptr;
    int* nextRoom_ = nullptr;
};

} // namespace

int main() {
    asio::io_context io(1);
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    std::unordered_map<int, std::weak_ptr<Peer>> rooms;
    int nextRoom = 0;
    std::function<void()> accept = [&] {
        acceptor.async_accept([&](beast::error_code ec, asio::ip::tcp::socket socket) {
            if (!ec) {
                std::make_shared<Peer>(std::move(socket))->start(rooms, nextRoom);
            }
            accept();
        });
    };
    accept();
    std::printf("bench_relay_floor: listening on ws://127.0.0.1:%u\n",
                acceptor.local_endpoint().port());
    // Output to a pipe is buffered and `run` goes on for as long as connections are accepted, so a
    // program waiting for the port needs the flush.
    std::fflush(stdout);
    io.run();
}

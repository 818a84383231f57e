/*
 * Carries the relay's text messages over the browser's own WebSocket. The constructor asks for the
 * socket and registers its callbacks, which receive the link as user data and fill inbox_ or
 * record a failure. Messages sent before the socket opens wait in waiting_ and go out, in order,
 * from opened(). receive() empties inbox_, and open() tells whether a failure has been recorded.
 */
#include "net/BrowserLink.hpp"

#include <emscripten/websocket.h>

#include <cstring>
#include <deque>

namespace zarvo::net {

namespace {

// The relay's largest message; a bigger one ends the link.
constexpr std::size_t kMaxMessage = 8 * 1024;

class BrowserLink final : public MessageLink {
public:
    explicit BrowserLink(const std::string& address) {
        EmscriptenWebSocketCreateAttributes attributes;
        emscripten_websocket_init_create_attributes(&attributes);
        attributes.url = address.c_str();
        attributes.createOnMainThread = EM_TRUE;
        socket_ = emscripten_websocket_new(&attributes);
        // The link still exists in this case, but open() is false from the start and the
        // destructor leaves the socket alone.
        if (socket_ <= 0) {
            failure_ = "the browser made no WebSocket";
            return;
        }
        emscripten_websocket_set_onopen_callback(socket_, this, opened);
        emscripten_websocket_set_onmessage_callback(socket_, this, arrived);
        emscripten_websocket_set_onerror_callback(socket_, this, failed);
        emscripten_websocket_set_onclose_callback(socket_, this, closed);
    }

    ~BrowserLink() override {
        if (socket_ > 0) {
            emscripten_websocket_close(socket_, 1000, "");
            emscripten_websocket_delete(socket_);
        }
    }

    void send(std::string message) override {
        // False again after a failure, so later messages queue up instead of going to a dead
        // socket.
        if (connected_) {
            emscripten_websocket_send_utf8_text(socket_, message.c_str());
        } else {
            waiting_.push_back(std::move(message));
        }
    }

    std::vector<std::string> receive() override {
        std::vector<std::string> out(inbox_.begin(), inbox_.end());
        inbox_.clear();
        return out;
    }

    // True while connecting as well.
    bool open() const override { return failure_.empty(); }
    std::string failure() const override { return failure_; }

private:
    static EM_BOOL opened(int, const EmscriptenWebSocketOpenEvent*, void* self) {
        auto& link = *static_cast<BrowserLink*>(self);
        link.connected_ = true;
        for (const std::string& m : link.waiting_) {
            emscripten_websocket_send_utf8_text(link.socket_, m.c_str());
        }
        link.waiting_.clear();
        return EM_TRUE;
    }
    static EM_BOOL arrived(int, const EmscriptenWebSocketMessageEvent* e, void* self) {
        auto& link = *static_cast<BrowserLink*>(self);
        // For text, numBytes counts a closing zero byte, hence the + 1: 8192 bytes of text arrive
        // as 8193 and pass.
        if (!e->isText || e->numBytes > kMaxMessage + 1) {
            link.fail("the relay sent what it never sends");
            return EM_TRUE;
        }
        const char* text = reinterpret_cast<const char*>(e->data);
        // Leaves the closing zero out of the string and never looks beyond numBytes.
        link.inbox_.emplace_back(text, ::strnlen(text, e->numBytes));
        return EM_TRUE;
    }
    static EM_BOOL failed(int, const EmscriptenWebSocketErrorEvent*, void* self) {
        static_cast<BrowserLink*>(self)->fail("cannot reach the relay");
        return EM_TRUE;
    }
    static EM_BOOL closed(int, const EmscriptenWebSocketCloseEvent*, void* self) {
        static_cast<BrowserLink*>(self)->fail("closed");
        return EM_TRUE;
    }
    void fail(const char* why) {
        // A connection error is normally followed by a close; the first reason stays, so "closed"
        // does not hide it.
        if (failure_.empty()) {
            failure_ = why;
        }
        connected_ = false;
    }

    EMSCRIPTEN_WEBSOCKET_T socket_ = 0;
    bool connected_ = false;
    std::deque<std::string> waiting_;
    std::deque<std::string> inbox_;
    std::string failure_;
};

} // namespace

std::unique_ptr<MessageLink> openBrowserLink(const std::string& address) {
    const bool plain = address.rfind("ws://", 0) == 0;
    const bool secure = address.rfind("wss://", 0) == 0;
    if ((!plain && !secure) || address.size() > 300) {
        return nullptr;
    }
    // Refuses spaces, control characters and non-ASCII; host and port are left for the browser to
    // judge.
    for (const char c : address) {
        if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 127) {
            return nullptr;
        }
    }
    return std::make_unique<BrowserLink>(address);
}

} // namespace zarvo::net

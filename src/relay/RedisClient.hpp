#pragma once

// A small Redis client on the relay's own network thread: one connection, commands pipelined in
// order, each answered through its callback. It speaks only the replies the room directory's
// commands get (simple strings, errors, integers, bulk strings and nil). A lost connection fails
// what was waiting and is made again for the next command.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/streambuf.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zarvo::relay {

struct RedisReply {
    enum class Kind { nil, text, integer, error };
    Kind kind = Kind::nil;
    std::string text;
    std::int64_t integer = 0;
};

class RedisClient {
public:
    // `ok` is false when the command never got an answer (no connection to Redis).
    using Callback = std::function<void(bool ok, const RedisReply&)>;

    RedisClient(boost::asio::io_context& io, std::string host, std::uint16_t port);
    RedisClient(const RedisClient&) = delete;
    RedisClient& operator=(const RedisClient&) = delete;

    // Connects now, blocking; false (with the reason in `why`) when Redis does not answer.
    bool connectNow(std::string& why);
    void command(std::vector<std::string> words, Callback done);

private:
    struct Pending {
        std::string wire;
        Callback done;
    };
    void connect();
    void writeNext();
    void readReplies();
    // A whole reply from the front of `in_`, when there is one.
    bool parseReply(RedisReply& reply, bool& broken);
    void failAll();

    boost::asio::io_context& io_;
    std::string host_;
    std::uint16_t port_;
    boost::asio::ip::tcp::socket socket_;
    boost::asio::streambuf in_;
    std::deque<Pending> unsent_;
    std::deque<Callback> awaiting_;
    std::string writing_;
    bool connected_ = false;
    bool connecting_ = false;
    bool writeBusy_ = false;
};

} // namespace zarvo::relay

/*
 * Talks to Redis over one asynchronous TCP socket. A command is encoded into unsent_, writeNext()
 * joins what waits there into one write and moves the callbacks to awaiting_, and readReplies()
 * hands each parsed reply to the oldest callback, since Redis answers in the order it was asked. A
 * lost connection or a senseless reply ends in failAll(), and the next command() connects again.
 * State is held without locks, so calls and handlers must share one thread, and the client must
 * outlive its pending handlers.
 */
#include "relay/RedisClient.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <charconv>
#include <istream>

namespace zarvo::relay {
namespace asio = boost::asio;
using boost::system::error_code;

namespace {

// Lengths count bytes, so a word may hold spaces or line breaks: {"GET", "ab"} becomes *2, $3,
// GET, $2, ab, each followed by CR LF.
std::string encode(const std::vector<std::string>& words) {
    std::string wire = "*" + std::to_string(words.size()) + "\r\n";
    for (const auto& w : words) {
        wire += "$" + std::to_string(w.size()) + "\r\n" + w + "\r\n";
    }
    return wire;
}

// A reply the directory asks for is short; anything longer is not Redis talking sense.
constexpr std::int64_t longestBulk = 4096;

} // namespace

RedisClient::RedisClient(asio::io_context& io, std::string host, std::uint16_t port)
    : io_(io), host_(std::move(host)), port_(port), socket_(io) {}

// Resolves and connects through the error_code overloads, so both failures come back in `why`. It
// neither looks at connecting_ nor writes what is queued, so it belongs before the first
// command().
bool RedisClient::connectNow(std::string& why) {
    error_code ec;
    asio::ip::tcp::resolver resolver(io_);
    const auto endpoints = resolver.resolve(host_, std::to_string(port_), ec);
    if (!ec) {
        asio::connect(socket_, endpoints, ec);
    }
    if (ec) {
        why = ec.message();
        return false;
    }
    socket_.set_option(asio::ip::tcp::no_delay(true));
    connected_ = true;
    readReplies();
    return true;
}

void RedisClient::command(std::vector<std::string> words, Callback done) {
    unsent_.push_back({encode(words), std::move(done)});
    // Either way `done` runs later from a handler, not inside this call; during a connection
    // attempt the command just waits in unsent_.
    if (connected_) {
        writeNext();
    } else {
        connect();
    }
}

void RedisClient::connect() {
    if (connecting_) {
        return;
    }
    connecting_ = true;
    auto resolver = std::make_shared<asio::ip::tcp::resolver>(io_);
    resolver->async_resolve(
        host_, std::to_string(port_), [this, resolver](error_code ec, auto endpoints) {
            if (ec) {
                // Cleared before failAll(), so a callback that issues a new command can start a
                // fresh attempt.
                connecting_ = false;
                failAll();
                return;
            }
            asio::async_connect(socket_, endpoints, [this](error_code ec, const auto&) {
                connecting_ = false;
                if (ec) {
                    socket_.close();
                    failAll();
                    return;
                }
                socket_.set_option(asio::ip::tcp::no_delay(true));
                connected_ = true;
                readReplies();
                writeNext();
            });
        });
}

void RedisClient::writeNext() {
    // writing_ must stay untouched until the write under way completes, so a command arriving
    // meanwhile is left in unsent_ for the handler's own writeNext().
    if (writeBusy_ || unsent_.empty() || !connected_) {
        return;
    }
    // Everything waiting goes out in one write: the directory's commands pipeline.
    writing_.clear();
    while (!unsent_.empty()) {
        writing_ += unsent_.front().wire;
        awaiting_.push_back(std::move(unsent_.front().done));
        unsent_.pop_front();
    }
    writeBusy_ = true;
    asio::async_write(socket_, asio::buffer(writing_), [this](error_code ec, std::size_t) {
        writeBusy_ = false;
        if (ec) {
            socket_.close();
            connected_ = false;
            failAll();
            return;
        }
        writeNext();
    });
}

void RedisClient::readReplies() {
    socket_.async_read_some(in_.prepare(4096), [this](error_code ec, std::size_t n) {
        if (ec) {
            // connected_ is already false when the write handler closed the socket and ran
            // failAll(); this cancelled read then has nothing left to fail.
            if (connected_) {
                socket_.close();
                connected_ = false;
                failAll();
            }
            return;
        }
        in_.commit(n);
        RedisReply reply;
        bool broken = false;
        while (parseReply(reply, broken)) {
            if (awaiting_.empty()) {
                broken = true;
                break;
            }
            auto done = std::move(awaiting_.front());
            awaiting_.pop_front();
            done(true, reply);
            reply = RedisReply{};
        }
        if (broken) {
            socket_.close();
            connected_ = false;
            failAll();
            return;
        }
        readReplies();
    });
}

// False with `broken` unset means more bytes are needed, and nothing is consumed. For $5, CR LF,
// hello, CR LF the length line ends at 2, `used` becomes 4, and the reply is whole at 4 + 5 + 2 =
// 11 bytes.
bool RedisClient::parseReply(RedisReply& reply, bool& broken) {
    const auto* data = static_cast<const char*>(in_.data().data());
    const std::string_view have(data, in_.size());
    const auto lineEnd = have.find("\r\n");
    if (lineEnd == std::string_view::npos) {
        broken = have.size() > longestBulk;
        return false;
    }
    const char kind = have.empty() ? '\0' : have[0];
    const std::string_view line = have.substr(1, lineEnd - 1);
    std::size_t used = lineEnd + 2;
    switch (kind) {
    case '+':
    case '-':
        reply.kind = kind == '+' ? RedisReply::Kind::text : RedisReply::Kind::error;
        reply.text = std::string(line);
        break;
    case ':':
    case '$': {
        std::int64_t number = 0;
        const auto [end, err] = std::from_chars(line.data(), line.data() + line.size(), number);
        if (err != std::errc{} || end != line.data() + line.size()) {
            broken = true;
            return false;
        }
        if (kind == ':') {
            reply.kind = RedisReply::Kind::integer;
            reply.integer = number;
        } else if (number < 0) {
            reply.kind = RedisReply::Kind::nil;
        } else if (number > longestBulk) {
            broken = true;
            return false;
        } else {
            if (have.size() < used + static_cast<std::size_t>(number) + 2) {
                return false;
            }
            reply.kind = RedisReply::Kind::text;
            reply.text = std::string(have.substr(used, static_cast<std::size_t>(number)));
            used += static_cast<std::size_t>(number) + 2;
        }
        break;
    }
    default:
        broken = true;
        return false;
    }
    // Done last, since `have` and `line` point into in_.
    in_.consume(used);
    return true;
}

void RedisClient::failAll() {
    // Half a reply left here would be read as the start of the next connection's first answer.
    in_.consume(in_.size());
    // Both queues are emptied before a callback runs: one that calls command() adds to unsent_,
    // and that command belongs to the next connection, not to this round of failures.
    auto awaiting = std::move(awaiting_);
    auto unsent = std::move(unsent_);
    awaiting_.clear();
    unsent_.clear();
    const RedisReply none;
    for (auto& done : awaiting) {
        done(false, none);
    }
    for (auto& pending : unsent) {
        pending.done(false, none);
    }
}

} // namespace zarvo::relay

#pragma once

#include "net/LockstepSession.hpp"
#include "net/MatchReplay.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace zarvo::net::wire {

// The relay's messages to a device (docs/online-protocol.md), read from one text frame each.
struct Room {
    std::string room;
    int seat = 0;
    std::string token;
};
struct Refused {
    std::string line;
};
struct Start {
    int match = 0;
    std::uint32_t seed = 0;
    // The other seat's player, as it named itself; empty for none (or a name the rule refuses).
    std::string opponent;
};
struct Pong {
    std::int64_t n = 0;
    double ms = 0;
};
struct Delay {
    int frames = 0;
};
struct Stop {
    std::string line;
};
struct Result {
    int winner = -1;
    std::uint64_t hash = 0;
    std::int64_t frames = 0;
};
struct Over {
    int winner = -1;
    std::string line;
};
struct Log {
    int match = 0;
    MatchLog log;
};
struct Redirect {
    std::string url;
};
using FromRelay = std::variant<Room, Refused, Start, Pong, Delay, InputMessage, Stop, Result, Over,
                               Log, Redirect>;

// Null for anything that is not one of the relay's messages as the contract writes it: the
// relay is outside this device, so every field is checked (kinds, ranges, lengths).
std::optional<FromRelay> parse(const std::string& text);

// A device's messages to the relay.
// `name`: this device's player (protocol/PlayerName.hpp), empty for none.
std::string create(const std::string& name = {});
std::string join(const std::string& room, const std::string& name = {});
std::string rejoin(const std::string& room, const std::string& token);
std::string ping(const std::string& token, std::int64_t n, double ms);
std::string rtt(const std::string& token, double ms);
std::string input(const std::string& token, const InputMessage& message);
std::string hash(const std::string& token, const HashReport& report);
std::string end(const std::string& token, std::int64_t frame, int winner, std::uint64_t hash);
std::string leave(const std::string& token);
std::string again(const std::string& token);

// A room code as the relay writes them: Crockford base32, 8 to 32 characters.
bool validRoomCode(const std::string& code);

} // namespace zarvo::net::wire

/*
 * Turns the relay's JSON texts into typed messages and builds the JSON that a device sends. parse
 * hands an object to fromJson, which picks a branch by the "t" field and draws the values through
 * small readers that return null for a missing, mistyped or out-of-range field. One null refuses
 * the whole message, except for a start message's opponent name. No state is kept between calls,
 * so whether a message suits the match at that moment is for the caller to judge. The builders at
 * the end write what they are given without checking it.
 */
#include "net/Wire.hpp"

#include "net/HashText.hpp"
#include "protocol/PlayerName.hpp"

#include <nlohmann/json.hpp>

namespace zarvo::net::wire {

namespace {

using nlohmann::json;

// Longer texts than these are nothing the relay sends.
constexpr std::size_t kMaxToken = 64;
constexpr std::size_t kMaxLine = 200;
constexpr std::size_t kMaxUrl = 300;
// No match has more frames than an hour's.
constexpr std::int64_t kMaxFrame = 3600LL * kStepsPerSecond;

// The limit counts bytes, not characters. An empty string passes, so a caller that needs content
// tests for it, as the room branch does with its token.
std::optional<std::string> text(const json& j, const char* key, std::size_t longest) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_string() || it->get_ref<const std::string&>().size() > longest) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

// Both bounds are inclusive, and callers rely on them when they narrow the result to int or 32
// bits. Only a JSON integer counts: 3 passes, while 3.0 is a float and is refused.
std::optional<std::int64_t> whole(const json& j, const char* key, std::int64_t lowest,
                                  std::int64_t highest) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    const auto v = it->get<std::int64_t>();
    if (v < lowest || v > highest) {
        return std::nullopt;
    }
    return v;
}

// Takes integers and fractions alike, so 12 and 12.5 both pass; there is no range check.
std::optional<double> number(const json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number()) {
        return std::nullopt;
    }
    return it->get<double>();
}

// Reads a [frame, key] pair. The shape is tested before any element is read, since indexing past
// the end of a const array is undefined.
std::optional<Tap> tapOf(const json& t) {
    if (!t.is_array() || t.size() != 2 || !t[0].is_number_integer() || !t[1].is_number_integer()) {
        return std::nullopt;
    }
    const auto frame = t[0].get<std::int64_t>();
    const auto key = t[1].get<std::int64_t>();
    // The range is tested on the 64-bit key, before the cast: 4294967296 would become 0 as an int
    // and pass for a row slot.
    if (frame < 0 || frame > kMaxFrame || key < 0 || key > kDrawStackKey) {
        return std::nullopt;
    }
    return Tap{frame, static_cast<int>(key)};
}

std::optional<FromRelay> inputOf(const json& j) {
    const auto seat = whole(j, "seat", 0, 1);
    const auto upto = whole(j, "upto", 0, kMaxFrame);
    const auto taps = j.find("taps");
    if (!seat || !upto || taps == j.end() || !taps->is_array()) {
        return std::nullopt;
    }
    InputMessage m;
    m.seat = static_cast<int>(*seat);
    m.upto = *upto;
    // Without "from" a message follows the one before it: the relay keeps the order.
    m.from = -1;
    // whole returns null for a missing field and for a bad one, so presence is tested apart: a
    // missing "from" leaves -1, which no sent value can equal as the lowest allowed is 0, while a
    // bad one refuses the message.
    if (j.contains("from")) {
        const auto from = whole(j, "from", 0, kMaxFrame);
        if (!from) {
            return std::nullopt;
        }
        m.from = *from;
    }
    for (const json& t : *taps) {
        const auto tap = tapOf(t);
        if (!tap) {
            return std::nullopt;
        }
        m.taps.push_back(*tap);
    }
    return m;
}

// Reads a whole match: "upto" holds one last frame for each seat, and each tap is a [seat, frame,
// key] triple. The taps keep the order in which they were sent; nothing is sorted here.
std::optional<FromRelay> logOf(const json& j) {
    const auto match = whole(j, "match", 1, 1 << 30);
    const auto seed = whole(j, "seed", 0, 0xffffffffLL);
    const auto delay = whole(j, "delay", kMinDelay, kMaxDelay);
    const auto upto = j.find("upto");
    const auto taps = j.find("taps");
    if (!match || !seed || !delay || upto == j.end() || !upto->is_array() || upto->size() != 2 ||
        taps == j.end() || !taps->is_array()) {
        return std::nullopt;
    }
    Log l;
    l.match = static_cast<int>(*match);
    l.log.seed = static_cast<std::uint32_t>(*seed);
    l.log.delay = static_cast<int>(*delay);
    for (std::size_t s = 0; s < 2; ++s) {
        if (!(*upto)[s].is_number_integer()) {
            return std::nullopt;
        }
        l.log.upto[s] = (*upto)[s].get<std::int64_t>();
        // The lowest value is 179, the last countdown frame, which stands for a seat with no
        // playable frame yet.
        if (l.log.upto[s] < kFirstPlayFrame - 1 || l.log.upto[s] > kMaxFrame) {
            return std::nullopt;
        }
    }
    for (const json& t : *taps) {
        if (!t.is_array() || t.size() != 3 || !t[0].is_number_integer()) {
            return std::nullopt;
        }
        const auto seat = t[0].get<std::int64_t>();
        // The last two elements are packed as a pair again so that tapOf applies the same checks
        // as for live input.
        const auto tap = tapOf(json::array({t[1], t[2]}));
        // The seat must be tested first because it indexes upto. With upto [400, 380], the tap [1,
        // 390, 2] is refused as later than its seat's last frame, while [0, 390, 2] passes.
        if ((seat != 0 && seat != 1) || !tap || tap->frame < kFirstPlayFrame ||
            tap->frame > l.log.upto[static_cast<std::size_t>(seat)]) {
            return std::nullopt;
        }
        l.log.taps.push_back({static_cast<int>(seat), tap->frame, tap->key});
    }
    return l;
}

// Fields that a branch does not ask for are ignored, and an unknown kind falls through to null at
// the end. A new message needs a branch here and a type in FromRelay.
std::optional<FromRelay> fromJson(const json& j) {
    const auto kind = text(j, "t", 16);
    if (!kind) {
        return std::nullopt;
    }
    const std::string& t = *kind;
    if (t == "room") {
        const auto room = text(j, "room", 32);
        const auto seat = whole(j, "seat", 0, 1);
        const auto token = text(j, "token", kMaxToken);
        if (!room || !validRoomCode(*room) || !seat || !token || token->empty()) {
            return std::nullopt;
        }
        return Room{*room, static_cast<int>(*seat), *token};
    }
    if (t == "refused" || t == "stop") {
        const auto line = text(j, "line", kMaxLine);
        if (!line) {
            return std::nullopt;
        }
        // Both arms are wrapped in FromRelay because Stop and Refused are unrelated types, which a
        // conditional expression could not join.
        return t == "stop" ? FromRelay{Stop{*line}} : FromRelay{Refused{*line}};
    }
    if (t == "start") {
        const auto match = whole(j, "match", 1, 1 << 30);
        const auto seed = whole(j, "seed", 0, 0xffffffffLL);
        if (!match || !seed) {
            return std::nullopt;
        }
        // The opponent stays empty unless a valid name follows. Its limit is four bytes for each
        // character, the most UTF-8 uses, because text counts bytes.
        Start start{static_cast<int>(*match), static_cast<std::uint32_t>(*seed), {}};
        // A name that breaks the rule is not shown: the seat plays on as "Opponent".
        if (const auto name = text(j, "opponent", 4 * protocol::maxPlayerNameCharacters);
            name && protocol::validPlayerName(*name)) {
            start.opponent = *name;
        }
        return start;
    }
    if (t == "pong") {
        const auto n = whole(j, "n", 0, 1 << 30);
        const auto ms = number(j, "ms");
        if (!n || !ms) {
            return std::nullopt;
        }
        return Pong{*n, *ms};
    }
    if (t == "delay") {
        const auto frames = whole(j, "frames", kMinDelay, kMaxDelay);
        if (!frames) {
            return std::nullopt;
        }
        return Delay{static_cast<int>(*frames)};
    }
    if (t == "in") {
        return inputOf(j);
    }
    if (t == "result") {
        const auto winner = whole(j, "winner", -1, 1);
        const auto h = text(j, "h", 16);
        const auto frames = whole(j, "frames", 0, kMaxFrame);
        // Sixteen hex digits are exactly 64 bits. A missing "h" skips the parsing and ends as an
        // empty hash, so the test below covers both failures.
        const auto hash = h ? parseHashHex(*h) : std::nullopt;
        if (!winner || !hash || !frames) {
            return std::nullopt;
        }
        return Result{static_cast<int>(*winner), *hash, *frames};
    }
    if (t == "over") {
        const auto winner = whole(j, "winner", -1, 1);
        const auto line = text(j, "line", kMaxLine);
        if (!winner || !line) {
            return std::nullopt;
        }
        return Over{static_cast<int>(*winner), *line};
    }
    if (t == "log") {
        return logOf(j);
    }
    if (t == "redirect") {
        const auto url = text(j, "url", kMaxUrl);
        if (!url) {
            return std::nullopt;
        }
        return Redirect{*url};
    }
    return std::nullopt;
}

// Writes the pairs in the order tapOf reads them. Starting from json::array() makes an empty list
// come out as [] and not as null.
json tapsJson(const std::vector<Tap>& taps) {
    json list = json::array();
    for (const Tap& t : taps) {
        list.push_back(json::array({t.frame, t.key}));
    }
    return list;
}

} // namespace

std::optional<FromRelay> parse(const std::string& text) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value
    // instead of throwing.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        return std::nullopt;
    }
    return fromJson(j);
}

// Letters are compared as they stand, not raised to capitals first: "ABCD2345" passes, "abcd2345"
// fails, and "ABCD234" is one character short.
bool validRoomCode(const std::string& code) {
    if (code.size() < 8 || code.size() > 32) {
        return false;
    }
    for (const char c : code) {
        // Crockford's alphabet: digits and capitals without I, L, O and U.
        const bool digit = c >= '0' && c <= '9';
        const bool letter = c >= 'A' && c <= 'Z' && c != 'I' && c != 'L' && c != 'O' && c != 'U';
        if (!digit && !letter) {
            return false;
        }
    }
    return true;
}

// An empty name leaves the field out altogether. The name must be valid UTF-8, since dump throws
// on other bytes; the same goes for every text passed to these builders.
std::string create(const std::string& name) {
    json message{{"t", "create"}};
    if (!name.empty()) {
        message["name"] = name;
    }
    return message.dump();
}
std::string join(const std::string& room, const std::string& name) {
    json message{{"t", "join"}, {"room", room}};
    if (!name.empty()) {
        message["name"] = name;
    }
    return message.dump();
}
std::string rejoin(const std::string& room, const std::string& token) {
    return json{{"t", "rejoin"}, {"room", room}, {"token", token}}.dump();
}
std::string ping(const std::string& token, std::int64_t n, double ms) {
    return json{{"t", "ping"}, {"token", token}, {"n", n}, {"ms", ms}}.dump();
}
// JSON has no infinity or NaN, so dump would write such an ms as null.
std::string rtt(const std::string& token, double ms) {
    return json{{"t", "rtt"}, {"token", token}, {"ms", ms}}.dump();
}
// The seat in m is not sent. "from" is always written, so the caller must have set it, though
// inputOf accepts messages without it.
std::string input(const std::string& token, const InputMessage& m) {
    return json{{"t", "in"},
                {"token", token},
                {"from", m.from},
                {"upto", m.upto},
                {"taps", tapsJson(m.taps)}}
        .dump();
}
// The hash travels as hex text under "h", the key that fromJson reads it from in a result.
std::string hash(const std::string& token, const HashReport& report) {
    return json{
        {"t", "hash"}, {"token", token}, {"frame", report.frame}, {"h", hashHex(report.hash)}}
        .dump();
}
std::string end(const std::string& token, std::int64_t frame, int winner, std::uint64_t hash) {
    return json{
        {"t", "end"}, {"token", token}, {"frame", frame}, {"winner", winner}, {"h", hashHex(hash)}}
        .dump();
}
std::string leave(const std::string& token) {
    return json{{"t", "leave"}, {"token", token}}.dump();
}
std::string again(const std::string& token) {
    return json{{"t", "again"}, {"token", token}}.dump();
}

} // namespace zarvo::net::wire

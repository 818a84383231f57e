/*
 * Matches clients to rooms and keeps those rooms going. A text from a Session comes into
 * dispatch(): an unbound session may create, join or rejoin, and once bound its messages go to its
 * room, after which a waiting match log goes to the witness thread. Directory answers and witness
 * results come back later, when the session may have closed or the room gone, so their callbacks
 * look again before they act. tick() clears out ended rooms and renews the directory entries of
 * the others.
 */
#include "relay/Server.hpp"

#include "protocol/PlayerName.hpp"
#include "relay/OsRandom.hpp"
#include "relay/Session.hpp"

#include <boost/asio/post.hpp>

#include <algorithm>

namespace zarvo::relay {
namespace asio = boost::asio;
using nlohmann::json;

namespace {

constexpr std::chrono::milliseconds tickEvery{250};
const char* const noRoomLine = "No room with that code";
const char* const fullLine = "That room is full";
const char* const noNewRoomLine = "No room could be made — try again";

// The pointer reaches into message and lives no longer than it does; a missing field and one of
// another type both give null.
const std::string* stringField(const json& message, const char* name) {
    const auto it = message.find(name);
    return it != message.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

} // namespace

Server::Server(asio::io_context& io, const asio::ip::tcp::endpoint& where, RoomDirectory& directory,
               Witness witness, RelayOptions options)
    : io_(io), acceptor_(io, where), directory_(directory), witness_(std::move(witness)),
      options_(std::move(options)), ticker_(io), lastRefresh_(Room::Clock::now()) {}

Server::~Server() {
    // Waits for replays queued or running, since they use witness_ and io_ through this.
    witnessPool_.join();
}

void Server::start() {
    acceptNext();
    tick();
}

void Server::acceptNext() {
    acceptor_.async_accept([this](boost::system::error_code ec, asio::ip::tcp::socket socket) {
        if (!ec) {
            // Sessions count themselves from construction to destruction, so a socket still in its
            // handshake takes a place too; over the cap the socket is closed by its destructor as
            // the handler returns.
            if (connections_ < options_.maxConnections) {
                std::make_shared<Session>(std::move(socket), *this)->start();
            }
        }
        acceptNext();
    });
}

bool Server::originAllowed(std::string_view origin) const {
    return std::find(options_.allowedOrigins.begin(), options_.allowedOrigins.end(), origin) !=
           options_.allowedOrigins.end();
}

void Server::dispatch(const std::shared_ptr<Session>& session, std::string_view text) {
    // With exceptions off, bad JSON gives a discarded value that is not an object, so it is
    // refused through the null type below.
    const auto message = json::parse(text, nullptr, false);
    const std::string* type = message.is_object() ? stringField(message, "t") : nullptr;
    if (!type || session->busy()) {
        return session->refuse();
    }
    if (session->bound()) {
        const auto room = rooms_.find(session->roomCode());
        const std::string* token = stringField(message, "token");
        // seatOf() gives a negative number for an unknown token and a bound seat is at least 0, so
        // the token must belong to this very seat; another seat's token is refused as well.
        if (room == rooms_.end() || !token || room->second->seatOf(*token) != session->seat()) {
            return session->refuse();
        }
        if (room->second->handle(session->seat(), message, Room::Clock::now()) ==
            Room::Verdict::refused) {
            return session->refuse();
        }
        return runWitness(*room->second);
    }
    // The player's name, shown to the other seat: absent, or one the rule lets through.
    std::string name;
    if (const auto field = message.find("name"); field != message.end()) {
        if (!field->is_string() ||
            !protocol::validPlayerName(field->get_ref<const std::string&>())) {
            return session->refuse();
        }
        name = field->get<std::string>();
    }
    if (*type == "create") {
        return create(session, 3, name);
    }
    const std::string* code = stringField(message, "room");
    if (!code) {
        return session->refuse();
    }
    if (*type == "join") {
        return join(session, normalisedRoomCode(*code), name);
    }
    const std::string* token = stringField(message, "token");
    if (*type == "rejoin" && token) {
        return rejoin(session, normalisedRoomCode(*code), *token);
    }
    session->refuse();
}

void Server::create(const std::shared_ptr<Session>& session, int attemptsLeft,
                    const std::string& name) {
    std::string code = newRoomCode();
    // A code already held here costs an attempt just as a lost claim does: codes are tried with 3,
    // 2 and 1 attempts left, and then the client gets the line.
    if (rooms_.count(code)) {
        return attemptsLeft > 1 ? create(session, attemptsLeft - 1, name)
                                : refusedLine(session, noNewRoomLine);
    }
    session->setBusy(true);
    directory_.claim(code, [this, session, code, attemptsLeft, name](bool ours) {
        session->setBusy(false);
        // The client may have gone while the claim was under way; a claim that was won is given
        // back, or the code would stay taken with no room behind it.
        if (!session->open()) {
            if (ours) {
                directory_.remove(code);
            }
            return;
        }
        if (!ours) {
            return attemptsLeft > 1 ? create(session, attemptsLeft - 1, name)
                                    : refusedLine(session, noNewRoomLine);
        }
        const auto now = Room::Clock::now();
        auto& room = rooms_[code];
        room = std::make_unique<Room>(code, options_.limits, now);
        session->bind(code, *room->seat(session, now, name));
    });
}

void Server::join(const std::shared_ptr<Session>& session, const std::string& code,
                  const std::string& name) {
    if (code.empty()) {
        return refusedLine(session, noRoomLine);
    }
    const auto room = rooms_.find(code);
    if (room == rooms_.end()) {
        return sendElsewhere(session, code);
    }
    const auto seat = room->second->seat(session, Room::Clock::now(), name);
    if (!seat) {
        return refusedLine(session, fullLine);
    }
    session->bind(code, *seat);
}

void Server::rejoin(const std::shared_ptr<Session>& session, const std::string& code,
                    const std::string& token) {
    const auto room = rooms_.find(code);
    if (room == rooms_.end()) {
        return code.empty() ? refusedLine(session, noRoomLine) : sendElsewhere(session, code);
    }
    const int seat = room->second->seatOf(token);
    if (seat < 0) {
        return session->refuse();
    }
    room->second->rejoin(seat, session, Room::Clock::now());
    session->bind(code, seat);
}

void Server::sendElsewhere(const std::shared_ptr<Session>& session, const std::string& code) {
    session->setBusy(true);
    directory_.find(code, [this, session](std::optional<std::string> url) {
        session->setBusy(false);
        if (!session->open()) {
            return;
        }
        // join() and rejoin() have already looked in rooms_, so an entry that names this process
        // is stale, and following it would send the client round in a circle.
        if (!url || *url == directory_.ownUrl()) {
            return refusedLine(session, noRoomLine);
        }
        session->send(json{{"t", "redirect"}, {"url", *url}}.dump());
        session->closeAfterSending();
    });
}

void Server::refusedLine(const std::shared_ptr<Session>& session, const char* line) {
    // The session stays open and unbound, so the client can try another code until its seat
    // deadline.
    session->send(json{{"t", "refused"}, {"line", line}}.dump());
}

void Server::lost(Session& session) {
    const auto room = rooms_.find(session.roomCode());
    if (room != rooms_.end()) {
        room->second->lost(session.seat(), &session, Room::Clock::now());
    }
}

void Server::runWitness(Room& room) {
    auto job = room.takeWitnessJob();
    if (!job) {
        return;
    }
    asio::post(witnessPool_, [this, code = room.code(), job = std::move(*job)] {
        std::optional<WitnessedResult> result;
        try {
            result = witness_(job.log);
        } catch (const std::exception&) {
            result.reset(); // a log the replay cannot take ends no match
        }
        // Back to the network thread. The room is looked up again by code because tick() may have
        // erased it meanwhile, and another job may be waiting once this result is in.
        asio::post(io_, [this, code, match = job.match, result] {
            const auto room = rooms_.find(code);
            if (room != rooms_.end()) {
                room->second->witnessed(match, result);
                runWitness(*room->second);
            }
        });
    });
}

void Server::tick() {
    const auto now = Room::Clock::now();
    // Entries are renewed at a third of their life, so a late renewal still finds them there.
    const bool refresh = now - lastRefresh_ >= RoomDirectory::entryLife / 3;
    if (refresh) {
        lastRefresh_ = now;
    }
    for (auto it = rooms_.begin(); it != rooms_.end();) {
        if (it->second->tick(now)) {
            // The directory goes first: it->first dies with the erased element.
            directory_.remove(it->first);
            it = rooms_.erase(it);
            continue;
        }
        if (refresh) {
            directory_.refresh(it->first);
        }
        ++it;
    }
    ticker_.expires_after(tickEvery);
    ticker_.async_wait([this](boost::system::error_code ec) {
        if (!ec) {
            tick();
        }
    });
}

} // namespace zarvo::relay

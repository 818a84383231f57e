#pragma once

// A relay process: its listening socket, the rooms it holds, the room directory it shares with
// the other processes, and the witness that replays each finished match away from the network
// thread. Everything but the witness runs on one thread; a host runs one process per core.
#include "relay/MatchLog.hpp"
#include "relay/Room.hpp"
#include "relay/RoomDirectory.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zarvo::relay {

class Session;

struct RelayOptions {
    std::vector<std::string> allowedOrigins; // browsers' pages that may open a socket
    std::size_t maxConnections = 20'000;
    RoomLimits limits;
};

class Server {
public:
    Server(boost::asio::io_context& io, const boost::asio::ip::tcp::endpoint& where,
           RoomDirectory& directory, Witness witness, RelayOptions options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    std::uint16_t port() const { return acceptor_.local_endpoint().port(); }
    void start();

    // For the connections.
    bool originAllowed(std::string_view origin) const;
    void dispatch(const std::shared_ptr<Session>& session, std::string_view text);
    void lost(Session& session);
    void countConnection(int change) { connections_ += change; }

private:
    void acceptNext();
    void create(const std::shared_ptr<Session>& session, int attemptsLeft, const std::string& name);
    void join(const std::shared_ptr<Session>& session, const std::string& code,
              const std::string& name);
    void rejoin(const std::shared_ptr<Session>& session, const std::string& code,
                const std::string& token);
    // A code this process does not hold: the client goes to the process that does, if any.
    void sendElsewhere(const std::shared_ptr<Session>& session, const std::string& code);
    void refusedLine(const std::shared_ptr<Session>& session, const char* line);
    void runWitness(Room& room);
    void tick();

    boost::asio::io_context& io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    RoomDirectory& directory_;
    Witness witness_;
    RelayOptions options_;
    std::unordered_map<std::string, std::unique_ptr<Room>> rooms_;
    boost::asio::steady_timer ticker_;
    Room::Clock::time_point lastRefresh_;
    std::size_t connections_ = 0;
    boost::asio::thread_pool witnessPool_{1};
};

} // namespace zarvo::relay

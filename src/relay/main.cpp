// zarvo-relay: holds online rooms, forwards each seat's inputs to the other and witnesses the
// result. One process per core; Redis tells the processes each other's rooms.
#include "relay/GameWitness.hpp"
#include "relay/RedisClient.hpp"
#include "relay/RoomDirectory.hpp"
#include "relay/Server.hpp"

#include <CLI/CLI.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/signal_set.hpp>

#include <cstdio>
#include <iostream>
#include <memory>

// Reads the options, connects to Redis unless told not to, opens the listening socket and runs the
// event loop until SIGINT or SIGTERM. The objects are built in the order they lean on each other,
// the loop first, then the Redis client, the directory and the server, so they are destroyed the
// other way round and none outlives what it refers to. It returns 0 after a signal, 1 when an
// exception or a failed Redis connection stops it and 2 for a --redis value without a colon.
int main(int argc, char** argv) {
    namespace asio = boost::asio;
    CLI::App app{"Zarvo's relay for online matches"};
    std::string listen = "127.0.0.1";
    std::uint16_t port = 0;
    std::string publicUrl;
    std::string redis = "127.0.0.1:6379";
    std::string assets = ZARVO_ASSET_DIR;
    zarvo::relay::RelayOptions options;
    app.add_option("--listen", listen, "the address to listen on")->capture_default_str();
    app.add_option("--port", port, "the port to listen on (0: any free one)")
        ->capture_default_str();
    app.add_option("--public-url", publicUrl,
                   "the address clients reach this process at, as other relays redirect them "
                   "(default ws://LISTEN:PORT)");
    app.add_option("--redis", redis, "HOST:PORT of the room directory's Redis, or none")
        ->capture_default_str();
    app.add_option("--allow-origin", options.allowedOrigins,
                   "a web page's origin whose sockets are let in (repeatable); native clients "
                   "send none");
    app.add_option("--max-connections", options.maxConnections)->capture_default_str();
    app.add_option("--assets", assets, "the game's assets, for the witness's replay")
        ->capture_default_str();
    // The room clocks, shorter for tests of what happens when they run out.
    int rejoinGraceMs = static_cast<int>(options.limits.rejoinGrace.count());
    int halfEmptyMs = static_cast<int>(options.limits.halfEmpty.count());
    int idleMatchMs = static_cast<int>(options.limits.idleMatch.count());
    app.add_option("--rejoin-grace-ms", rejoinGraceMs, "how long a lost seat is kept")
        ->capture_default_str();
    app.add_option("--half-empty-ms", halfEmptyMs, "how long a room waits for its second seat")
        ->capture_default_str();
    app.add_option("--idle-match-ms", idleMatchMs, "how long a silent match lives")
        ->capture_default_str();
    // Returns from main by itself on --help or a bad option.
    CLI11_PARSE(app, argc, argv);
    // The options filled plain integers, so the limits get them back as durations; this has to
    // come after parsing and before the server copies options.
    options.limits.rejoinGrace = std::chrono::milliseconds(rejoinGraceMs);
    options.limits.halfEmpty = std::chrono::milliseconds(halfEmptyMs);
    options.limits.idleMatch = std::chrono::milliseconds(idleMatchMs);

    try {
        asio::io_context io(1);
        std::unique_ptr<zarvo::relay::RedisClient> redisClient;
        if (redis != "none") {
            // Split at the last colon, so an IPv6 host keeps its own: ::1:6379 gives ::1 and 6379.
            const auto colon = redis.rfind(':');
            if (colon == std::string::npos) {
                std::cerr << "zarvo-relay: --redis wants HOST:PORT or none\n";
                return 2;
            }
            // A port that is no number makes stoi throw, which ends in the catch below.
            redisClient = std::make_unique<zarvo::relay::RedisClient>(
                io, redis.substr(0, colon),
                static_cast<std::uint16_t>(std::stoi(redis.substr(colon + 1))));
            std::string why;
            if (!redisClient->connectNow(why)) {
                std::cerr << "zarvo-relay: no Redis at " << redis << ": " << why << "\n";
                return 1;
            }
        }
        // make_address takes a numeric address only; a host name such as localhost throws.
        const asio::ip::tcp::endpoint where(asio::ip::make_address(listen), port);
        zarvo::relay::RoomDirectory directory(redisClient.get());
        zarvo::relay::Server server(io, where, directory, zarvo::relay::gameWitness(assets),
                                    options);
        // The address other processes send clients to needs the port the system gave.
        const std::string url =
            publicUrl.empty() ? "ws://" + listen + ":" + std::to_string(server.port()) : publicUrl;
        // Set before start(), since the server compares addresses from the directory with this one
        // to spot itself.
        directory.setOwnUrl(url);
        asio::signal_set stop(io, SIGINT, SIGTERM);
        // Stopping the loop makes run() return, and the destructors then clean up; the server's
        // waits for a replay in progress.
        stop.async_wait([&io](boost::system::error_code, int) { io.stop(); });
        server.start();
        std::printf("zarvo-relay: listening on ws://%s:%u (rooms reached as %s)\n", listen.c_str(),
                    server.port(), url.c_str());
        // Stdout is buffered when it goes to a pipe or file, and run() blocks, so without the
        // flush whoever waits there for the port would not see this line.
        std::fflush(stdout);
        io.run();
    } catch (const std::exception& e) {
        std::cerr << "zarvo-relay: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

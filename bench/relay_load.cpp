// Load on a running relay from one thread: MATCHES rooms with both seats in, each seat sending
// its inputs at 60 steps a second packed PACK frames to a message, taps as a bots' match has them,
// and a hash every second. Prints the relay's CPU (from /proc), what one core carries, the time
// from a seat's send to the other seat's receipt through the relay, and the relay's memory per
// room.
//   bench_relay_load PORT RELAY_PID MATCHES SECONDS [PACK [THREADS]]   (PACK 3, THREADS 4)
// Or how long a join takes directly and through a redirect from another relay process:
//   bench_relay_load --joins PORT OTHER_PORT COUNT
#include "relay/BotMatch.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// Drives a running relay as its clients would and prints what that costs the relay's process, or
// how long joins take. `load` splits the matches over threads, each with a `Shard` that owns its
// loop, connections and counters; the threads are joined before the shards are summed, so nothing
// is locked. A shard first seats its matches and then plays them. Both seats of a match share one
// loop and clock, so a receipt can be timed against the other seat's send. `joins` uses the same
// `Seat` on a single loop, one join after another.
double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// The relay's CPU seconds so far and its resident memory in KiB, from /proc.
double cpuSeconds(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The process name in parentheses may itself hold spaces or parentheses, so the split starts
    // after the last ')' and the space behind it. The first field from there is number 3, which is
    // why the count below starts at 3.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) {
            utime = std::stoull(field);
        } else if (i == 15) {
            stime = std::stoull(field);
        }
    }
    // Both counters are in clock ticks: at 100 ticks a second, 250 and 50 ticks make 3 seconds.
    return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

long rssKiB(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // The label is 6 characters long; `stol` skips the blanks after it and stops before
            // the unit.
            return std::stol(line.substr(6));
        }
    }
    // Reached when no line has the label, as when the file can't be opened.
    return 0;
}

// One seat's connection, asynchronous: messages go out in order, each one that comes in is
// handed to `onMessage`.
class Seat : public std::enable_shared_from_this<Seat> {
public:
    explicit Seat(asio::io_context& io) : ws_(io) {}

    // `done` is called once, with false if either the connection or the handshake fails. The
    // handlers hold `self`, so the seat stays alive while an operation is pending, whatever the
    // caller does with its pointer.
    void connect(std::uint16_t port, std::function<void(bool)> done) {
        beast::get_lowest_layer(ws_).async_connect(
            {asio::ip::make_address("127.0.0.1"), port},
            [self = shared_from_this(), port, done](beast::error_code ec) {
                if (ec) {
                    return done(false);
                }
                // Small messages have to leave at once; Nagle's algorithm could hold them back,
                // and that wait would show up as latency.
                beast::get_lowest_layer(self->ws_).socket().set_option(
                    asio::ip::tcp::no_delay(true));
                self->ws_.async_handshake("127.0.0.1:" + std::to_string(port), "/",
                                          [self, done](beast::error_code ec) {
                                              if (!ec) {
                                                  self->ws_.text(true);
                                                  // Reading starts before `done` is called, so the
                                                  // answer to whatever `done` sends finds a read
                                                  // waiting.
                                                  self->read();
                                              }
                                              done(!ec);
                                          });
            });
    }
    void send(std::string text) {
        outbox_.push_back(std::move(text));
        // Beast allows one write at a time. A longer queue means a write is under way, and its
        // handler will come to this text in order.
        if (outbox_.size() == 1) {
            write();
        }
    }
    std::function<void(const json&)> onMessage;
    // Set when a read or a write ends in an error and not cleared again; `play` counts such seats
    // as lost at its end.
    bool failed = false;

private:
    void read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) {
                self->failed = true;
                return;
            }
            const auto message =
                json::parse(beast::buffers_to_string(self->buffer_.data()), nullptr, false);
            // The parsed message holds its own copy, so the buffer can be emptied before the
            // handler runs. Left full, it would have the next message appended to this one.
            self->buffer_.consume(self->buffer_.size());
            if (self->onMessage) {
                self->onMessage(message);
            }
            self->read();
        });
    }
    void write() {
        // The write refers to the string without copying it, so the text stays at the front until
        // the handler pops it. Adding to the back of a deque doesn't move it.
        ws_.async_write(asio::buffer(outbox_.front()),
                        [self = shared_from_this()](beast::error_code ec, std::size_t) {
                            self->outbox_.pop_front();
                            if (ec) {
                                self->failed = true;
                                return;
                            }
                            if (!self->outbox_.empty()) {
                                self->write();
                            }
                        });
    }
    websocket::stream<beast::tcp_stream> ws_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;
};

// The seats' callbacks hold raw pointers to their match, so it must stay at one address. `Shard`
// owns each through a `unique_ptr`, which lets its vector grow without moving the match itself.
struct Match {
    std::shared_ptr<Seat> seat[2];
    std::string token[2];
    std::string code;
    bool started[2] = {false, false};
    // From 0 to pack - 1. The match sends when frame + phase is a multiple of pack: with pack 3,
    // phase 1 sends on frames 2, 5, 8 and so on.
    int phase = 0;
    // Each seat's sends still on their way: upto and when sent.
    std::deque<std::pair<std::int64_t, Clock::time_point>> inFlight[2];
};

// Runs the loop until `ready` or the time is up.
bool runUntil(asio::io_context& io, const std::function<bool()>& ready, double seconds) {
    const auto start = Clock::now();
    while (!ready() && secondsSince(start) < seconds) {
        // The condition is looked at between slices of 5 ms, so the wait can end a few
        // milliseconds after it comes true.
        io.run_for(std::chrono::milliseconds(5));
    }
    return ready();
}

// Sorts the caller's vector in place, so the order in which the values came is gone afterwards.
double percentile(std::vector<double>& values, double p) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    // Of 5 values, p 0.5 gives index 2, the middle one. With p 1.0 the index would be 5, and the
    // limit brings it back to 4, the largest value.
    return values[std::min(values.size() - 1, static_cast<std::size_t>(p * values.size()))];
}

// The taps of a bots' match by frame, played over and over by every match of the load.
struct TapScript {
    std::vector<std::vector<zarvo::net::SeatTap>> at;
    std::int64_t frames = 0;
};

TapScript tapScript() {
    const auto bots = playBotMatch(1, 3);
    TapScript script;
    // One slot for each frame from 0 to the last, hence the + 1. Taps after the last frame are
    // left out below, since they would index past the end.
    script.at.resize(static_cast<std::size_t>(bots.outcome.frames + 1));
    for (const auto& tap : bots.log.taps) {
        if (tap.frame <= bots.outcome.frames) {
            script.at[static_cast<std::size_t>(tap.frame)].push_back(tap);
        }
    }
    // The number of frames that `play` repeats, counted from `kFirstPlayFrame`. If play began at
    // frame 5 and the match ended at 500, that is 495, and the frames used are 5 to 499.
    script.frames = bots.outcome.frames - zarvo::net::kFirstPlayFrame;
    return script;
}

// One client thread's share of the matches, on its own loop.
struct Shard {
    // The sockets held through `matches` are built on this context, so it is declared before them
    // and destroyed after them.
    asio::io_context io{1};
    std::vector<std::unique_ptr<Match>> matches;
    std::vector<double> latencyMs;
    long sent = 0;
    long received = 0;
    bool seated = false;
    int lost = 0;

    // Works in stages, as each needs the answers of the one before: the hosts connect and create
    // rooms, the guests join with the codes received, and then both seats of every match must have
    // their "start". `seated` stays false if that last wait runs out of time.
    void seat(std::uint16_t port, int count, int pack, int firstPhase) {
        int connected = 0;
        int failed = 0;
        for (int i = 0; i < count; ++i) {
            auto m = std::make_unique<Match>();
            // `firstPhase` is the number of matches in the shards before this one, so the phases
            // run on across threads. With pack 3 and 10 matches before it, a shard begins with
            // phases 1, 2, 0.
            m->phase = (firstPhase + i) % pack;
            Match* match = m.get();
            for (int s = 0; s < 2; ++s) {
                match->seat[s] = std::make_shared<Seat>(io);
                match->seat[s]->onMessage = [match, s](const json& message) {
                    const std::string t = message.value("t", "");
                    if (t == "room") {
                        match->token[s] = message["token"];
                        match->code = message["room"];
                    } else if (t == "start") {
                        match->started[s] = true;
                    }
                };
            }
            match->seat[0]->connect(port, [match, &connected, &failed](bool ok) {
                ok ? ++connected : ++failed;
                if (ok) {
                    match->seat[0]->send(R"({"t":"create"})");
                }
            });
            matches.push_back(std::move(m));
            // Rooms are made a hundred at a time, as players arrive.
            if (i % 100 == 99) {
                // Failures count as well, so a refused connection doesn't hold the batch up until
                // the time limit.
                runUntil(
                    io, [&] { return connected + failed == i + 1; }, 10);
            }
        }
        // A guest joins by the code in its host's "room" message, so no guest connects before this
        // wait is over.
        runUntil(
            io,
            [&] {
                return std::all_of(matches.begin(), matches.end(),
                                   [](const auto& m) { return !m->code.empty(); });
            },
            30);
        for (auto& m : matches) {
            Match* match = m.get();
            match->seat[1]->connect(port, [match](bool ok) {
                if (ok) {
                    match->seat[1]->send(json{{"t", "join"}, {"room", match->code}}.dump());
                }
            });
        }
        seated = runUntil(
            io,
            [&] {
                return std::all_of(matches.begin(), matches.end(),
                                   [](const auto& m) { return m->started[0] && m->started[1]; });
            },
            60);
        for (auto& m : matches) {
            for (int s = 0; s < 2; ++s) {
                m->seat[s]->send(json{{"t", "rtt"}, {"token", m->token[s]}, {"ms", 1}}.dump());
            }
        }
        // `send` starts or queues a write, and the loop has to run for it to finish. This gets the
        // round trips out before the relay is measured under load.
        io.run_for(std::chrono::milliseconds(100));
    }

    void play(const TapScript& script, double seconds, int pack) {
        // With pack 3 a seat sends 20 input messages a second and a match 40, so the vector
        // needn't grow while times are being taken. A smaller pack can still make it grow.
        latencyMs.reserve(static_cast<std::size_t>(matches.size() * seconds * 40 + 16));
        for (auto& m : matches) {
            Match* match = m.get();
            for (int s = 0; s < 2; ++s) {
                // Takes the place of the handler set in `seat`. From here on just the "in"
                // messages count as received.
                match->seat[s]->onMessage = [this, match, s](const json& message) {
                    if (message.value("t", "") != "in") {
                        return;
                    }
                    ++received;
                    // What seat `s` receives was sent by the other seat, so it is matched against
                    // that seat's sends. With 12, 15 and 18 in flight and `upto` 15, entry 12 is
                    // dropped untimed, 15 gives a latency and 18 stays.
                    auto& flight = match->inFlight[1 - s];
                    const std::int64_t upto = message["upto"];
                    while (!flight.empty() && flight.front().first < upto) {
                        flight.pop_front();
                    }
                    if (!flight.empty() && flight.front().first == upto) {
                        latencyMs.push_back(std::chrono::duration<double, std::milli>(
                                                Clock::now() - flight.front().second)
                                                .count());
                        flight.pop_front();
                    }
                };
            }
        }
        // Frames at 60 a second; each match sends on the frames of its phase, so the load is
        // spread over the frames as real matches are.
        asio::steady_timer ticker(io);
        const auto begin = Clock::now();
        std::int64_t frame = 0;
        // Refers to itself and to the locals around it by reference. That holds because the loop
        // runs inside this call and isn't run again after it.
        std::function<void()> step = [&] {
            frame += 1;
            for (auto& m : matches) {
                if ((frame + m->phase) % pack != 0) {
                    continue;
                }
                const std::int64_t upto = zarvo::net::kFirstPlayFrame + frame;
                for (int s = 0; s < 2; ++s) {
                    json taps = json::array();
                    for (std::int64_t f = upto - pack + 1; f <= upto; ++f) {
                        // Wraps the running frame into the script: with 495 script frames, offset
                        // 495 becomes 0 and the taps start over from `kFirstPlayFrame`.
                        const auto at = zarvo::net::kFirstPlayFrame +
                                        (f - zarvo::net::kFirstPlayFrame) % script.frames;
                        for (const auto& tap : script.at[static_cast<std::size_t>(at)]) {
                            if (tap.seat == s) {
                                // The tap goes out with the running frame `f`, not the script's,
                                // so frame numbers keep rising when the script repeats.
                                taps.push_back({f, tap.key});
                            }
                        }
                    }
                    // The time is taken before the message is built and queued, so the latency
                    // includes the client's own share of the work.
                    m->inFlight[s].emplace_back(upto, Clock::now());
                    m->seat[s]->send(json{{"t", "in"},
                                          {"token", m->token[s]},
                                          {"upto", upto},
                                          {"taps", std::move(taps)}}
                                         .dump());
                    ++sent;
                    // True when a multiple of 60 lies among the frames this message covers. With
                    // pack 3, `upto` 122 leaves 2 and sends the hash of frame 120; the next, 125,
                    // leaves 5 and sends none.
                    if (upto % 60 < pack) {
                        // Both seats send the same constant for the same frame, so their hashes
                        // agree.
                        m->seat[s]->send(json{{"t", "hash"},
                                              {"token", m->token[s]},
                                              {"frame", upto - upto % 60},
                                              {"h", "00000000000000aa"}}
                                             .dump());
                        ++sent;
                    }
                }
            }
            // Deadlines are reckoned from `begin`, not from the last step, so delays don't add up:
            // frame 90 gives 1,500,000 microseconds. After a late step the next deadline may
            // already be past, and the loop catches up at once.
            ticker.expires_at(begin + std::chrono::microseconds(frame * 1'000'000 / 60));
            ticker.async_wait([&](beast::error_code ec) {
                if (!ec && secondsSince(begin) < seconds) {
                    step();
                }
            });
        };
        step();
        // The extra 0.2 seconds let messages still on their way after the last step arrive and be
        // counted.
        io.run_for(std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(seconds + 0.2)));
        for (auto& m : matches) {
            // Each seat counts once, even if both its read and its write failed.
            lost += (m->seat[0]->failed ? 1 : 0) + (m->seat[1]->failed ? 1 : 0);
        }
    }
};

int load(std::uint16_t port, int pid, int matchCount, double seconds, int pack, int threads) {
    const TapScript script = tapScript();
    // Taken before the first connection; both memory figures per match are differences from this
    // value.
    const long rssBefore = rssKiB(pid);
    std::vector<std::unique_ptr<Shard>> shards;
    for (int t = 0; t < threads; ++t) {
        shards.push_back(std::make_unique<Shard>());
    }
    std::vector<std::thread> workers;
    const int share = matchCount / threads;
    for (int t = 0; t < threads; ++t) {
        // The last thread takes what the division leaves over: 10 matches on 4 threads make shares
        // of 2, 2, 2 and 4.
        const int count = t == threads - 1 ? matchCount - share * (threads - 1) : share;
        // `t` and `count` are copied because they change or end with each pass, while the thread
        // runs on. The rest is taken by reference and outlives the threads, which are joined
        // below.
        workers.emplace_back([&, t, count] { shards[t]->seat(port, count, pack, t * share); });
    }
    for (auto& w : workers) {
        w.join();
    }
    // The joined threads must go before new ones are added, as joining one of them a second time
    // would throw.
    workers.clear();
    if (!std::all_of(shards.begin(), shards.end(), [](const auto& s) { return s->seated; })) {
        std::fprintf(stderr, "bench_relay_load: not every match started\n");
        return 1;
    }
    const long rssSeated = rssKiB(pid);
    const auto begin = Clock::now();
    // Read after all seats are in, so the CPU spent on connecting and joining stays out of the
    // result.
    const double cpuBegin = cpuSeconds(pid);
    for (auto& shard : shards) {
        workers.emplace_back([&, s = shard.get()] { s->play(script, seconds, pack); });
    }
    for (auto& w : workers) {
        w.join();
    }
    const double wall = secondsSince(begin);
    const double cpu = cpuSeconds(pid) - cpuBegin;
    // The shards still hold their matches here, so the relay is measured before the clients let go
    // of their connections.
    const long rssEnd = rssKiB(pid);
    std::vector<double> latencyMs;
    long sent = 0;
    long received = 0;
    int lost = 0;
    for (auto& shard : shards) {
        latencyMs.insert(latencyMs.end(), shard->latencyMs.begin(), shard->latencyMs.end());
        sent += shard->sent;
        received += shard->received;
        lost += shard->lost;
    }
    // CPU seconds per second of real time: 3 in 10 seconds are 0.3 cores, and 60 matches at that
    // cost make 200 per core.
    const double cores = cpu / wall;
    std::printf("relay.matches %d\n", matchCount);
    std::printf("relay.frames_per_message %d\n", pack);
    std::printf("relay.client_threads %d\n", threads);
    // `sent` counts inputs and hashes, `received` inputs alone, so the two rates differ even when
    // every input arrives.
    std::printf("relay.messages_in_per_second %.0f\n", static_cast<double>(sent) / wall);
    std::printf("relay.messages_forwarded_per_second %.0f\n", static_cast<double>(received) / wall);
    std::printf("relay.cpu_cores %.3f\n", cores);
    // Over a short or light run the tick counters may not move at all, and the check avoids
    // dividing by zero.
    std::printf("relay.matches_per_core %.0f\n", cores > 0 ? matchCount / cores : 0.0);
    std::printf("relay.cpu_us_per_message %.2f\n", cpu * 1e6 / static_cast<double>(sent));
    std::printf("relay.latency_p50_ms %.3f\n", percentile(latencyMs, 0.50));
    std::printf("relay.latency_p99_ms %.3f\n", percentile(latencyMs, 0.99));
    std::printf("relay.latency_max_ms %.3f\n", percentile(latencyMs, 1.0));
    std::printf("relay.rss_kib_per_match_seated %.1f\n",
                static_cast<double>(rssSeated - rssBefore) / matchCount);
    std::printf("relay.rss_kib_per_match_playing %.1f\n",
                static_cast<double>(rssEnd - rssBefore) / matchCount);
    std::printf("relay.connections_lost %d\n", lost);
    // A lost connection makes the exit status 1, though the figures are printed all the same.
    return lost == 0 ? 0 : 1;
}

// Times `count` joins straight at the room's process, and as many through the other process's
// redirect (the client goes where it is told and joins again).
int joins(std::uint16_t port, std::uint16_t otherPort, int count) {
    asio::io_context io(1);
    std::vector<double> direct;
    std::vector<double> redirected;
    // Direct and redirected joins take turns, so a change in the machine's load during the run
    // falls on both alike. Each kind gets `count` passes.
    for (int i = 0; i < 2 * count; ++i) {
        const bool viaOther = i % 2 == 1;
        auto host = std::make_shared<Seat>(io);
        std::string code;
        host->onMessage = [&code](const json& m) {
            if (m.value("t", "") == "room") {
                code = m["room"];
            }
        };
        // The room is made at `port` in both cases; what differs is where the guest asks for it
        // first.
        host->connect(port, [host](bool ok) {
            if (ok) {
                host->send(R"({"t":"create"})");
            }
        });
        runUntil(
            io, [&] { return !code.empty(); }, 5);
        bool seated = false;
        std::string redirect;
        // The clock starts before the guest connects, so a direct join includes one connection and
        // handshake, and a redirected one includes those of both processes.
        const auto start = Clock::now();
        // A named `std::function`, so that the guest's message handler can call it again with the
        // new port.
        std::function<void(std::uint16_t)> join = [&](std::uint16_t to) {
            auto guest = std::make_shared<Seat>(io);
            guest->onMessage = [&, guest](const json& m) {
                const std::string t = m.value("t", "");
                if (t == "room") {
                    seated = true;
                } else if (t == "redirect") {
                    redirect = m["url"];
                    const std::string url = redirect;
                    // Takes the port after the last colon, so a url ending in `:9001` gives 9001.
                    // The host in it isn't used, since `Seat` connects to the local machine.
                    join(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))));
                }
            };
            guest->connect(to, [guest, &code](bool ok) {
                if (ok) {
                    guest->send(json{{"t", "join"}, {"room", code}}.dump());
                }
            });
        };
        join(viaOther ? otherPort : port);
        if (!runUntil(
                io, [&] { return seated; }, 5)) {
            std::fprintf(stderr, "bench_relay_load: a join never got its seat\n");
            return 1;
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        (viaOther ? redirected : direct).push_back(ms);
        // A context that has run out of work stays stopped, and later runs would return at once;
        // this makes it ready for the next pass.
        io.restart();
    }
    std::printf("relay.join_direct_median_ms %.3f\n", percentile(direct, 0.5));
    std::printf("relay.join_redirected_median_ms %.3f\n", percentile(redirected, 0.5));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The load mode also accepts four arguments, so the count alone doesn't tell the two apart and
    // the first word decides.
    if (argc == 5 && std::string(argv[1]) == "--joins") {
        return joins(static_cast<std::uint16_t>(std::stoi(argv[2])),
                     static_cast<std::uint16_t>(std::stoi(argv[3])), std::stoi(argv[4]));
    }
    if (argc < 5 || argc > 7) {
        std::fprintf(stderr,
                     "usage: bench_relay_load PORT RELAY_PID MATCHES SECONDS [PACK [THREADS]]\n"
                     "       bench_relay_load --joins PORT OTHER_PORT COUNT\n");
        return 2;
    }
    return load(static_cast<std::uint16_t>(std::stoi(argv[1])), std::stoi(argv[2]),
                std::stoi(argv[3]), std::stod(argv[4]), argc >= 6 ? std::stoi(argv[5]) : 3,
                argc == 7 ? std::stoi(argv[6]) : 4);
}

#include "SimulatedMatch.hpp"

#include "cards/GameNames.hpp"
#include "headless/HeadlessGame.hpp"
#include "net/IntentBot.hpp"
#include "net/LockstepSession.hpp"
#include "net/MatchTable.hpp"
#include "scenes/OnlineTable.hpp"
#include "scenes/Scenes.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <variant>

namespace zarvo::net::testing {

namespace {

constexpr double kTickMs = 1000.0 / kStepsPerSecond;
// A slow device runs at most this many steps in one display frame to catch up.
constexpr int kCatchUpSteps = 4;
// A lost message comes again once TCP sees the loss: after a round trip and the three later
// messages whose acknowledgements tell it (fast retransmit), at one message every two frames.
constexpr double kResendAfterMessages = 3 * 2 * 1000.0 / kStepsPerSecond;
constexpr double kSilenceMs = 15000;
// No case may need more than ten minutes of simulated time.
constexpr std::int64_t kTickLimit = 10 * 60 * kStepsPerSecond;

using Payload = std::variant<InputMessage, HashReport>;

// One direction of the link: the sending seat's messages on their way to the other device.
class Direction {
public:
    Direction(const LinkCase& link, std::uint32_t seed) : link_(link), random_(seed) {}

    void send(double now, const Payload& payload, bool late) {
        double at = now + link_.roundTripMs / 2 + link_.jitterMs * (2 * unit() - 1) +
                    (late ? link_.lateMs : 0);
        if (unit() < link_.lossChance) {
            at += link_.roundTripMs + kResendAfterMessages;
        }
        if (!link_.reorder) {
            at = std::max(at, lastAt_); // one stream: nothing overtakes
        }
        lastAt_ = at;
        queue_.emplace(at, payload);
        if (unit() < link_.duplicateChance) {
            queue_.emplace(at + kTickMs * 3 * unit(), payload);
        }
    }

    // The messages due by `now`, earliest first (of equal times, the first sent).
    std::vector<Payload> due(double now) {
        std::vector<Payload> out;
        while (!queue_.empty() && queue_.begin()->first <= now) {
            out.push_back(queue_.begin()->second);
            queue_.erase(queue_.begin());
        }
        return out;
    }
    void drop() { queue_.clear(); }

private:
    double unit() { return static_cast<double>(random_()) / 4294967296.0; }

    const LinkCase& link_;
    std::mt19937 random_;
    std::multimap<double, Payload> queue_;
    double lastAt_ = 0;
};

class Device {
public:
    Device(int seat, std::uint32_t seed)
        : game_(options(seat, seed)), session_(seat),
          bot_(seat == 0 ? Seat::Near : Seat::Far,
               seed * 2654435761u + static_cast<unsigned>(seat)) {
        registerScenes(game_.engine());
        // Each device shows its own seat at the bottom.
        seats_.localSeat = seat;
        registerOnlineTable(game_.engine(), seats_);
        table_ = std::make_unique<MatchTable>(game_.engine(), seed, kOnlineTable);
    }

    LockstepSession& session() { return session_; }
    MatchTable& table() { return *table_; }
    DeviceEnd& end() { return end_; }
    bool done() const { return end_.ended || !end_.line.empty(); }

    // Replays the relay's log to the last frame both seats cover, headless-fast, and goes on.
    void rejoin(const MatchLog& log, std::int64_t tick) {
        const std::int64_t last = std::min(log.upto[0], log.upto[1]);
        while (table_->frame() <= last && !table_->endFrame()) {
            std::vector<SeatTap> taps;
            for (const SeatTap& t : log.taps) {
                if (t.frame == table_->frame()) {
                    taps.push_back(t);
                }
            }
            table_->step(std::move(taps));
        }
        session_.restore(log, table_->frame());
        held_ = tick - table_->frame();
    }

    // One display frame: as many steps as it is behind `target`, as far as inputs allow.
    template <class Send> void run(std::int64_t tick, Send&& send) {
        if (done()) {
            return;
        }
        // A stall holds the match's own time: afterwards it goes on at its pace, rather than
        // racing to a clock that both devices waited behind.
        const std::int64_t target = tick - held_;
        const bool behind = table_->frame() <= target;
        int stepped = 0;
        for (int i = 0; i < kCatchUpSteps && table_->frame() <= target; ++i) {
            const std::int64_t frame = table_->frame();
            if (session_.disagree()) {
                end_.line = kDisagreeLine;
                return;
            }
            if (!session_.canStep(frame)) {
                break;
            }
            if (const TableView* view = table_->view()) {
                if (const auto key = bot_.look(*view, frame)) {
                    session_.tapLocal(frame, *key);
                }
            }
            if (auto message = session_.outgoing(frame)) {
                send(Payload{*message});
            }
            table_->step(session_.takeTaps(frame));
            ++end_.framesStepped;
            ++stepped;
            if (const auto report = session_.hashAfter(frame, table_->hash())) {
                send(Payload{*report});
            }
            if (table_->endFrame()) {
                end_.ended = true;
                end_.endFrame = *table_->endFrame();
                end_.winner = table_->winner();
                end_.hash = table_->hash();
                return;
            }
        }
        if (session_.disagree()) {
            end_.line = kDisagreeLine;
        }
        // A display frame in which the match did not move though it was due: a visible stall.
        if (behind && stepped == 0) {
            ++end_.stalledTicks;
            ++held_;
        }
    }

private:
    static platform::headless::HeadlessOptions options(int seat, std::uint32_t seed) {
        platform::headless::HeadlessOptions o;
        // Two phones of different shapes: the table's layout differs, the match does not.
        o.screen = seat == 0 ? platform::Screen{1080, 1920} : platform::Screen{1080, 2400};
        o.assetDir = ZARVO_ASSET_DIR;
        o.seed = seed;
        return o;
    }

    platform::headless::HeadlessGame game_;
    OnlineSeats seats_;
    std::unique_ptr<MatchTable> table_;
    LockstepSession session_;
    IntentBot bot_;
    DeviceEnd end_;
    std::int64_t held_ = 0;
};

// The relay's log as the messages pass it.
void logInput(MatchLog& log, const InputMessage& m) {
    auto& upto = log.upto[static_cast<std::size_t>(m.seat)];
    if (m.upto <= upto) {
        return;
    }
    for (const Tap& t : m.taps) {
        if (t.frame > upto) {
            log.taps.push_back({m.seat, t.frame, t.key});
        }
    }
    upto = m.upto;
}

} // namespace

SimulatedResult playSimulated(const LinkCase& linkCase, std::uint32_t seed) {
    // The reconnect happens once: the copy forgets it.
    LinkCase link = linkCase;
    SimulatedResult result;
    // As the relay chooses it: from the median round trip.
    result.delay = delayForRoundTrip(link.roundTripMs);
    result.log.seed = seed;
    result.log.delay = result.delay;
    std::unique_ptr<Device> devices[2] = {
        std::make_unique<Device>(0, seed),
        std::make_unique<Device>(1, link.wrongSeed ? seed + 1 : seed)};
    Direction toward[2] = {Direction(link, seed * 3 + 1), Direction(link, seed * 3 + 2)};
    double lastHeard[2] = {0, 0};
    // When the lost device comes back; below zero while none is away.
    double rejoinAt = -1;
    bool lateDone = false;
    for (auto& d : devices) {
        d->session().setDelay(result.delay);
    }

    std::int64_t tick = 0;
    for (; tick < kTickLimit; ++tick) {
        const double now = static_cast<double>(tick) * kTickMs;
        for (int seat = 0; seat < 2; ++seat) {
            Device* device = devices[seat].get();
            for (const Payload& p : toward[seat].due(now)) {
                if (!device) {
                    continue; // gone: the relay's log brings it back
                }
                if (const auto* input = std::get_if<InputMessage>(&p)) {
                    device->session().receive(*input);
                } else {
                    device->session().receiveHash(std::get<HashReport>(p));
                }
            }
        }
        if (rejoinAt >= 0 && now >= rejoinAt) {
            devices[1] = std::make_unique<Device>(1, seed);
            devices[1]->rejoin(result.log, tick);
            rejoinAt = -1;
        }
        for (int seat = 0; seat < 2; ++seat) {
            Device* device = devices[seat].get();
            if (!device) {
                continue;
            }
            const std::int64_t frame = device->table().frame();
            if (seat == 1 && link.silentFrom && frame >= *link.silentFrom) {
                continue; // frozen, and says nothing
            }
            if (seat == 1 && link.reconnectAt && frame >= *link.reconnectAt) {
                devices[1].reset();
                toward[1].drop();
                rejoinAt = now + link.reconnectAfterMs;
                link.reconnectAt.reset();
                continue;
            }
            lastHeard[seat] = now; // connected
            const bool late = link.lateFrom && frame >= *link.lateFrom && !lateDone;
            device->run(tick, [&](const Payload& p) {
                if (const auto* input = std::get_if<InputMessage>(&p)) {
                    logInput(result.log, *input);
                }
                toward[1 - seat].send(now, p, late);
            });
            lateDone = lateDone || late;
        }
        // The relay: a seat gone (or frozen) for 15 s has left; the other is told.
        for (int seat = 0; seat < 2; ++seat) {
            Device* other = devices[1 - seat].get();
            if (other && !other->done() && now - lastHeard[seat] > kSilenceMs) {
                other->end().line = kOpponentLeftLine;
            }
        }
        const auto settled = [&](int seat) {
            return !devices[seat] || devices[seat]->done() ||
                   (seat == 1 && link.silentFrom && devices[0]->done());
        };
        if (rejoinAt < 0 && settled(0) && settled(1)) {
            break;
        }
    }
    result.hung = tick >= kTickLimit;
    for (int seat = 0; seat < 2; ++seat) {
        if (devices[seat]) {
            result.seats[seat] = devices[seat]->end();
        }
    }
    return result;
}

} // namespace zarvo::net::testing

#include "net/OnlinePlay.hpp"

#include "cards/GameNames.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"

namespace zarvo::net {

using Phase = OnlineClient::Phase;

OnlinePlay::OnlinePlay(platform::Engine& engine, LinkOpener opener, std::string address,
                       std::string knownRoom, std::function<double()> nowMs, std::string playerName)
    : engine_(engine), opener_(std::move(opener)), address_(std::move(address)),
      nowMs_(std::move(nowMs)), playerName_(std::move(playerName)) {
    entry_.knownRoom = wire::validRoomCode(knownRoom) ? knownRoom : "";
    entry_.create = [this] { open(""); };
    entry_.join = [this](const std::string& room) { open(room); };
    entry_.cancel = [this] {
        if (client_) {
            client_->leave();
            client_.reset();
        }
    };
    entry_.status = [this] { return status(); };
    entry_.howToJoin = [this](const std::string& room) {
        return howToJoin ? howToJoin(room) : std::string();
    };
    seats_.tapped = [this](int key) {
        if (client_) {
            client_->tap(key);
        }
    };
    seats_.playAgain = [this] {
        if (client_) {
            client_->again();
        }
    };
    seats_.leaving = [this] {
        if (client_) {
            client_->leave();
        }
    };
    seats_.stopLine = [this] { return stopLine(); };
    registerOnlineEntry(engine_, entry_);
    registerOnlineTable(engine_, seats_);
    // A room named on the way in (the command line, the page's link) is joined at once.
    if (!entry_.knownRoom.empty()) {
        open(entry_.knownRoom);
    }
}

OnlinePlay::~OnlinePlay() = default;

void OnlinePlay::open(const std::string& room) {
    client_ =
        std::make_unique<OnlineClient>(opener_, address_, room, engine_, kOnlineTable, playerName_);
    client_->onSeat = [this](int seat) { seats_.localSeat = seat; };
    client_->onStart = [this](const std::string& opponent) {
        seats_.opponentName = opponent.empty() ? kOpponentName : opponent;
    };
    bot_.reset();
}

RoomStatus OnlinePlay::status() const {
    RoomStatus s;
    if (!client_) {
        return s;
    }
    s.room = client_->room();
    switch (client_->phase()) {
    case Phase::Lobby:
        s.phase = RoomStatus::Phase::Asking;
        break;
    case Phase::Stopped:
        s.phase = RoomStatus::Phase::Refused;
        s.line = client_->line();
        break;
    default:
        s.phase = RoomStatus::Phase::Waiting;
        break;
    }
    return s;
}

std::string OnlinePlay::stopLine() const {
    return client_ && client_->phase() == Phase::Stopped ? client_->line() : std::string();
}

void OnlinePlay::letTheBotLook() {
    if (!botSeed_ || client_->phase() != Phase::Playing) {
        return;
    }
    // A new person for every match, as the headless bot has: the same seat, a new seed.
    if (botsMatch_ != client_->matchNumber() || !bot_) {
        botsMatch_ = client_->matchNumber();
        bot_.emplace(client_->seat() == 0 ? Seat::Near : Seat::Far,
                     *botSeed_ * 2654435761u + static_cast<unsigned>(botsMatch_));
    }
    if (const TableView* view = client_->table()->view()) {
        if (const auto key = bot_->look(*view, client_->table()->frame())) {
            client_->tap(*key);
        }
    }
}

void OnlinePlay::runFrame(double delta) {
    if (client_ && client_->phase() == Phase::Playing && engine_.backPending()) {
        // Back gives the match up at once, even while the match waits for the other seat.
        client_->leave();
    }
    if (client_) {
        client_->update(nowMs_(), engine_.clock().paused());
        letTheBotLook();
    }
    if (client_ && client_->phase() == Phase::Playing) {
        // The match stepped the engine as far as it may; no other frame runs, or the table
        // would move on this device alone.
        return;
    }
    engine_.frame(delta);
    // Back on the menu: whatever room there was is left behind.
    const platform::Scene* scene = engine_.scene();
    if (client_ && client_->phase() == Phase::Stopped && scene && scene->name() == kMainMenu) {
        client_.reset();
    }
}

} // namespace zarvo::net

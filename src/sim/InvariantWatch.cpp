#include "sim/InvariantWatch.hpp"

#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "sim/SceneLookup.hpp"
#include "sim/SeatNames.hpp"
#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/Stack_Controller.hpp"
#include "table/TableInvariants.hpp"
#include "two_player/MultiPlayerCenterPlaceController.hpp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"
#include "two_player/MultiPlayerStackController.hpp"

#include <iostream>

namespace zarvo::sim {

struct InvariantWatch::Rules {
    virtual ~Rules() = default;
    virtual std::optional<std::string> check(std::uint64_t frame) const = 0;
};

namespace {

template <class Table> struct TableRules final : InvariantWatch::Rules {
    TableRules(platform::Scene& scene, typename Table::Referee& referee, typename Table::Row& near,
               typename Table::Row& far)
        : invariants(scene, referee, {&near, &far},
                     // The computer's row is not tapped by anyone.
                     Table::computerInFarSeat ? std::vector<typename Table::Row*>{&near}
                                              : std::vector<typename Table::Row*>{&near, &far},
                     *referee.center_Place_Controller) {}

    std::optional<std::string> check(std::uint64_t frame) const override {
        return invariants.check(frame);
    }

    TableInvariants<Table> invariants;
};

template <class Table>
std::unique_ptr<InvariantWatch::Rules> rulesOf(platform::Scene& scene, const SeatNames& seats) {
    auto* referee = findController<typename Table::Referee>(scene, "Game");
    auto* near = findController<typename Table::Row>(scene, seats.nearRow);
    auto* far = findController<typename Table::Row>(scene, seats.farRow);
    if (!referee || !near || !far) {
        return nullptr;
    }
    return std::make_unique<TableRules<Table>>(scene, *referee, *near, *far);
}

} // namespace

InvariantWatch::InvariantWatch(platform::Engine& engine) : engine_(engine) {}

InvariantWatch::~InvariantWatch() = default;

std::optional<std::string> InvariantWatch::afterFrame() {
    const int loads = engine_.sceneManager().loadsDone();
    if (loads != loadsSeen_) {
        loadsSeen_ = loads;
        rules_.reset();
        if (platform::Scene* scene = engine_.scene()) {
            rules_ = rulesOf<SinglePlayerTable>(*scene, kSingleSeats);
            if (!rules_) {
                rules_ = rulesOf<TwoPlayerTable>(*scene, kMultiSeats);
            }
        }
    }
    if (!rules_) {
        return std::nullopt;
    }
    return rules_->check(engine_.frameCount());
}

int brokenRuleExit(const std::string& violation) {
    std::cerr << "zarvo: the table broke a rule at " << violation << '\n';
    return 3;
}

} // namespace zarvo::sim

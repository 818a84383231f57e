/*
 * Finds which of the two match controllers the referee object carries, wraps it in the matching
 * TableView, and keeps that view until the engine's load count changes or its scene is gone. A
 * pointer from view() may therefore dangle after a later call, so callers ask again and do not
 * store it.
 */
#include "scenes/LoadedTable.hpp"

#include "cards/GameNames.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/Stack_Controller.hpp"
#include "table/TableViewOf.hpp"
#include "two_player/MultiPlayerCenterPlaceController.hpp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"
#include "two_player/MultiPlayerStackController.hpp"

namespace zarvo {

std::unique_ptr<TableView> viewTable(platform::Scene& scene) {
    const platform::SceneObject* game = scene.find(objects::kReferee);
    if (!game) {
        return nullptr;
    }
    if (auto* single = game->getComponent<Game_Controller>()) {
        return std::make_unique<TableViewOf<SinglePlayerTable>>(scene, *single);
    }
    if (auto* two = game->getComponent<MultiPlayerGameController>()) {
        return std::make_unique<TableViewOf<TwoPlayerTable>>(scene, *two);
    }
    return nullptr;
}

LoadedTable::LoadedTable(platform::Engine& engine) : engine_(engine) {}

LoadedTable::~LoadedTable() = default;

const TableView* LoadedTable::view() {
    platform::Scene* scene = engine_.scene();
    const int loads = engine_.sceneManager().loadsDone();
    if (!scene) {
        // Gone with the engine's scene, whether or not another one loads.
        view_.reset();
        // Forgets the count too, so the next scene is looked at afresh even if the number is
        // unchanged.
        loadsSeen_ = -1;
    } else if (loads != loadsSeen_) {
        // Noted even when no table is found, so a menu is searched once, not every frame.
        loadsSeen_ = loads;
        view_ = viewTable(*scene);
    }
    return view_.get();
}

} // namespace zarvo

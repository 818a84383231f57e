#pragma once

#include "table/TableView.hpp"

#include <memory>

namespace platform {
class Engine;
class Scene;
} // namespace platform

namespace zarvo {

// The view of the table in a scene, whichever of the two it is; null for a scene without one
// (the menu). Call once the scene has started.
std::unique_ptr<TableView> viewTable(platform::Scene& scene);

// The view of the table the engine has loaded, made once per scene load: whoever watches the
// table asks here after every frame instead of looking for it again.
class LoadedTable {
public:
    explicit LoadedTable(platform::Engine& engine);
    LoadedTable(const LoadedTable&) = delete;
    LoadedTable& operator=(const LoadedTable&) = delete;
    ~LoadedTable();

    // The loaded scene's table; null on the menu and before the first load.
    const TableView* view();

private:
    platform::Engine& engine_;
    int loadsSeen_ = -1;
    std::unique_ptr<TableView> view_;
};

} // namespace zarvo

#pragma once

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

namespace zarvo {

class StatisticsBoard;

struct StatisticsPage {
    platform::SceneObject* page = nullptr;
    platform::SceneObject* closeButton = nullptr;
    StatisticsBoard* board = nullptr;
};

// The statistics page of the main menu: a row of figures per level, the two-player line, the
// note on matches left early, Reset and Close. Built closed.
StatisticsPage buildStatisticsPage(platform::Scene& scene, platform::SceneObject& canvas);

} // namespace zarvo

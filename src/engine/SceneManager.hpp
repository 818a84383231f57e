#pragma once

#include "engine/Math.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class Engine;
class Scene;

// Scenes by name, and the fade between them: fade out, load at full black, fade in. A request
// made while a fade runs is ignored. Loading ends every object, sequence and tween of the old
// scene.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void registerScene(std::string name, Builder builder);
    bool hasScene(const std::string& name) const { return builders_.count(name) != 0; }

    // Starts a fade to `colour` at `rate` (1 / seconds each way). Returns false when ignored.
    bool load(const std::string& name, Color colour, float rate);
    // Replaces the scene at once, without a fade (app start, tests).
    void loadNow(const std::string& name);

    Scene* current() const { return current_.get(); }
    bool fading() const { return phase_ != Phase::Idle; }
    // The fade's colour with its current opacity, drawn over everything.
    Color fadeColour() const { return {colour_.r, colour_.g, colour_.b, alpha_}; }
    int loadsDone() const { return loads_; }

    // The frame's scene-transition step.
    void step(float delta);

private:
    enum class Phase { Idle, Out, In };

    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> current_;
    Phase phase_ = Phase::Idle;
    std::string pending_;
    Color colour_ = kBlack;
    float rate_ = 1.0f;
    float alpha_ = 0.0f;
    int loads_ = 0;
};

} // namespace platform

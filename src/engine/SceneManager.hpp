#pragma once

#include "engine/Math.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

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
    // Replaces the scene without a fade (app start, tests): at once between frames, at the end
    // of the frame when asked for inside one (by a sequence, a tap, Back) or while a scene is
    // being built, so that nothing is destroyed under the code that asked.
    void loadNow(const std::string& name);

    Scene* current() const { return current_.get(); }
    bool fading() const { return phase_ != Phase::Idle; }
    // The fade's colour with its current opacity, drawn over everything.
    Color fadeColour() const { return {colour_.r, colour_.g, colour_.b, alpha_}; }
    int loadsDone() const { return loads_; }

    // The frame's scene-transition step.
    void step(float delta);

    // Held for the length of a frame: scene code may run, so loadNow waits for the end.
    class Hold {
    public:
        explicit Hold(SceneManager& scenes)
            : scenes_(scenes), was_(std::exchange(scenes.held_, true)) {}
        ~Hold() { scenes_.held_ = was_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        SceneManager& scenes_;
        bool was_;
    };
    // The end of the frame: a load asked for during it happens now.
    void loadDeferred();

private:
    enum class Phase { Idle, Out, In };

    const Builder& builderOf(const std::string& name) const;
    // Ends the current scene and builds and starts the named one.
    void replace(const std::string& name);

    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> current_;
    Phase phase_ = Phase::Idle;
    std::string pending_;
    Color colour_ = kBlack;
    float rate_ = 1.0f;
    float alpha_ = 0.0f;
    int loads_ = 0;
    // A frame runs or a scene is being built: a loadNow waits in `deferred_`.
    bool held_ = false;
    std::string deferred_;
};

} // namespace platform

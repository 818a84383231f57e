/*
 * Swaps one scene for another, either through a fade or directly. load notes the request; step
 * then raises the opacity by the time passed, calls replace at full cover and lowers the opacity
 * again. loadNow skips the fade but is put off while a Hold stands, and loadDeferred carries it
 * out. Both ways end in replace, which frees the old scene before the new one is made.
 */
#include "engine/SceneManager.hpp"

#include "engine/Engine.hpp"
#include "engine/Scene.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {
// Fades are sums of frame steps; this close to the end counts as the end.
constexpr float kSlack = 1e-4f;
} // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::load(const std::string& name, Color colour, float rate) {
    if (phase_ != Phase::Idle) {
        return false;
    }
    if (!hasScene(name)) {
        throw std::invalid_argument("no scene named \"" + name + "\"");
    }
    pending_ = name;
    colour_ = colour;
    rate_ = rate > 0.0f ? rate : 1.0f;
    alpha_ = 0.0f;
    phase_ = Phase::Out;
    return true;
}

const SceneManager::Builder& SceneManager::builderOf(const std::string& name) const {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        throw std::invalid_argument("no scene named \"" + name + "\"");
    }
    return it->second;
}

void SceneManager::loadNow(const std::string& name) {
    builderOf(name);
    if (held_) {
        deferred_ = name;
        return;
    }
    replace(name);
}

void SceneManager::loadDeferred() {
    if (!deferred_.empty()) {
        // The name is taken out first, so one asked for while the new scene is built stays for the
        // next call.
        replace(std::exchange(deferred_, std::string()));
    }
}

void SceneManager::replace(const std::string& name) {
    const Builder& build = builderOf(name);
    const Hold hold(*this); // the new scene's own start may ask for another: it waits
    engine_.onSceneEnding();
    current_.reset();
    current_ = std::make_unique<Scene>(engine_, name);
    build(*current_);
    ++loads_;
    current_->sequences().beginFrame(engine_.frameCount());
    current_->start();
}

void SceneManager::step(float delta) {
    switch (phase_) {
    case Phase::Idle:
        return;
    case Phase::Out:
        // At rate 2 a step of 0.1 seconds adds 0.2, so full cover takes 0.5 seconds.
        alpha_ = std::min(1.0f, alpha_ + delta * rate_);
        if (alpha_ >= 1.0f - kSlack) {
            alpha_ = 1.0f;
            replace(pending_);
            // Set after replace: load refuses requests while the new scene is built, so pending_
            // keeps its value.
            phase_ = Phase::In;
        }
        return;
    case Phase::In:
        alpha_ = std::max(0.0f, alpha_ - delta * rate_);
        if (alpha_ <= kSlack) {
            alpha_ = 0.0f;
            phase_ = Phase::Idle;
        }
        return;
    }
}

} // namespace platform

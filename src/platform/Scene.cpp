/*
 * Holds a scene's objects and carries them from creation through start to removal. Destroying only
 * sets flags, on an object and its descendants or on one component; flushDestroyed() later ends
 * the tweens and sequences tied to them and frees the memory, so references stay usable until that
 * flush. Lookups pass over flagged objects in the meantime. Services such as the clock and the
 * settings come from the engine, which has to outlive the scene.
 */
#include "platform/Scene.hpp"

#include "platform/Camera.hpp"
#include "platform/Canvas.hpp"
#include "platform/Engine.hpp"

#include <algorithm>

namespace platform {

Scene::Scene(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), sequences_(engine.clock()) {}

Scene::~Scene() {
    // Sequences first: their frames may point at objects.
    sequences_.killAll();
    tweens_.killAll();
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    // Each object sits behind its own unique_ptr, so the returned reference survives later growth
    // of the vector.
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name), nextCreationIndex()));
    SceneObject& object = *objects_.back();
    if (parent) {
        object.setParent(parent, false);
    }
    return object;
}

SceneObject& Scene::instantiate(const Prefab& prefab, Vec3 position, Quat rotation) {
    SceneObject& root = prefab(*this);
    root.setPosition(position);
    root.setLocalRotation(rotation);
    return root;
}

void Scene::markDestroyed(SceneObject& object) {
    object.destroyed_ = true;
    for (SceneObject* child : object.children()) {
        markDestroyed(*child);
    }
}

void Scene::destroy(SceneObject& object) {
    markDestroyed(object);
    pendingDestruction_ = true;
}

void Scene::destroy(Component& component) {
    component.destroyed_ = true;
    pendingDestruction_ = true;
}

SceneObject* Scene::find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (!o->isDestroyed() && o->name() == name) {
            return o.get();
        }
    }
    return nullptr;
}

Camera* Scene::mainCamera() const {
    if (mainCamera_ && !mainCamera_->isDestroyed()) {
        return mainCamera_;
    }
    for (const auto& o : objects_) {
        if (auto* c = o->getComponent<Camera>(); c && !o->isDestroyed()) {
            return c;
        }
    }
    return nullptr;
}

void Scene::start() {
    if (started_) {
        return;
    }
    // Set before the callbacks run, so a nested start() returns at once.
    started_ = true;
    // Gathered into a separate list first, because a callback may create objects and grow the
    // vector being walked; behaviours added that way are not in this list.
    std::vector<Behaviour*> behaviours;
    for (const auto& o : objects_) {
        for (const auto& c : o->components()) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                behaviours.push_back(b);
            }
        }
    }
    // The walk groups behaviours by object, and the sort gives one order across objects: indices 1
    // and 5 on the first object and 3 on the second come as 1, 5, 3 and leave as 1, 3, 5.
    std::stable_sort(behaviours.begin(), behaviours.end(),
                     [](const Behaviour* a, const Behaviour* b) {
                         return a->creationIndex() < b->creationIndex();
                     });
    for (Behaviour* b : behaviours) {
        // Checked just before the call, since an earlier callback may have destroyed this one.
        if (!b->isDestroyed() && !b->object().isDestroyed()) {
            b->onSceneStart();
        }
    }
}

void Scene::flushDestroyed() {
    if (!pendingDestruction_) {
        return;
    }
    pendingDestruction_ = false;
    // These camera and canvas pointers do not own anything, so they are dropped while the flags
    // behind them can still be read.
    if (mainCamera_ && (mainCamera_->isDestroyed() || mainCamera_->object().isDestroyed())) {
        mainCamera_ = nullptr;
    }
    std::erase_if(canvases_,
                  [](const Canvas* c) { return c->isDestroyed() || c->object().isDestroyed(); });
    for (const auto& o : objects_) {
        if (o->isDestroyed()) {
            sequences_.killHost(*o);
            tweens_.kill(o.get());
            for (const auto& c : o->components()) {
                tweens_.kill(c.get());
            }
            // Only a surviving parent would be left with a dangling child pointer; a flagged one
            // is erased in the same pass.
            if (o->parent() && !o->parent()->isDestroyed()) {
                o->parent()->detachChild(o.get());
            }
            continue;
        }
        for (const auto& c : o->components()) {
            if (c->isDestroyed()) {
                tweens_.kill(c.get());
            }
        }
        o->removeDestroyedComponents();
    }
    std::erase_if(objects_, [](const auto& o) { return o->isDestroyed(); });
}

Clock& Scene::clock() const {
    return engine_->clock();
}
Random& Scene::random() const {
    return engine_->random();
}
SettingsStore& Scene::settings() const {
    return engine_->settings();
}
Log& Scene::log() const {
    return engine_->log();
}
Analytics& Scene::analytics() const {
    return engine_->analytics();
}
Ads& Scene::ads() const {
    return engine_->ads();
}
SceneManager& Scene::sceneManager() const {
    return engine_->sceneManager();
}
AssetLoader& Scene::assets() const {
    return engine_->assets();
}
Application& Scene::application() const {
    return engine_->application();
}

// The host is the behaviour's object, so flushing that object ends the sequence.
void Behaviour::startSequence(Sequence sequence) {
    scene().sequences().start(object(), std::move(sequence));
}

Tweens& Behaviour::tweens() const {
    return scene().tweens();
}

} // namespace platform

/*
 * Carries a scene's objects from creation to removal. createObject puts each object in an owning
 * list and a by-name index. Destroying sets a flag that lookups skip; flushDestroyed later ends
 * the sequences and tweens, clears the raw pointer lists and then frees the memory, in that order.
 * Input handlers are kept with their owner's id, so they fall silent once the owner is marked.
 * Events for behaviours go out over a sorted snapshot taken by behaviours().
 */
#include "engine/Scene.hpp"

#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/PlayArea.hpp"
#include "engine/SpriteRenderer.hpp"

#include <algorithm>

namespace platform {

Scene::Scene(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), frame_(portraitPicture(engine.screen())),
      sequences_(engine.clock()) {}

Scene::~Scene() {
    // Sequences first: their frames may point at objects.
    sequences_.killAll();
    tweens_.killAll();
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name), nextCreationIndex()));
    SceneObject& object = *objects_.back();
    byName_[object.name()].push_back(&object);
    if (parent) {
        // Local values are kept, so the new object sits at its parent's origin with no turn of its
        // own.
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

// Goes down the whole subtree, so that children do not outlive the parent they point to. Component
// flags are left alone, which is why callers test the object's flag beside the component's.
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
    // getComponent may have kept this component as its answer; clearing makes the next call search
    // again and skip it.
    component.object().forgetFound();
    pendingDestruction_ = true;
}

Component* Scene::findComponent(std::uint64_t id) const {
    const auto it = componentsById_.find(id);
    if (it == componentsById_.end()) {
        return nullptr;
    }
    Component* c = it->second;
    // Destroying an object marks the object, not its components, so both flags count.
    return c->isDestroyed() || c->object().isDestroyed() ? nullptr : c;
}

void Scene::registerComponent(Component& component) {
    componentsById_.emplace(component.creationIndex(), &component);
}

void Scene::setBackHandler(const Component& owner, std::function<bool()> handler) {
    // The id is held rather than the pointer: handleBack looks it up again and gets null once the
    // owner is marked or removed.
    backOwner_ = owner.creationIndex();
    backHandler_ = std::move(handler);
}

void Scene::setKeyHandler(const Component& owner, std::function<void(const TypedKey&)> handler) {
    keyOwner_ = owner.creationIndex();
    keyHandler_ = std::move(handler);
}

void Scene::handleKey(const TypedKey& key) {
    if (keyHandler_ && findComponent(keyOwner_)) {
        keyHandler_(key);
    }
}

void Scene::setPressWatcher(const Component& owner, std::function<void()> watcher) {
    pressOwner_ = owner.creationIndex();
    pressWatcher_ = std::move(watcher);
}

void Scene::notifyPress() {
    if (pressWatcher_ && findComponent(pressOwner_)) {
        pressWatcher_();
    }
}

void Scene::setTapTaker(const Component& owner, std::function<bool(SceneObject&)> taker) {
    tapOwner_ = owner.creationIndex();
    tapTaker_ = std::move(taker);
}

std::optional<bool> Scene::offerTap(SceneObject& object) {
    // An empty answer means there is no live taker; false means a taker had the tap and it did
    // nothing.
    if (!tapTaker_ || !findComponent(tapOwner_)) {
        return std::nullopt;
    }
    return tapTaker_(object);
}

bool Scene::handleBack() {
    if (!backHandler_ || !findComponent(backOwner_)) {
        return false;
    }
    return backHandler_();
}

SceneObject* Scene::find(std::string_view name) const {
    const auto named = byName_.find(name);
    if (named == byName_.end()) {
        return nullptr;
    }
    // Names may repeat. With two objects of one name and the first marked, the second is returned
    // within the same frame.
    for (SceneObject* o : named->second) {
        if (!o->isDestroyed()) {
            return o;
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
    started_ = true;
    // The list is a snapshot: a behaviour added by a callback is not called in this pass, and one
    // destroyed by a callback stays in memory until the flush, so its flag can still be read.
    for (Behaviour* b : behaviours()) {
        if (!b->isDestroyed() && !b->object().isDestroyed()) {
            b->onSceneStart();
        }
    }
}

void Scene::reframe(Screen window) {
    // A scene is started as it is built: only a started one has a frame to change.
    if (!followsWindow_ || !started_) {
        return;
    }
    const Screen frame = portraitPicture(window);
    if (sameShape(frame, frame_)) {
        return; // the same shape in other pixels: nothing to lay out again
    }
    // Stored before the calls, so that behaviours read the new frame in onFrameChanged.
    frame_ = frame;
    for (Behaviour* b : behaviours()) {
        if (!b->isDestroyed() && !b->object().isDestroyed()) {
            b->onFrameChanged();
        }
    }
}

void Scene::screenChanged() {
    if (!started_) {
        return; // the start lays out for the screen as it is then
    }
    for (Behaviour* b : behaviours()) {
        if (!b->isDestroyed() && !b->object().isDestroyed()) {
            b->onScreenChanged();
        }
    }
}

std::vector<Behaviour*> Scene::behaviours() const {
    std::vector<Behaviour*> behaviours;
    for (const auto& o : objects_) {
        for (const auto& c : o->components()) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                behaviours.push_back(b);
            }
        }
    }
    // The walk gives creation order per object, not overall: if object 0 has components 1 and 4
    // and object 2 has component 3, it yields 1, 4, 3, and the sort makes that 1, 3, 4.
    std::stable_sort(behaviours.begin(), behaviours.end(),
                     [](const Behaviour* a, const Behaviour* b) {
                         return a->creationIndex() < b->creationIndex();
                     });
    return behaviours;
}

void Scene::flushDestroyed() {
    if (!pendingDestruction_) {
        return;
    }
    // Ending a sequence runs its frame's destructors, which may mark more: until nothing is new.
    while (pendingDestruction_) {
        // Cleared before the pass, so a mark made during it sets the flag again and brings another
        // pass.
        pendingDestruction_ = false;
        releaseDestroyed();
    }
    for (const auto& o : objects_) {
        if (o->isDestroyed()) {
            if (o->parent() && !o->parent()->isDestroyed()) {
                o->parent()->detachChild(o.get());
            }
            // The name index holds raw pointers and must let go before the erase below frees the
            // object.
            forgetName(*o);
            continue;
        }
        o->removeDestroyedComponents();
    }
    std::erase_if(objects_, [](const auto& o) { return o->isDestroyed(); });
}

void Scene::forgetName(const SceneObject& object) {
    const auto named = byName_.find(object.name());
    // The entry is taken to exist: createObject made it, and the name has no setter.
    std::erase(named->second, &object);
    if (named->second.empty()) {
        byName_.erase(named);
    }
}

// Drops the raw pointers to what is marked while the objects are still in memory, so their flags
// and ids can be read. A further pass over the same marks finds the ids and list entries already
// gone.
void Scene::releaseDestroyed() {
    if (mainCamera_ && (mainCamera_->isDestroyed() || mainCamera_->object().isDestroyed())) {
        mainCamera_ = nullptr;
    }
    std::erase_if(canvases_,
                  [](const Canvas* c) { return c->isDestroyed() || c->object().isDestroyed(); });
    std::erase_if(spriteRenderers_, [](const SpriteRenderer* r) {
        return r->isDestroyed() || r->object().isDestroyed();
    });
    for (const auto& o : objects_) {
        if (o->isDestroyed()) {
            sequences_.killHostedBy(*o);
            tweens_.kill(*o);
        }
        for (const auto& c : o->components()) {
            if (o->isDestroyed() || c->isDestroyed()) {
                sequences_.killOwnedBy(*c);
                tweens_.kill(*c);
                componentsById_.erase(c->creationIndex());
            }
        }
    }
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

SequenceHandle Behaviour::startSequence(Sequence sequence) {
    // The behaviour becomes the owner, so the sequence ends when it or its object is flushed.
    return scene().sequences().start(*this, std::move(sequence));
}

Tweens& Behaviour::tweens() const {
    return scene().tweens();
}

} // namespace platform

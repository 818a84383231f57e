#pragma once

#include "engine/Camera.hpp"
#include "engine/Input.hpp"
#include "engine/Math.hpp"
#include "engine/Prefab.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Sequence.hpp"
#include "engine/Tweens.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Engine;
class Camera;
class Canvas;
class SpriteRenderer;
class Clock;
class Random;
class SettingsStore;
class Log;
class Analytics;
class Ads;
class SceneManager;
class AssetLoader;
class Application;

// One loaded scene: it owns its objects, their tweens and their sequences. Structural changes
// (destruction) are queued and applied at the end of the frame.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }

    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // Builds the prefab and puts its root at the given world position and rotation.
    SceneObject& instantiate(const Prefab& prefab, Vec3 position, Quat rotation);
    // Marks the object and its children; they stop drawing and taking taps now and are removed
    // at the end of the frame, with their sequences and tweens.
    void destroy(SceneObject& object);
    void destroy(Component& component);

    SceneObject* find(std::string_view name) const;
    // The component with this creation index, or null once it or its object has been marked
    // destroyed: how a pointer that may outlive its target is held, as an id.
    Component* findComponent(std::uint64_t id) const;
    template <class T> T* findComponent(std::uint64_t id) const {
        return dynamic_cast<T*>(findComponent(id));
    }
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    // The canvases of the scene, in creation order; kept here so that the frame need not search.
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void addCanvas(Canvas* canvas) { canvases_.push_back(canvas); }
    // The sprite renderers of the scene, in creation order; kept here so that building a frame's
    // picture need not look through every object's components.
    const std::vector<SpriteRenderer*>& spriteRenderers() const { return spriteRenderers_; }
    void addSpriteRenderer(SpriteRenderer* renderer) { spriteRenderers_.push_back(renderer); }

    Camera* mainCamera() const;
    void setMainCamera(Camera* camera) { mainCamera_ = camera; }

    // Services, reached through the scene so that nothing is global.
    Tweens& tweens() { return tweens_; }
    Sequences& sequences() { return sequences_; }
    Clock& clock() const;
    Random& random() const;
    SettingsStore& settings() const;
    Log& log() const;
    Analytics& analytics() const;
    Ads& ads() const;
    SceneManager& sceneManager() const;
    AssetLoader& assets() const;
    Application& application() const;

    // Back (Escape, the Android Back key) goes to `handler` for as long as `owner` lives; it
    // returns whether it took the key. A later call replaces the handler.
    void setBackHandler(const Component& owner, std::function<bool()> handler);
    // Typing (TypedKey) goes to `handler` for as long as `owner` lives. A later call replaces the
    // handler; without one typing is dropped.
    void setKeyHandler(const Component& owner, std::function<void(const TypedKey&)> handler);
    void handleKey(const TypedKey& key);
    // Every press (a finger going down) is shown to `watcher` for as long as `owner` lives,
    // before it reaches a button or a tap area; the watcher cannot take it. A later call
    // replaces the watcher.
    void setPressWatcher(const Component& owner, std::function<void()> watcher);
    // The input dispatcher's call, once per press.
    void notifyPress();

    // A tap that hits a tap area goes to `taker` instead of the area's behaviours, for as long
    // as `owner` lives; it returns whether the tap had an effect. Online play takes the table's
    // taps this way, to send them rather than apply them. A later call replaces the taker.
    void setTapTaker(const Component& owner, std::function<bool(SceneObject&)> taker);
    // The taker's answer for a tap on `object`; none without a live taker.
    std::optional<bool> offerTap(SceneObject& object);

    // Offers Back to the handler. False without a live handler or when it declines: the app
    // then quits.
    bool handleBack();

    std::uint64_t nextCreationIndex() { return nextCreationIndex_++; }

    // Calls onSceneStart of every behaviour present, in creation order.
    void start();
    // Calls onScreenChanged of every behaviour present, in creation order, once started.
    void screenChanged();
    // Whether the scene lays its world out again when the window takes another portrait shape
    // (a phone's bars coming and going, a window dragged taller): its frame then follows the
    // window. A scene that does not keeps the frame it was made with, shown whole.
    void setFrameFollowsWindow(bool follows) { followsWindow_ = follows; }
    // The engine's call when the window took another size or shape: a started scene that
    // follows takes the window's portrait picture as its frame when its shape changed, and
    // tells every behaviour (onFrameChanged, in creation order).
    void reframe(Screen window);
    // The portrait frame the scene lays its world out in, in pixels of the screen: the one it
    // was made for, or the window's as it is now where the frame follows it. The view holds it
    // whole, on any window shape.
    const Screen& frame() const { return frame_; }
    bool started() const { return started_; }
    // Applies queued destruction.
    void flushDestroyed();

private:
    friend class SceneObject;
    void markDestroyed(SceneObject& object);
    // Ends what hangs on objects and components marked destroyed: sequences, tweens, ids.
    void releaseDestroyed();
    void registerComponent(Component& component);
    void forgetName(const SceneObject& object);

    // The behaviours present, in creation order.
    std::vector<Behaviour*> behaviours() const;

    Engine* engine_;
    std::string name_;
    Screen frame_;
    std::uint64_t nextCreationIndex_ = 0;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    Camera* mainCamera_ = nullptr;
    std::vector<Canvas*> canvases_;
    std::vector<SpriteRenderer*> spriteRenderers_;
    std::unordered_map<std::uint64_t, Component*> componentsById_;
    // Objects by name, each list in creation order: find() runs every frame for some callers
    // (the simulator, the tap storm), and a scene holds hundreds of objects.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, std::vector<SceneObject*>, NameHash, std::equal_to<>> byName_;
    std::uint64_t backOwner_ = 0;
    std::function<bool()> backHandler_;
    std::uint64_t keyOwner_ = 0;
    std::function<void(const TypedKey&)> keyHandler_;
    std::uint64_t pressOwner_ = 0;
    std::function<void()> pressWatcher_;
    std::uint64_t tapOwner_ = 0;
    std::function<bool(SceneObject&)> tapTaker_;
    Tweens tweens_;
    Sequences sequences_;
    bool started_ = false;
    bool followsWindow_ = false;
    bool pendingDestruction_ = false;
};

} // namespace platform

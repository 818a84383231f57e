#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class Scene;

// A node of the scene graph: a name, a transform, a parent, children and components.
// Rotation is kept both as a quaternion and as the Euler angles it was set from, so that
// tweens can turn "the shorter way round" per axis without guessing angles from a quaternion.
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name, std::uint64_t creationIndex);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& name() const { return name_; }
    Scene& scene() const { return *scene_; }
    std::uint64_t creationIndex() const { return creationIndex_; }

    // Local transform, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    // World transform.
    Mat4 localMatrix() const;
    Mat4 worldMatrix() const;
    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    // Product of the scales up the hierarchy (ignores shear, as engines do).
    Vec3 lossyScale() const;

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    SceneObject* child(std::size_t i) const {
        return i < children_.size() ? children_[i] : nullptr;
    }
    // With keepWorld the object stays where it is on screen; without it keeps its local values.
    void setParent(SceneObject* parent, bool keepWorld = true);

    // Inactive objects are not drawn and take no taps; neither do their children.
    void setActive(bool active) { active_ = active; }
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    bool isDestroyed() const { return destroyed_; }

    // Components.
    template <class T, class... Args> T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    // The first live component that is a T (or derives from one), or null. Game code asks for
    // the same few kinds of the same objects in every frame, so each kind's answer is kept per
    // object, keyed by the kind, until a component comes or goes.
    template <class T> T* getComponent() const {
        const void* kind = &kindKey<T>;
        for (const Found& f : found_) {
            if (f.kind == kind) {
                return static_cast<T*>(f.component);
            }
        }
        T* first = nullptr;
        for (const auto& c : components_) {
            if (c->isDestroyed()) {
                continue;
            }
            if (auto* t = dynamic_cast<T*>(c.get())) {
                first = t;
                break;
            }
        }
        found_.push_back({kind, first});
        return first;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) {
                found.push_back(t);
            }
        }
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    // One address per kind of component: the key of the kept answers.
    template <class T> static constexpr char kindKey = 0;
    struct Found {
        const void* kind;
        void* component; // a T* for the kind's T, or null
    };
    void attach(std::unique_ptr<Component> component);
    // A component came, or one was marked destroyed: the kept answers may be wrong now.
    void forgetFound() const { found_.clear(); }
    void removeDestroyedComponents();
    void detachChild(SceneObject* child);

    Scene* scene_;
    std::string name_;
    std::uint64_t creationIndex_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localEuler_{0.0f};
    Vec3 localScale_{1.0f};
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Found> found_;
    bool active_ = true;
    bool destroyed_ = false;
};

} // namespace platform

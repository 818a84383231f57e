/*
 * Keeps transforms relative to the parent and works out world values on demand by walking up the
 * parents. No matrix is cached, so a moved parent shows in its children at once. It also ties
 * components to their object, scene and id. Parent and child links are plain pointers that
 * setParent changes on both sides; the Scene owns the objects.
 */
#include "engine/SceneObject.hpp"

#include "engine/Scene.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

SceneObject::SceneObject(Scene& scene, std::string name, std::uint64_t creationIndex)
    : scene_(&scene), name_(std::move(name)), creationIndex_(creationIndex) {}

SceneObject::~SceneObject() = default;

void SceneObject::setLocalRotation(Quat q) {
    localRotation_ = q;
    localEuler_ = eulerFromQuat(q);
}

// The angles are kept as given: 350 stays 350 here, where setLocalRotation would derive them from
// the quaternion.
void SceneObject::setLocalEulerAngles(Vec3 degrees) {
    localEuler_ = degrees;
    localRotation_ = quatFromEuler(degrees);
}

Mat4 SceneObject::localMatrix() const {
    Mat4 m = glm::translate(Mat4{1.0f}, localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

Mat4 SceneObject::worldMatrix() const {
    return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Vec3 SceneObject::position() const {
    return parent_ ? Vec3(parent_->worldMatrix() * Vec4(localPosition_, 1.0f)) : localPosition_;
}

void SceneObject::setPosition(Vec3 world) {
    localPosition_ =
        parent_ ? Vec3(glm::inverse(parent_->worldMatrix()) * Vec4(world, 1.0f)) : world;
}

Quat SceneObject::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 SceneObject::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_) {
        return;
    }
    // Read before parent_ changes, as these walk up the old parents.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) {
        parent_->detachChild(this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    if (!keepWorld) {
        return;
    }
    setPosition(worldPos);
    const Quat local = parent_ ? glm::inverse(parent_->rotation()) * worldRot : worldRot;
    // A quaternion and its negative are the same rotation, hence the abs. For a difference below
    // about half a degree the old value stays, so Euler angles set on purpose are not replaced by
    // derived ones.
    if (glm::abs(glm::dot(local, localRotation_)) < 0.99999f) {
        setLocalRotation(local);
    }
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1.0f};
    for (int i = 0; i < 3; ++i) {
        // World scale 2 under a parent scale of 4 gives 0.5 locally.
        localScale_[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : 0.0f;
    }
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!o->active_ || o->destroyed_) {
            return false;
        }
    }
    return true;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    component->creationIndex_ = scene_->nextCreationIndex();
    Component& ref = *component;
    scene_->registerComponent(ref);
    components_.push_back(std::move(component));
    forgetFound();
    // Last, so that onAttach can already reach the object and scene, and getComponent finds the
    // component.
    ref.onAttach();
}

void SceneObject::removeDestroyedComponents() {
    std::erase_if(components_, [](const auto& c) { return c->isDestroyed(); });
    forgetFound();
}

void SceneObject::detachChild(SceneObject* child) {
    std::erase(children_, child);
}

Scene& Component::scene() const {
    return object_->scene();
}

} // namespace platform

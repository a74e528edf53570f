#pragma once
// A checked handle to a scene object. Holding one never keeps the object alive: once the object is
// destroyed the handle compares equal to none (`!obj`, `obj == nullptr`) and every call on it is a safe
// no-op returning a neutral value.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine_api/Math.h"

namespace eng {

class Engine;
class Component;
template <class T>
class Ref;

class SceneObject {
  public:
    constexpr SceneObject() = default;
    constexpr SceneObject(std::nullptr_t) {}
    SceneObject(Engine* engine, uint32_t index, uint32_t generation)
        : engine_(engine), index_(index), generation_(generation) {}

    /// True while the object exists (also between Destroy and the end of the frame).
    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    /// Two handles are equal when they name the same live object, or are both none.
    bool operator==(const SceneObject& o) const;
    bool operator==(std::nullptr_t) const { return !IsValid(); }

    Engine* engine() const { return engine_; }
    uint32_t index() const { return index_; }
    uint32_t generation() const { return generation_; }

    // --- identity ---
    /// The object's name; empty for none. The reference is valid until the name changes.
    const std::string& name() const;
    void SetName(std::string name) const;
    const std::string& tag() const;
    void SetTag(std::string tag) const;
    /// True when the tag equals `tag` exactly.
    bool CompareTag(std::string_view tag) const;
    /// Physics and rendering layer, 0..31.
    int layer() const;
    void SetLayer(int layer) const;
    /// True when the object is a template in the template store (never simulated or drawn).
    bool isTemplate() const;
    /// True once Destroy has been requested (the object still exists until the end of the frame).
    bool isDestroying() const;

    // --- activation ---
    void SetActive(bool active) const;
    bool activeSelf() const;
    /// Active itself and all its ancestors active.
    bool activeInHierarchy() const;

    // --- hierarchy ---
    SceneObject parent() const;
    /// Re-parents; with worldPositionStays the world pose is kept, otherwise the local pose is.
    void SetParent(SceneObject parent, bool worldPositionStays = true) const;
    int childCount() const;
    /// The i-th child, or none when out of range.
    SceneObject GetChild(int i) const;
    /// The direct child with this name, or none. Paths with '/' descend several levels.
    SceneObject FindChild(std::string_view name) const;
    /// The topmost ancestor (the object itself when it has no parent).
    SceneObject root() const;
    /// Makes every child a root object, keeping their world poses.
    void DetachChildren() const;
    /// True when `other` is this object or one of its ancestors.
    bool IsChildOf(SceneObject other) const;

    // --- transform ---
    Vector3 position() const;
    void SetPosition(Vector3 p) const;
    Quaternion rotation() const;
    void SetRotation(Quaternion q) const;
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p) const;
    Quaternion localRotation() const;
    void SetLocalRotation(Quaternion q) const;
    Vector3 localScale() const;
    void SetLocalScale(Vector3 s) const;
    /// World scale as the product of local scales (ignores skew).
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) const { SetRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRotation().EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) const { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    void SetPositionAndRotation(Vector3 p, Quaternion q) const;
    /// Moves by `delta`, in world space (or the object's own space when `selfSpace`).
    void Translate(Vector3 delta, bool selfSpace = false) const;
    /// Turns by Euler angles, about the object's own axes (or world axes when !selfSpace).
    void Rotate(Vector3 euler, bool selfSpace = true) const;
    /// Turns so that forward points at `target`.
    void LookAt(Vector3 target, Vector3 up = Vector3::Up()) const;
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 InverseTransformDirection(Vector3 d) const;
    /// Local-to-world matrix.
    Matrix4x4 localToWorldMatrix() const;

    // --- components ---
    /// Adds a default-constructed component; none (an empty Ref) when the object is invalid.
    template <class T>
    Ref<T> AddComponent() const;
    /// The first component of type T (or derived) on this object, or an empty Ref.
    template <class T>
    Ref<T> GetComponent() const;
    /// Like GetComponent, searching this object and then its descendants depth-first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    /// Like GetComponent, searching this object and then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// Raw component pointers of this object, in order of addition. Valid until the end of this call;
    /// do not store.
    std::vector<Component*> RawComponents() const;

  private:
    Engine* engine_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace eng

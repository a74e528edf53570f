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

/// Plain value: copy, store and compare freely. Getters on none return zero vectors, the identity
/// rotation, unit scale, empty strings, false and none (the Transform* calls return their input);
/// setters on none do nothing.
class SceneObject {
  public:
    /// None.
    constexpr SceneObject() = default;
    constexpr SceneObject(std::nullptr_t) {}
    /// The handle of slot `index` at `generation` (the engine makes these; a wrong pair reads as none).
    SceneObject(Engine* engine, uint32_t index, uint32_t generation)
        : engine_(engine), index_(index), generation_(generation) {}

    /// True while the object exists (also between Destroy and the end of the frame).
    bool IsValid() const;
    /// IsValid().
    explicit operator bool() const { return IsValid(); }
    /// Two handles are equal when they name the same live object, or are both none.
    bool operator==(const SceneObject& o) const;
    /// True when none.
    bool operator==(std::nullptr_t) const { return !IsValid(); }

    /// The engine the handle was made by (kept after the object is destroyed; null for a default handle).
    Engine* engine() const { return engine_; }
    /// Slot and generation: a stable key for maps while the object lives (a freed slot is reused with a
    /// new generation).
    uint32_t index() const { return index_; }
    uint32_t generation() const { return generation_; }

    // --- identity ---
    /// The object's name; empty for none. The reference is valid until the name changes.
    const std::string& name() const;
    /// Renames (names need not be unique: Find returns the first match).
    void SetName(std::string name) const;
    /// The tag ("Untagged" by default); empty for none. Valid until the tag changes.
    const std::string& tag() const;
    /// Sets the tag (any string; finds by tag compare it exactly).
    void SetTag(std::string tag) const;
    /// True when the tag equals `tag` exactly.
    bool CompareTag(std::string_view tag) const;
    /// Physics and rendering layer, 0..31.
    int layer() const;
    /// Sets the layer, clamped to 0..31.
    void SetLayer(int layer) const;
    /// True when the object is a template in the template store (never simulated or drawn).
    bool isTemplate() const;
    /// True once Destroy has been requested (the object still exists until the end of the frame).
    bool isDestroying() const;
    /// Creation order: every object gets a larger number than all made before it; 0 for none.
    uint64_t creationSerial() const;

    // --- activation ---
    /// Activates or deactivates the object (and so its subtree): components get OnEnable/OnDisable at
    /// once, and a deactivated object's sequences stop.
    void SetActive(bool active) const;
    /// The object's own flag, whatever its ancestors are.
    bool activeSelf() const;
    /// Active itself and all its ancestors active.
    bool activeInHierarchy() const;

    // --- hierarchy ---
    /// The parent, or none for a root object.
    SceneObject parent() const;
    /// Re-parents (none makes it a root); with worldPositionStays the world pose and scale are kept,
    /// otherwise the local ones are. A parent from another engine, the object itself or one of its
    /// descendants is refused (nothing changes).
    void SetParent(SceneObject parent, bool worldPositionStays = true) const;
    /// Number of direct children.
    int childCount() const;
    /// The i-th child in order of parenting, or none when out of range.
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
    // World values are composed through the parents on each call. Setting a pose moves a rigid body
    // with it (teleport) at the next physics sync.
    /// World position.
    Vector3 position() const;
    void SetPosition(Vector3 p) const;
    /// World rotation.
    Quaternion rotation() const;
    void SetRotation(Quaternion q) const;
    /// Position in the parent's space (the world's for a root).
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p) const;
    /// Rotation relative to the parent.
    Quaternion localRotation() const;
    void SetLocalRotation(Quaternion q) const;
    /// Scale relative to the parent ((1, 1, 1) by default; zero or negative values are kept as given).
    Vector3 localScale() const;
    void SetLocalScale(Vector3 s) const;
    /// World scale as the product of local scales (ignores skew).
    Vector3 lossyScale() const;
    /// World / local rotation as Euler angles in degrees (each in [0, 360)), and setting them.
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) const { SetRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRotation().EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) const { SetLocalRotation(Quaternion::Euler(e)); }
    /// The object's +Z, +X and +Y axes in world space (unit vectors).
    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    /// SetPosition and SetRotation in one call.
    void SetPositionAndRotation(Vector3 p, Quaternion q) const;
    /// Moves by `delta`, in world space (or the object's own space when `selfSpace`).
    void Translate(Vector3 delta, bool selfSpace = false) const;
    /// Turns by Euler angles, about the object's own axes (or world axes when !selfSpace).
    void Rotate(Vector3 euler, bool selfSpace = true) const;
    /// Turns so that forward points at `target`, up as close to `up` as possible (no turn when the
    /// target is the object's own position).
    void LookAt(Vector3 target, Vector3 up = Vector3::Up()) const;
    /// A point in the object's local space (scale included) to world space.
    Vector3 TransformPoint(Vector3 p) const;
    /// A direction to world space (rotation only; length kept).
    Vector3 TransformDirection(Vector3 d) const;
    /// World to the object's local space: the inverse of TransformPoint.
    Vector3 InverseTransformPoint(Vector3 p) const;
    /// World to local direction (rotation only).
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
    /// Every such component on this object and its descendants, depth-first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    /// Every such component on this object, in order of addition.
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

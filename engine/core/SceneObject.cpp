/*
 * Implements a lightweight handle to an object whose data lives in the engine's ObjectStore,
 * addressed by index and generation. Each accessor looks the record up afresh through Rec, so a
 * handle to a destroyed object reads defaults and its setters do nothing. Only local poses are
 * stored: world position, rotation and scale are worked out by walking up the parents, and world
 * setters convert back into the parent's space. Writes that concern physics raise counters in the
 * store, and changes of parent or active flag refresh the activation state.
 */
#include "engine_api/SceneObject.h"

#include <cmath>

#include "engine/core/EngineAccess.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/ObjectStore.h"
#include "engine_api/Engine.h"

namespace eng {

namespace {
// The string getters return references, so a stale handle needs a string that outlives the call.
const std::string kEmpty;

// Callers must test the result: it is null for a handle without an engine and for one whose
// generation no longer matches.
ObjectRecord* Rec(const SceneObject& o) {
    return o.engine() ? EngineAccess::Store(*o.engine()).Get(o.index(), o.generation()) : nullptr;
}
}  // namespace

bool SceneObject::IsValid() const {
    return Rec(*this) != nullptr;
}

// Two handles that are both invalid compare equal even if they once named different objects; a
// valid and an invalid one never do.
bool SceneObject::operator==(const SceneObject& o) const {
    bool a = IsValid(), b = o.IsValid();
    if (!a || !b) return a == b;
    return engine_ == o.engine_ && index_ == o.index_ && generation_ == o.generation_;
}

const std::string& SceneObject::name() const {
    auto* r = Rec(*this);
    return r ? r->name : kEmpty;
}
void SceneObject::SetName(std::string n) const {
    if (auto* r = Rec(*this)) r->name = std::move(n);
}
const std::string& SceneObject::tag() const {
    auto* r = Rec(*this);
    return r ? r->tag : kEmpty;
}
void SceneObject::SetTag(std::string t) const {
    if (auto* r = Rec(*this)) r->tag = std::move(t);
}
bool SceneObject::CompareTag(std::string_view t) const {
    auto* r = Rec(*this);
    return r && r->tag == t;
}
int SceneObject::layer() const {
    auto* r = Rec(*this);
    return r ? r->layer : 0;
}
void SceneObject::SetLayer(int l) const {
    if (auto* r = Rec(*this)) {
        // Layers are kept within 0 to 31, so 40 is stored as 31 and -3 as 0.
        r->layer = l < 0 ? 0 : (l > 31 ? 31 : l);
        EngineAccess::Store(*engine_).NotePoseWrite(index_);
    }
}
bool SceneObject::isTemplate() const {
    auto* r = Rec(*this);
    return r && r->isTemplate;
}
uint64_t SceneObject::creationSerial() const {
    auto* r = Rec(*this);
    return r ? r->serial : 0;
}

// False does not mean alive: once the record is gone, this reads false as well.
bool SceneObject::isDestroying() const {
    auto* r = Rec(*this);
    return r && r->destroying;
}

void SceneObject::SetActive(bool active) const {
    if (auto* r = Rec(*this)) {
        if (r->activeSelf == active) return;
        r->activeSelf = active;
        internal::RefreshActivation(*engine_, index_);
    }
}
bool SceneObject::activeSelf() const {
    auto* r = Rec(*this);
    return r && r->activeSelf;
}
// The stored flag alone is not enough: templates read as inactive whatever their flags say, and
// the store's VisibleNow must agree.
bool SceneObject::activeInHierarchy() const {
    auto* r = Rec(*this);
    return r && r->activeInHierarchy && !r->isTemplate && EngineAccess::Store(*engine_).VisibleNow(*r);
}

SceneObject SceneObject::parent() const {
    auto* r = Rec(*this);
    if (!r || r->parent == kNoIndex) return {};
    return internal::Handle(*engine_, r->parent);
}

// Moves the object to the end of the new parent's child list, or makes it a root when p is none.
// With worldPositionStays the local pose is recomputed to keep the world pose; otherwise the local
// values stay and the object may jump.
void SceneObject::SetParent(SceneObject p, bool worldPositionStays) const {
    auto* r = Rec(*this);
    if (!r) return;
    // IsChildOf counts an object as its own child, so this also refuses parenting an object to
    // itself.
    if (p && (p.engine_ != engine_ || p.IsChildOf(*this))) return;  // no cycles
    // The world pose depends on the parent chain, so it must be read before the links change.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    ObjectStore& s = EngineAccess::Store(*engine_);
    if (r->parent != kNoIndex) {
        auto& siblings = s.objects[r->parent].children;
        std::erase(siblings, index_);
    }
    r = Rec(*this);
    r->parent = p ? p.index() : kNoIndex;
    if (p) s.objects[p.index()].children.push_back(index_);
    // What physics reads keeps its mark on the new ancestors, so their moves are noticed too.
    if (r->physicsBelow) s.MarkPhysicsRead(index_);
    s.NotePoseWrite(index_);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = p ? p.lossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3. Where the
        // parent's scale is almost zero the world value is used undivided.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    // Comes after relinking, because the new ancestors may be inactive where the old ones were
    // active, or the reverse.
    internal::RefreshActivation(*engine_, index_);
}

int SceneObject::childCount() const {
    auto* r = Rec(*this);
    return r ? static_cast<int>(r->children.size()) : 0;
}
SceneObject SceneObject::GetChild(int i) const {
    auto* r = Rec(*this);
    if (!r || i < 0 || i >= static_cast<int>(r->children.size())) return {};
    return internal::Handle(*engine_, r->children[i]);
}
// Follows a path such as "Arm/Hand" one name at a time through direct children. The first child
// with a matching name is taken without backtracking: if a second "Arm" holds the "Hand", the
// result is none. An empty path gives none too, not the object itself.
SceneObject SceneObject::FindChild(std::string_view path) const {
    SceneObject cur = *this;
    while (cur && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        SceneObject next;
        for (int i = 0; i < cur.childCount(); ++i)
            if (cur.GetChild(i).name() == part) {
                next = cur.GetChild(i);
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return cur == *this ? SceneObject{} : cur;
}
SceneObject SceneObject::root() const {
    SceneObject cur = *this;
    while (cur.parent()) cur = cur.parent();
    return cur;
}
// Takes the first child each time, since every SetParent shortens the list; the children keep
// their world pose.
void SceneObject::DetachChildren() const {
    while (childCount() > 0) GetChild(0).SetParent({}, true);
}
// Walks up from the object itself, so it is true for the object and for any ancestor, not just the
// direct parent.
bool SceneObject::IsChildOf(SceneObject other) const {
    if (!other) return false;
    for (SceneObject c = *this; c; c = c.parent())
        if (c == other) return true;
    return false;
}

// --- transform ---
Vector3 SceneObject::localPosition() const {
    auto* r = Rec(*this);
    return r ? r->localPosition : Vector3{};
}
Quaternion SceneObject::localRotation() const {
    auto* r = Rec(*this);
    return r ? r->localRotation : Quaternion{};
}
Vector3 SceneObject::localScale() const {
    auto* r = Rec(*this);
    return r ? r->localScale : Vector3::One();
}
void SceneObject::SetLocalPosition(Vector3 p) const {
    if (auto* r = Rec(*this)) {
        r->localPosition = p;
        // The counters rise only for objects marked as concerning physics, so moving other objects
        // leaves them untouched.
        if (r->physicsBelow) ++EngineAccess::Store(*engine_).physicsPoseWrites;
        if (r->physicsChild) ++EngineAccess::Store(*engine_).physicsShapeWrites;
    }
}
void SceneObject::SetLocalRotation(Quaternion q) const {
    if (auto* r = Rec(*this)) {
        // Normalizing on every write keeps rounding errors from building up over repeated
        // rotations.
        r->localRotation = q.Normalized();
        if (r->physicsBelow) ++EngineAccess::Store(*engine_).physicsPoseWrites;
        if (r->physicsChild) ++EngineAccess::Store(*engine_).physicsShapeWrites;
    }
}
void SceneObject::SetLocalScale(Vector3 s) const {
    if (auto* r = Rec(*this)) {
        r->localScale = s;
        // Unlike a move or a turn, a scale write counts as a shape change for everything marked
        // physicsBelow, without asking for physicsChild.
        if (r->physicsBelow) {
            ++EngineAccess::Store(*engine_).physicsPoseWrites;
            ++EngineAccess::Store(*engine_).physicsShapeWrites;
        }
    }
}
// Nothing is cached, so the cost grows with the depth of the hierarchy.
Vector3 SceneObject::position() const {
    auto* r = Rec(*this);
    if (!r) return {};
    SceneObject p = parent();
    return p ? p.TransformPoint(r->localPosition) : r->localPosition;
}
Quaternion SceneObject::rotation() const {
    auto* r = Rec(*this);
    if (!r) return {};
    SceneObject p = parent();
    return p ? (p.rotation() * r->localRotation).Normalized() : r->localRotation;
}
// Multiplies the scales axis by axis up the chain and leaves the rotations between them out of
// account.
Vector3 SceneObject::lossyScale() const {
    auto* r = Rec(*this);
    if (!r) return Vector3::One();
    SceneObject p = parent();
    return p ? Vector3::Scale(p.lossyScale(), r->localScale) : r->localScale;
}
void SceneObject::SetPosition(Vector3 w) const {
    SceneObject p = parent();
    SetLocalPosition(p ? p.InverseTransformPoint(w) : w);
}
void SceneObject::SetRotation(Quaternion q) const {
    SceneObject p = parent();
    // The world rotation is parent * local, so the local one is the parent's inverse * q.
    SetLocalRotation(p ? p.rotation().Inverse() * q : q);
}
void SceneObject::SetPositionAndRotation(Vector3 pos, Quaternion q) const {
    SetPosition(pos);
    SetRotation(q);
}
// In self space the offset is turned by the object's rotation but not scaled, so its length stays
// in world units.
void SceneObject::Translate(Vector3 d, bool selfSpace) const {
    SetPosition(position() + (selfSpace ? rotation() * d : d));
}
void SceneObject::Rotate(Vector3 euler, bool selfSpace) const {
    Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world
    // axes.
    SetRotation(selfSpace ? rotation() * q : q * rotation());
}
void SceneObject::LookAt(Vector3 target, Vector3 up) const {
    Vector3 d = target - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation is left alone.
    if (d.SqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(d, up));
}
// Scales, rotates, then shifts, and hands the result to the parent. With scale 2, no rotation and
// local position x = 1, the point x = 1 becomes 3 in the parent's space.
Vector3 SceneObject::TransformPoint(Vector3 p) const {
    auto* r = Rec(*this);
    if (!r) return p;
    Vector3 local = r->localRotation * Vector3::Scale(r->localScale, p) + r->localPosition;
    SceneObject par = parent();
    return par ? par.TransformPoint(local) : local;
}
Vector3 SceneObject::TransformDirection(Vector3 d) const {
    return rotation() * d;
}
// Undoes TransformPoint from the outermost parent inwards and in reverse order: with the same
// numbers, 3 - 1 = 2 and 2 / 2 = 1. An axis with almost no scale cannot be undone and gives 0.
Vector3 SceneObject::InverseTransformPoint(Vector3 p) const {
    auto* r = Rec(*this);
    if (!r) return p;
    SceneObject par = parent();
    Vector3 inParent = par ? par.InverseTransformPoint(p) : p;
    Vector3 v = r->localRotation.Inverse() * (inParent - r->localPosition);
    auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : 0.0f; };
    return {div(v.x, r->localScale.x), div(v.y, r->localScale.y), div(v.z, r->localScale.z)};
}
Vector3 SceneObject::InverseTransformDirection(Vector3 d) const {
    return rotation().Inverse() * d;
}
Matrix4x4 SceneObject::localToWorldMatrix() const {
    return Matrix4x4::TRS(position(), rotation(), lossyScale());
}

// The pointers are borrowed: the store keeps ownership, so they must not be deleted or held beyond
// the component's life. Slots without a component are skipped.
std::vector<Component*> SceneObject::RawComponents() const {
    std::vector<Component*> out;
    auto* r = Rec(*this);
    if (!r) return out;
    ObjectStore& s = EngineAccess::Store(*engine_);
    out.reserve(r->components.size());
    for (uint32_t ci : r->components)
        if (s.components[ci].ptr) out.push_back(s.components[ci].ptr.get());
    return out;
}

}  // namespace eng

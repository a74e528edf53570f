// Body registration (lazy rebuild of dirty bodies) and the two-way transform sync around each step.
#include "engine/physics/glue/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineAccess.h"
#include "engine/core/ObjectStore.h"
#include "engine/physics/BodyBudgetProbe.h"
#include "engine/physics/glue/GlueHelpers.h"
#include "engine_api/Engine.h"

namespace eng {

using glue::Encode;
using glue::EncodeBody;

namespace {

// Includes the generation, so a new object that reuses a slot isn't mistaken for the old one.
uint64_t ObjectKey(SceneObject o) {
    return Encode(o.index(), o.generation());
}

Vector3 Abs(Vector3 v);

// Where collider `c` sits in the body of an owner at `ownerPosition` (whose rotation's inverse is
// `ownerInverse`), and the scale its shape is built at. The world's capsule runs along y: one along x or
// z is turned onto it, its scale permuted to match.
void Placement(const Collider& c, Vector3 ownerPosition, Quaternion ownerInverse, Vector3& position,
               Quaternion& rotation, Vector3& scale) {
    SceneObject co = c.gameObject();
    // Shapes are built from sizes without sign, so mirroring is dropped here; it still affects the
    // position, which goes through TransformPoint.
    scale = Abs(co.lossyScale());
    // Removes the owner's position and rotation but not its scale, so the offset stays in world
    // units. With an unrotated owner at (10, 0, 0), a centre at (12, 1, 0) gives (2, 1, 0).
    position = ownerInverse * (co.TransformPoint(c.center()) - ownerPosition);
    rotation = (ownerInverse * co.rotation()).Normalized();
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        rotation = (rotation * box->orientation()).Normalized();
    } else if (auto* cap = dynamic_cast<const CapsuleCollider*>(&c)) {
        if (cap->direction() == 0) {
            rotation = rotation * Quaternion::AngleAxis(90, Vector3::Forward());
            // The shape's y now lies along the object's x, so it takes the x scale. An object
            // scaled (2, 1, 1) gives (1, 2, 1): the capsule gets longer, not thicker.
            scale = {scale.y, scale.x, scale.z};
        } else if (cap->direction() == 2) {
            rotation = rotation * Quaternion::AngleAxis(90, Vector3::Right());
            scale = {scale.x, scale.z, scale.y};
        }
    }
}

// Placements closer than this are the same (recomputing one from a moved owner differs by rounding).
bool SamePlacement(Vector3 p0, Quaternion r0, Vector3 s0, Vector3 p1, Quaternion r1, Vector3 s1) {
    auto near = [](Vector3 a, Vector3 b, float tolerance) {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
               std::fabs(a.z - b.z) <= tolerance;
    };
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // below allows a turn of roughly 0.05 degrees, and the scale tolerance grows with the scale
    // itself: at magnitude 100 it is 0.001.
    float dot = std::fabs(r0.x * r1.x + r0.y * r1.y + r0.z * r1.z + r0.w * r1.w);
    return near(p0, p1, 1e-4f) && dot >= 1 - 1e-7f && near(s0, s1, 1e-5f * std::max(1.0f, s0.Magnitude()));
}

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Every enabled collider of a rigid body: on its object and on descendants without a nearer rigid body.
void CollectBodyColliders(SceneObject body, SceneObject o, std::vector<Collider*>& out) {
    if (!o.activeInHierarchy()) return;
    // A rigid body that isn't enabled doesn't cut the walk, so its colliders go to the body above.
    // This has to agree with glue::NearestRigidbody, or a collider could be claimed by one rule
    // and sent elsewhere by the other.
    if (o != body && glue::EnabledRigidbodyOn(o)) return;
    for (Component* c : o.RawComponents())
        if (auto* col = dynamic_cast<Collider*>(c); col && EngineAccess::EnableCalled(*col))
            out.push_back(col);
    for (int i = 0; i < o.childCount(); ++i) CollectBodyColliders(body, o.GetChild(i), out);
}

}  // namespace

PhysicsSystem::PhysicsSystem(Engine& engine) : engine_(engine) {
    world_.SetGravity({0, -9.81f, 0});
    world_.SetFixedStep(engine.time().fixedDeltaTime());
}

PhysicsSystem::~PhysicsSystem() = default;

// Returns nullptr when the engine runs some other physics implementation, so callers have to
// check.
PhysicsSystem* PhysicsSystem::Of(Engine& e) {
    return dynamic_cast<PhysicsSystem*>(&e.physics());
}

// Just queues the owner; the body is rebuilt at the next Sync. Repeats are fine, as Sync removes
// them, and objects of another engine are ignored.
void PhysicsSystem::MarkDirty(SceneObject owner) {
    if (owner.engine() == &engine_) dirty_.push_back(owner);
}

void PhysicsSystem::MarkColliderDirty(const Collider& c) {
    // Two owners may be involved: the body that holds the collider now and the one the hierarchy
    // gives it to. Marking both lets the first let go of it and the second pick it up.
    if (BodyRecord* r = RecordOf(EngineAccess::BodyId(c))) MarkDirty(r->owner);
    MarkDirty(glue::OwnerOf(c));
}

PhysicsSystem::BodyRecord* PhysicsSystem::RecordOf(phys::BodyId id) {
    if (id.IsNone() || id.index >= records_.size()) return nullptr;
    BodyRecord& r = records_[id.index];
    // Slots are reused, so the full id is compared and a stale one finds nothing. The pointer goes
    // into records_, which Rebuild may reallocate, so don't keep it across a Sync.
    return r.live && r.id == id ? &r : nullptr;
}

PhysicsSystem::BodyRecord* PhysicsSystem::RecordOf(uint64_t encodedBodyId) {
    return RecordOf(glue::DecodeBody(encodedBodyId));
}

phys::BodyId PhysicsSystem::BodyOf(const Rigidbody& rb) {
    BodyRecord* r = RecordOf(EngineAccess::BodyId(rb));
    return r ? r->id : phys::BodyId{};
}

// A collider's object (or an ancestor) was scaled, or a collider's object under a body's owner moved
// within it, since the last look: colliders now placed or sized otherwise than built are moved and
// resized in their bodies, so that contacts and queries see them where they are drawn (a tank's turning
// turret, a block scaled after it was made).
void PhysicsSystem::FollowColliderShapes() {
    // A change counter in the store lets the usual call, with nothing rescaled or moved, return
    // without visiting any body.
    const uint64_t writes = EngineAccess::Store(engine_).physicsShapeWrites;
    if (writes == checkedShapeWrites_) return;
    checkedShapeWrites_ = writes;
    for (BodyRecord& r : records_) {
        if (!r.live || !r.owner) continue;
        Vector3 ownerPosition = r.owner.position();
        Quaternion inverse = r.owner.rotation().Inverse();
        for (ColliderEntry& e : r.colliders) {
            // A collider on the owner itself can only have been rescaled.
            if (!e.object || (e.object == r.owner && e.object.lossyScale() == e.objectScale)) continue;
            auto* c = glue::Resolve<Collider>(engine_, Encode(e.index, e.generation));
            if (!c) continue;
            Vector3 position, scale;
            Quaternion rotation;
            Placement(*c, ownerPosition, inverse, position, rotation, scale);
            // Stored even when the placement turns out unchanged, so that the quick test above can
            // skip this collider next time.
            e.objectScale = e.object.lossyScale();
            if (SamePlacement(position, rotation, scale, e.position, e.rotation, e.scale)) continue;
            // Adjusts the collider inside the existing body, so the body keeps its id and no
            // Rebuild is needed.
            world_.SetColliderLocalPose(e.id, position, rotation, scale);
            e.position = position;
            e.rotation = rotation;
            e.scale = scale;
        }
    }
}

// Brings the world's bodies in line with the components. Everything that reads or moves bodies
// calls it first, because marks pile up in dirty_ until then. The syncing_ flag turns a nested
// call into a no-op.
void PhysicsSystem::Sync() {
    if (syncing_) return;
    syncing_ = true;
    FollowColliderShapes();
    // Rebuilding one body can move colliders out of others; those owners come back in the next pass.
    for (int pass = 0; pass < 16 && !dirty_.empty(); ++pass) {
        std::vector<SceneObject> batch;
        // Swapped out so that owners marked during the rebuilds go into a fresh list and don't
        // disturb the batch being walked.
        batch.swap(dirty_);
        std::sort(batch.begin(), batch.end(),
                  [](SceneObject a, SceneObject b) { return ObjectKey(a) < ObjectKey(b); });
        // Sorting has put repeats side by side; each owner is rebuilt once per pass, in an order
        // set by the keys and not by who was marked first.
        batch.erase(std::unique(batch.begin(), batch.end(),
                                [](SceneObject a, SceneObject b) { return ObjectKey(a) == ObjectKey(b); }),
                    batch.end());
        std::vector<SceneObject> next;
        for (SceneObject o : batch) Rebuild(o, next);
        dirty_.insert(dirty_.end(), next.begin(), next.end());
    }
    // The pass limit bounds the work; owners still queued after 16 passes are dropped here.
    dirty_.clear();
    // A rebuilt body has a new id, and ApplySprings frees a spring whose body id no longer
    // resolves. Springs are therefore looked at after the last pass, when the ids have settled.
    if (rebuiltSinceSpringCheck_) RestoreSprings();
    syncing_ = false;
}

void PhysicsSystem::DestroyRecord(uint32_t slot, std::vector<SceneObject>& next) {
    BodyRecord& r = records_[slot];
    // The packed id is kept so that just the components still pointing at this body are reset; a
    // collider already taken over by another body keeps its new id.
    uint64_t enc = EncodeBody(r.id);
    world_.DestroyBody(r.id);
    if (auto* rb = glue::Resolve<Rigidbody>(engine_, Encode(r.rbIndex, r.rbGeneration));
        rb && EngineAccess::BodyId(*rb) == enc)
        EngineAccess::BodyId(*rb) = 0;
    for (const ColliderEntry& e : r.colliders)
        if (auto* c = glue::Resolve<Collider>(engine_, Encode(e.index, e.generation));
            c && EngineAccess::BodyId(*c) == enc)
            EngineAccess::BodyId(*c) = 0;
    ownerSlots_.erase(ObjectKey(r.owner));
    // Has to come last, since the lines above still read the record's components and owner.
    r = BodyRecord{};
}

// Destroys the owner's body, if it has one, and builds a new one from its components as they are
// now. An owner that is gone, inactive, being destroyed or a template ends up without a body.
// Owners affected by the change are added to `next` for Sync's following pass.
void PhysicsSystem::Rebuild(SceneObject owner, std::vector<SceneObject>& next) {
    rebuiltSinceSpringCheck_ = true;
    // A counter value that won't match, so the next SyncForQuery does a full push and doesn't
    // trust the earlier one.
    pushedPoseWrites_ = ~uint64_t{0};
    std::vector<ColliderEntry> old;
    bool carryVelocity = false;
    Vector3 velocity, angular;
    if (auto it = ownerSlots_.find(ObjectKey(owner)); it != ownerSlots_.end()) {
        BodyRecord& r = records_[it->second];
        // Copied because DestroyRecord wipes the record; the last loop needs the list to find
        // colliders left without a body.
        old = r.colliders;
        if (r.type == phys::BodyType::Dynamic) {
            carryVelocity = true;
            velocity = world_.GetVelocity(r.id);
            angular = world_.GetAngularVelocity(r.id);
        }
        DestroyRecord(it->second, next);
    }

    if (owner && owner.activeInHierarchy() && !owner.isDestroying() && !owner.isTemplate()) {
        Rigidbody* rb = glue::EnabledRigidbodyOn(owner);
        std::vector<Collider*> cols;
        if (rb) {
            CollectBodyColliders(owner, owner, cols);
        } else if (!glue::NearestRigidbody(owner)) {
            for (Component* c : owner.RawComponents())
                if (auto* col = dynamic_cast<Collider*>(c); col && EngineAccess::EnableCalled(*col))
                    cols.push_back(col);
        }
        // A rigid body without colliders still gets a body, so it can fall and be moved; an object
        // with neither gets none.
        if (rb || !cols.empty()) {
            phys::BodyDesc d;
            d.position = owner.position();
            d.rotation = owner.rotation();
            if (rb) {
                d.type = rb->isKinematic() ? phys::BodyType::Kinematic : phys::BodyType::Dynamic;
                d.mass = rb->mass();
                d.drag = rb->drag();
                d.angularDrag = rb->angularDrag();
                d.useGravity = rb->useGravity();
                d.collisionDetection = rb->collisionDetectionMode() == CollisionDetectionMode::Discrete
                                           ? phys::CollisionDetectionMode::Discrete
                                           : phys::CollisionDetectionMode::Continuous;
                // The game's freeze flags start at bit 1, the world's at bit 0, in the same order.
                d.constraints = static_cast<uint32_t>(rb->constraints()) >> 1;
                d.userValue = Encode(*rb);
            } else {
                d.type = phys::BodyType::Static;
            }
            if (!cols.empty()) {
                // Friction and bounce are set per body, so the first collider decides for all. The
                // walk starts at the owner, so its own colliders come before those of its
                // children.
                d.friction = cols.front()->friction();
                d.restitution = cols.front()->bounciness();
            }
            Quaternion inv = d.rotation.Inverse();
            std::vector<Collider*> built;
            for (Collider* c : cols) {
                SceneObject co = c->gameObject();
                phys::ColliderDesc cd;
                Placement(*c, d.position, inv, cd.localPosition, cd.localRotation, cd.scale);
                cd.isTrigger = c->isTrigger();
                cd.layer = co.layer();
                cd.userValue = Encode(*c);
                if (auto* box = dynamic_cast<BoxCollider*>(c)) {
                    cd.shape = phys::ShapeDesc::Box(Abs(box->size()) * 0.5f);
                } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
                    cd.shape = phys::ShapeDesc::Sphere(std::fabs(sphere->radius()));
                } else if (auto* cap = dynamic_cast<CapsuleCollider*>(c)) {
                    cd.shape = phys::ShapeDesc::Capsule(std::fabs(cap->radius()), std::fabs(cap->height()));
                } else if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
                    if (mesh->vertices().empty()) continue;
                    // A triangle mesh is used for static bodies alone; kinematic and dynamic ones
                    // both get the hull.
                    if (mesh->convex() || d.type != phys::BodyType::Static) {
                        if (!mesh->convex())
                            engine_.log().Warning("concave mesh collider on " + co.name() +
                                                  " belongs to a rigid body; using its convex hull");
                        cd.shape = phys::ShapeDesc::ConvexHull(mesh->vertices());
                    } else {
                        cd.shape = phys::ShapeDesc::TriangleMesh(mesh->vertices(), mesh->indices());
                    }
                } else {
                    continue;
                }
                d.colliders.push_back(std::move(cd));
                built.push_back(c);
            }
            phys::BodyId id = world_.CreateBody(d);
            if (!id.IsNone()) {
                // Records share their index with the world's body slots, which is what lets
                // RecordOf find one without a search.
                if (records_.size() <= id.index) records_.resize(id.index + 1);
                BodyRecord& r = records_[id.index];
                r = BodyRecord{};
                r.live = true;
                r.id = id;
                r.type = d.type;
                r.owner = owner;
                // Recorded as already in step with the object, so the next PushTransform doesn't
                // take the starting pose for a move by the game.
                r.lastWritten = {d.position, d.rotation};
                ownerSlots_[ObjectKey(owner)] = id.index;
                EngineAccess::Store(engine_).MarkPhysicsRead(owner.index());
                uint64_t enc = EncodeBody(id);
                if (rb) {
                    r.rbIndex = EngineAccess::Index(*rb);
                    r.rbGeneration = EngineAccess::Generation(*rb);
                    EngineAccess::BodyId(*rb) = enc;
                }
                // The world keeps only colliders that built; match them by user value.
                std::span<const phys::ColliderId> ids = world_.GetColliders(id);
                for (phys::ColliderId cid : ids) {
                    uint64_t user = world_.GetColliderUserValue(cid);
                    auto* c = glue::Resolve<Collider>(engine_, user);
                    if (!c) continue;
                    // The collider is still in another body, whose owner is queued so that its
                    // rebuild drops it. This has to be read before the id is overwritten just
                    // below.
                    if (EngineAccess::BodyId(*c) != 0 && EngineAccess::BodyId(*c) != enc)
                        if (BodyRecord* other = RecordOf(EngineAccess::BodyId(*c)))
                            next.push_back(other->owner);
                    EngineAccess::BodyId(*c) = enc;
                    ColliderEntry entry;
                    entry.index = EngineAccess::Index(*c);
                    entry.generation = EngineAccess::Generation(*c);
                    entry.object = c->gameObject();
                    entry.id = cid;
                    entry.layer = world_.GetColliderLayer(cid);
                    Placement(*c, d.position, inv, entry.position, entry.rotation, entry.scale);
                    entry.objectScale = c->gameObject().lossyScale();
                    r.colliders.push_back(entry);
                    EngineAccess::Store(engine_).MarkPhysicsRead(c->gameObject().index());
                    if (c->gameObject() != owner)
                        EngineAccess::Store(engine_).MarkPhysicsChild(c->gameObject().index(), owner.index());
                }
                // Carries motion over a rebuild, so changing a collider on a falling crate doesn't
                // stop it in mid-air. A body that was or has become kinematic starts without the
                // old velocity.
                if (carryVelocity && d.type == phys::BodyType::Dynamic) {
                    world_.SetVelocity(id, velocity);
                    world_.SetAngularVelocity(id, angular);
                }
            }
            // Colliders the world refused may still sit in another body; release that body too.
            for (Collider* c : built)
                if (EngineAccess::BodyId(*c) != 0 && EngineAccess::BodyId(*c) != EncodeBody(id))
                    if (BodyRecord* other = RecordOf(EngineAccess::BodyId(*c))) next.push_back(other->owner);
        }
    }

    // Colliders that left this body and were not taken by it again find their new owner.
    for (const ColliderEntry& e : old)
        if (auto* c = glue::Resolve<Collider>(engine_, Encode(e.index, e.generation));
            c && EngineAccess::EnableCalled(*c) && EngineAccess::BodyId(*c) == 0 && c->gameObject() != owner)
            next.push_back(glue::OwnerOf(*c));
}

PhysicsSystem::ObjectPose PhysicsSystem::PoseOf(SceneObject o) const {
    const ObjectRecord* rec = EngineAccess::Store(engine_).Get(o.index(), o.generation());
    // A root object's local pose is its world pose, so it can be read straight from the record;
    // others have it worked out through their parents.
    if (rec && rec->parent == kNoIndex) return {rec->localPosition, rec->localRotation};
    return {o.position(), o.rotation()};
}

int PhysicsSystem::awakeBodyCount() const {
    auto* self = const_cast<PhysicsSystem*>(this);
    // Pending rebuilds are carried out first, so bodies just added or removed are counted
    // correctly; hence the const_cast in a const getter.
    self->Sync();
    return static_cast<int>(world_.AwakeBodyCount());
}

int PhysicsSystem::MeasureBodyBudget(float fixedStep, int solverIterations, float frameSeconds) {
    return phys::MeasureBodyBudget(world_.GetGravity(), fixedStep, solverIterations, frameSeconds);
}

int PhysicsSystem::bodyCount() const {
    auto* self = const_cast<PhysicsSystem*>(this);
    self->Sync();
    return static_cast<int>(world_.BodyCount());
}

size_t PhysicsSystem::bookkeepingBytes() const {
    // Counts capacity, not size, because reserved memory is in use too. The map part is an
    // estimate: with 8-byte pointers an entry takes 16 + 16 = 32 bytes, plus 8 for each bucket.
    size_t bytes = sizeof(*this) + records_.capacity() * sizeof(BodyRecord) +
                   dirty_.capacity() * sizeof(SceneObject) + springs_.capacity() * sizeof(SpringEntry);
    for (const BodyRecord& r : records_) bytes += r.colliders.capacity() * sizeof(ColliderEntry);
    // Node and bucket of each owner map entry.
    bytes += ownerSlots_.size() * (sizeof(std::pair<const uint64_t, uint32_t>) + 2 * sizeof(void*)) +
             ownerSlots_.bucket_count() * sizeof(void*);
    return bytes;
}

void PhysicsSystem::MoveBody(Rigidbody& rb, const Vector3* position, const Quaternion* rotation) {
    Sync();
    BodyRecord* r = RecordOf(EngineAccess::BodyId(rb));
    if (!r) return;
    // A move the game made through the object goes in first; otherwise, when just a position or a
    // rotation is passed, the other half would come from an outdated world pose.
    PushTransform(*r);
    if (r->type == phys::BodyType::Kinematic) {
        // The first call starts from the current pose and later ones add to the same target, so a
        // position and a rotation set separately before a step are both reached.
        if (!r->hasTarget) {
            phys::Pose p = world_.GetPose(r->id);
            r->target = {p.position, p.rotation};
        }
        if (position) r->target.position = *position;
        if (rotation) r->target.rotation = rotation->Normalized();
        r->hasTarget = true;
        return;
    }
    phys::Pose p = world_.GetPose(r->id);
    if (position) p.position = *position;
    if (rotation) p.rotation = rotation->Normalized();
    world_.SetPose(r->id, p);
    r->owner.SetPositionAndRotation(p.position, p.rotation);
    // Read back from the object, not copied from p, because a child's pose goes through its parent
    // and may return slightly rounded. Storing p could make the next push see a move that nobody
    // made.
    r->lastWritten = PoseOf(r->owner);
    r->resting = false;
}

// Before a step (and before queries): objects the game moved teleport their bodies (kinematic ones are
// driven there so that they push), queued kinematic targets are handed over, and layer changes reach
// the colliders.
void PhysicsSystem::PushTransform(BodyRecord& r) {
    if (!r.live || !r.owner) return;
    // A queued target takes precedence over the object's own pose, and a held sync stops poses
    // from being pushed. Layers below are still updated in both cases.
    if (!r.hasTarget && !poseSyncHeld_) {
        ObjectPose now = PoseOf(r.owner);
        // A difference from the last written pose means something other than this class moved the
        // object.
        if (!(now == r.lastWritten)) {
            if (r.type == phys::BodyType::Kinematic)
                world_.MoveKinematic(r.id, {now.position, now.rotation});
            else
                world_.SetPose(r.id, {now.position, now.rotation});
            r.lastWritten = now;
            r.resting = false;
        }
    }
    const ObjectStore& store = EngineAccess::Store(engine_);
    for (ColliderEntry& e : r.colliders) {
        const ObjectRecord* o = store.Get(e.object.index(), e.object.generation());
        if (o && o->layer != e.layer) {
            world_.SetColliderLayer(e.id, o->layer);
            e.layer = o->layer;
        }
    }
}

void PhysicsSystem::PushTransforms() {
    for (BodyRecord& r : records_) {
        PushTransform(r);
        // Targets are handed over here and not in PushTransform, so a query between frames doesn't
        // use up a target meant for the next step.
        if (r.live && r.hasTarget) {
            world_.MoveKinematic(r.id, {r.target.position, r.target.rotation});
            r.hasTarget = false;
        }
    }
}

void PhysicsSystem::SyncForQuery() {
    Sync();
    // Nothing physics reads was written since the last push (a run of queries between which only
    // shots, effects or other body-less objects moved): every body already matches its object.
    const uint64_t writes = EngineAccess::Store(engine_).physicsPoseWrites;
    // Sync has to run before this test, since a rebuild resets pushedPoseWrites_ and so forces the
    // loop below.
    if (writes == pushedPoseWrites_) return;
    for (BodyRecord& r : records_) PushTransform(r);
    pushedPoseWrites_ = writes;
}

phys::BodyId PhysicsSystem::SyncedBodyOf(const Rigidbody& rb) {
    Sync();
    BodyRecord* r = RecordOf(EngineAccess::BodyId(rb));
    if (!r) return {};
    // Pushes this one body and leaves pushedPoseWrites_ alone, because the others may still be
    // behind their objects.
    PushTransform(*r);
    return r->id;
}

// After a step: moving bodies carry their objects. A dynamic body that slept through the step kept its
// pose (Bullet integrates awake bodies only, and every teleport wakes), so once its object holds that
// pose it is skipped until it wakes or something else writes its object.
void PhysicsSystem::PullTransforms() {
    if (poseSyncHeld_) return;
    for (BodyRecord& r : records_) {
        if (!r.live || r.type == phys::BodyType::Static) continue;
        bool asleep = r.type == phys::BodyType::Dynamic && world_.IsSleeping(r.id);
        if (asleep && r.resting) continue;
        if (!r.owner) continue;
        // A body that has just fallen asleep is still pulled once, so its object gets the final
        // pose; from the next step on it is skipped.
        r.resting = asleep;
        phys::Pose p = world_.GetPose(r.id);
        if (r.lastWritten.position == p.position && r.lastWritten.rotation == p.rotation) continue;
        r.owner.SetPositionAndRotation(p.position, p.rotation);
        r.lastWritten = PoseOf(r.owner);
    }
}

// Bodies are rebuilt and moved to their objects before the step, and the objects are moved before
// any events go out, so handlers see the poses after the step. The events have to be dispatched
// here, as the world clears its lists at the next Step.
void PhysicsSystem::PhysicsStep(Engine& e, float dt) {
    Sync();
    PushTransforms();
    // Taken after the push and before the pull, so writes counted later, by the pull or by
    // handlers, make the next query compare poses again.
    pushedPoseWrites_ = EngineAccess::Store(engine_).physicsPoseWrites;
    if (dt != world_.GetFixedStep()) world_.SetFixedStep(dt);
    UpdateReporting();
    world_.Step(dt);
    PullTransforms();
    HandleSpringBreaks();
    DispatchContacts();
    DispatchTriggers();
}

// Places interpolated objects between the last two steps for display, while the body in the world
// keeps its real pose. Other dynamic objects stay where PullTransforms put them.
void PhysicsSystem::AfterPhysics(Engine& e, float alpha) {
    if (poseSyncHeld_) return;
    for (BodyRecord& r : records_) {
        if (!r.live || r.type != phys::BodyType::Dynamic || !r.owner) continue;
        // The unchecked cast is sound because Rebuild gives a body the Dynamic type just when it
        // has a Rigidbody, and stores that component's handle in the same record.
        auto* rb = glue::ResolveKnown<Rigidbody>(engine_, Encode(r.rbIndex, r.rbGeneration));
        if (!rb || rb->interpolation() != RigidbodyInterpolation::Interpolate) continue;
        phys::Pose p = world_.GetInterpolatedPose(r.id, alpha);
        r.owner.SetPositionAndRotation(p.position, p.rotation);
        // Marks the in-between pose as written by this class; otherwise the next push would
        // teleport the body back to it.
        r.lastWritten = PoseOf(r.owner);
        // The object no longer holds the body's real pose, so PullTransforms has to write it again
        // even if the body sleeps.
        r.resting = false;
    }
}

}  // namespace eng

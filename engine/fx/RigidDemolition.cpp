/*
 * Keeps a graph of the pieces of a destructible object and splits the object when pieces are
 * knocked out. The graph is built once from child colliders, or handed over ready-made, and lives
 * in two parallel lists: members and, under the same index, their neighbours. A demolition frees
 * the hit pieces, searches the graph for the connected parts that remain, leaves the largest on
 * this object and turns the others into loose fragments or new objects that carry their own share
 * of the graph. Masses and velocities are assigned last, from the state the body had before the
 * split.
 */
#include "engine_api/RigidDemolition.h"

#include <algorithm>
#include <array>

#include "engine/fx/PieceBounds.h"
#include "engine_api/DemolitionManager.h"
#include "engine_api/Engine.h"

namespace eng {

void RigidDemolition::Start() {
    EnsureGraph();
    if (auto rb = gameObject().GetComponent<Rigidbody>())
        rb->SetMass(std::max(pieceMass, pieceMass * static_cast<float>(pieceCount())));
}

// The adjacency needs no remapping because it holds indices, which stay valid as long as members_
// keeps its order. The results of the last demolition and the cached manager are dropped; the
// manager is looked up again on demand.
void RigidDemolition::RemapReferences(const CloneMap& map) {
    for (SceneObject& m : members_) m = map.Map(m);
    lastClusters_.clear();
    lastFragments_.clear();
    manager_ = {};
}

// Skips pieces that are gone or being destroyed, so an index into this list need not match an
// index into members_ or adjacency_.
std::vector<SceneObject> RigidDemolition::pieces() const {
    std::vector<SceneObject> out;
    for (SceneObject m : members_)
        if (m && !m.isDestroying()) out.push_back(m);
    return out;
}

int RigidDemolition::pieceCount() const {
    return static_cast<int>(pieces().size());
}

void RigidDemolition::EnsureGraph() {
    if (graphBuilt_) return;
    graphBuilt_ = true;
    SceneObject self = gameObject();
    std::vector<SceneObject> members;
    for (int i = 0; i < self.childCount(); ++i) {
        SceneObject child = self.GetChild(i);
        // Direct children count as pieces if they carry a collider themselves; the box index must
        // equal the member index, hence the second loop over the same list.
        if (child.GetComponent<Collider>()) members.push_back(child);
    }
    std::vector<fx::Box> boxes;
    boxes.reserve(members.size());
    for (SceneObject m : members) boxes.push_back(fx::PieceBoundsIn(m, self));
    AdoptGraph(std::move(members), fx::FaceAdjacency(boxes, contactTolerance));
}

void RigidDemolition::AdoptGraph(std::vector<SceneObject> members, std::vector<std::vector<int>> adjacency) {
    members_ = std::move(members);
    adjacency_ = std::move(adjacency);
    // Stops EnsureGraph from replacing an adopted graph with one rebuilt from the children.
    graphBuilt_ = true;
}

RigidbodyInterpolation RigidDemolition::FragmentInterpolation() {
    // The search is repeated on later calls for as long as no manager is found; until then
    // fragments use Interpolate.
    if (!manager_) manager_ = engine().FindObjectOfType<DemolitionManager>();
    return manager_ ? manager_->fragmentInterpolation : RigidbodyInterpolation::Interpolate;
}

// Records the piece in lastFragments_, which DemolishConnectedCluster walks at the end to give
// each one its mass and motion through Settle.
void RigidDemolition::MakeFragment(SceneObject piece) {
    piece.SetParent({}, true);
    if (!piece.GetComponent<Rigidbody>()) piece.AddComponent<Rigidbody>();
    lastFragments_.push_back(piece);
}

void RigidDemolition::Settle(SceneObject o, int pieces, const Ref<Rigidbody>& from, Vector3 velocity,
                             Vector3 angularVelocity, RigidbodyInterpolation interpolation) {
    Ref<Rigidbody> rb = o.GetComponent<Rigidbody>();
    if (!rb) return;
    // At least one piece is counted, so an empty cluster does not get a mass of zero.
    rb->SetMass(pieceMass * static_cast<float>(std::max(pieces, 1)));
    if (from) {
        rb->SetDrag(from->drag());
        rb->SetAngularDrag(from->angularDrag());
    }
    rb->SetInterpolation(interpolation);
    rb->SetVelocity(velocity);
    rb->SetAngularVelocity(angularVelocity);
}

// Example: in a chain A-B-C-D-E, detaching B leaves the parts {A} and {C, D, E}. The larger stays
// here with three times pieceMass, A becomes a fragment, and the result is 1, because pieces that
// merely lost their support are not counted.
int RigidDemolition::DemolishConnectedCluster(const std::vector<Ref<Collider>>& detach) {
    lastClusters_.clear();
    lastFragments_.clear();
    if (objectType != DemolitionObjectType::ConnectedCluster) return 0;
    EnsureGraph();
    const size_t n = members_.size();
    std::vector<char> gone(n, 0);
    std::vector<int> detached;
    for (const Ref<Collider>& c : detach) {
        SceneObject o = c.gameObject();
        if (!o) continue;
        for (size_t i = 0; i < n; ++i)
            if (!gone[i] && members_[i] == o) {
                gone[i] = 1;
                detached.push_back(static_cast<int>(i));
                break;
            }
    }
    if (detached.empty()) return 0;

    SceneObject self = gameObject();
    Ref<Rigidbody> body = self.GetComponent<Rigidbody>();
    // Read before any piece leaves, so that fragments and clusters inherit the motion from before
    // the break.
    Vector3 v = body ? body->velocity() : Vector3{};
    Vector3 w = body ? body->angularVelocity() : Vector3{};
    RigidbodyInterpolation interpolation = FragmentInterpolation();
    // Bodies are set up only after every piece has moved, so that the physics rebuilds each changed
    // body once rather than once per piece.
    for (int i : detached) MakeFragment(members_[i]);
    // Members that vanished by other means must not link two parts or end up in a new member list.
    for (size_t i = 0; i < n; ++i)
        if (!members_[i] || members_[i].isDestroying()) gone[i] = 1;

    // Connected parts of what is left, by breadth-first search over touching pieces.
    std::vector<int> part(n, -1);
    std::vector<std::vector<int>> parts;
    for (size_t s = 0; s < n; ++s) {
        if (gone[s] || part[s] >= 0) continue;
        int id = static_cast<int>(parts.size());
        parts.emplace_back();
        std::vector<int> queue{static_cast<int>(s)};
        // Marked when queued rather than when visited, so a piece with several neighbours in the
        // part is queued once.
        part[s] = id;
        while (!queue.empty()) {
            // Taking from the back walks depth first; this affects the order of indices within a
            // part, not which pieces belong together.
            int cur = queue.back();
            queue.pop_back();
            parts[id].push_back(cur);
            for (int nb : adjacency_[cur])
                if (!gone[nb] && part[nb] < 0) {
                    part[nb] = id;
                    queue.push_back(nb);
                }
        }
    }
    size_t keep = 0;
    for (size_t i = 1; i < parts.size(); ++i)
        if (parts[i].size() > parts[keep].size()) keep = i;

    // Re-indexes the adjacency of one part onto its own member list.
    auto subGraph = [&](const std::vector<int>& ids, std::vector<SceneObject>& members,
                        std::vector<std::vector<int>>& adjacency) {
        // Maps old indices to new ones, with -1 for pieces outside the part, whose links are
        // dropped. For ids {2, 5}, old index 5 becomes 1.
        std::vector<int> local(n, -1);
        for (size_t k = 0; k < ids.size(); ++k) local[ids[k]] = static_cast<int>(k);
        members.clear();
        adjacency.assign(ids.size(), {});
        for (size_t k = 0; k < ids.size(); ++k) {
            members.push_back(members_[ids[k]]);
            for (int nb : adjacency_[ids[k]])
                if (local[nb] >= 0) adjacency[k].push_back(local[nb]);
        }
    };

    for (size_t i = 0; i < parts.size(); ++i) {
        if (i == keep) continue;
        if (parts[i].size() == 1) {
            MakeFragment(members_[parts[i][0]]);
            continue;
        }
        SceneObject cluster = engine().CreateObject(self.name());
        cluster.SetTag(self.tag());
        cluster.SetLayer(self.layer());
        // The new object takes this object's pose and scale, so the member pieces sit in a
        // matching local space.
        cluster.SetPositionAndRotation(self.position(), self.rotation());
        cluster.SetLocalScale(self.lossyScale());
        std::vector<SceneObject> members;
        std::vector<std::vector<int>> adjacency;
        subGraph(parts[i], members, adjacency);
        for (SceneObject m : members) m.SetParent(cluster, true);
        cluster.AddComponent<Rigidbody>();
        Ref<RigidDemolition> d = cluster.AddComponent<RigidDemolition>();
        d->objectType = objectType;
        d->pieceMass = pieceMass;
        d->contactTolerance = contactTolerance;
        d->AdoptGraph(std::move(members), std::move(adjacency));
        lastClusters_.push_back(cluster);
    }

    std::vector<SceneObject> members;
    std::vector<std::vector<int>> adjacency;
    if (!parts.empty()) subGraph(parts[keep], members, adjacency);
    // Replaced only now, because subGraph and the loop above read members_ and adjacency_ through
    // the old indices.
    members_ = std::move(members);
    adjacency_ = std::move(adjacency);
    if (body && !members_.empty()) body->SetMass(pieceMass * static_cast<float>(members_.size()));
    for (SceneObject f : lastFragments_) Settle(f, 1, body, v, w, interpolation);
    for (SceneObject c : lastClusters_)
        Settle(c, c.GetComponent<RigidDemolition>()->pieceCount(), body, v, w, interpolation);
    // Every piece has left: the root is an empty body with no collider that nothing would ever stop
    // or clean up, so it goes now.
    if (members_.empty()) engine().Destroy(self);
    return static_cast<int>(detached.size());
}

}  // namespace eng

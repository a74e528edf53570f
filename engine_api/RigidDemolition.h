#pragma once
// A demolishable structure: pieces (direct children with colliders, tagged "Breakable") bonded into
// the one rigid body on this object as a compound. Demolishing its connected cluster with a list of
// colliders detaches those pieces as bodies of their own, then splits what remains into the parts that
// still touch each other: the largest part stays on this object, every other part of several pieces
// becomes a structure of its own, and single pieces fall away as fragments.

#include <cstdint>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/Physics.h"

namespace eng {

class DemolitionManager;

/// How a demolishable object reacts to demolition.
enum class DemolitionObjectType {
    /// A single solid object; connected-cluster demolition leaves it whole.
    Mesh,
    /// Pieces bonded by contact; demolition detaches pieces and splits the rest.
    ConnectedCluster,
};

/// Sits on the structure's root, next to its Rigidbody.
class RigidDemolition : public ComponentT<RigidDemolition> {
  public:
    RigidDemolition() { receivesUpdates_ = false; }
    /// How demolition treats this object.
    DemolitionObjectType objectType = DemolitionObjectType::ConnectedCluster;
    /// Mass of one piece; a cluster weighs the sum of its pieces.
    float pieceMass = 1;
    /// Gap (world units) up to which two pieces still count as touching.
    float contactTolerance = 0.05f;

    /// Detaches the pieces of these colliders (others are ignored) and splits the rest into its
    /// connected parts. Returns the number of pieces detached (0 for other object types).
    int DemolishConnectedCluster(const std::vector<Ref<Collider>>& detach);
    /// Pieces still bonded to this structure (valid handles only).
    std::vector<SceneObject> pieces() const;
    /// Number of pieces still bonded (the same as pieces().size()).
    int pieceCount() const;
    /// Clusters split off by the last demolition of this structure (structures of their own).
    const std::vector<SceneObject>& lastSplitClusters() const { return lastClusters_; }
    /// Pieces turned into single fragments by the last demolition (detached or left alone).
    const std::vector<SceneObject>& lastFragments() const { return lastFragments_; }

    /// Builds the piece graph (if not built yet) and sets the body's mass from the pieces.
    void Start() override;
    /// Copies of a structure refer to their own pieces.
    void RemapReferences(const CloneMap& map) override;

  private:
    void EnsureGraph();
    void AdoptGraph(std::vector<SceneObject> members, std::vector<std::vector<int>> adjacency);
    void MakeFragment(SceneObject piece);
    void Settle(SceneObject o, int pieces, const Ref<Rigidbody>& from, Vector3 velocity,
                Vector3 angularVelocity, RigidbodyInterpolation interpolation);
    RigidbodyInterpolation FragmentInterpolation();
    bool graphBuilt_ = false;
    std::vector<SceneObject> members_;
    std::vector<std::vector<int>> adjacency_;
    std::vector<SceneObject> lastClusters_;
    std::vector<SceneObject> lastFragments_;
    Ref<DemolitionManager> manager_;
};

}  // namespace eng

#pragma once
// Components on the roots of structure templates, and the piece marker of demolition structures.

#include "engine_api/Component.h"

namespace game {

/// A sandbox structure: on its first frame the blocks (direct children) are counted into the object
/// count and detached to stand alone (their bodies resting until touched), and the container is
/// destroyed.
class Structure : public eng::ComponentT<Structure> {
  public:
    Structure() { receivesUpdates_ = false; }
    void Start() override;
};

/// A container whose children are to stand alone: on its first frame they are detached and the
/// container is destroyed; the object count is left alone.
class BridgeController : public eng::ComponentT<BridgeController> {
  public:
    BridgeController() { receivesUpdates_ = false; }
    void Start() override;
};

/// A demolition structure: on its first frame its pieces (direct children) are counted into the
/// object count; they stay bonded to it.
class StructureDemolition : public eng::ComponentT<StructureDemolition> {
  public:
    StructureDemolition() { receivesUpdates_ = false; }
    void Start() override;
};

/// Shows the piece count of a structure on the label tagged "StructureCount" as "COUNT : n" when the
/// structure is created: `structureCount`, or the number of direct children when that is 0.
class StructureCount : public eng::ComponentT<StructureCount> {
  public:
    StructureCount() { receivesUpdates_ = false; }
    int structureCount = 0;
    void Awake() override;
};

/// A counted piece of a demolition structure: it lowers the object count when it is removed, however
/// that happens (a break-game clean-up, the clean-up volume, a rebuild), so the count the structure
/// added is taken back piece by piece.
class StructurePiece : public eng::ComponentT<StructurePiece> {
  public:
    StructurePiece() { receivesUpdates_ = false; }
    void OnDestroy() override;
};

}  // namespace game

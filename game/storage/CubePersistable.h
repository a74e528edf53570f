#pragma once
// The saveable component of building blocks: keeps their world position and rotation.

#include "engine_api/Component.h"
#include "game/storage/IPersistable.h"

namespace game {

class CubePersistable : public eng::ComponentT<CubePersistable>, public IPersistable {
  public:
    CubePersistable() { receivesUpdates_ = false; }
    /// Sets the world position from "pos" ((0, 0, 0) when absent), then the world rotation from "rot"
    /// (identity when absent). A value that does not parse stops there (the container records why);
    /// a non-finite value is not applied, and a rotation is normalised before use.
    void ReadFromStorage(StorageContainer& container) override;
    /// Adds "pos" (world position) and then "rot" (world rotation).
    void WriteToStorage(StorageContainer& container) override;
};

}  // namespace game

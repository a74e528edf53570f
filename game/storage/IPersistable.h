#pragma once
// Interface of components whose state is kept in saved scenes.

namespace game {

class StorageContainer;

/// A saveable component: writes its state into a container on save and reads it back on load.
class IPersistable {
  public:
    virtual ~IPersistable() = default;
    /// Restores the component's state from `container`, rebuilt from the save file.
    virtual void ReadFromStorage(StorageContainer& container) = 0;
    /// Adds the component's state to `container`, which is empty when handed over.
    virtual void WriteToStorage(StorageContainer& container) = 0;
};

}  // namespace game

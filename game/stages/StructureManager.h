#pragma once
// Ready-made structures: the structure panel steps through two ordered lists of templates and rebuilds
// the chosen one in the middle of the arena (clearing what the player built there); the break game
// places structures of the second list, its pool, at points along the camera paths and removes the
// previous one once the camera has moved on.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/Widgets.h"

namespace game {

class StructureManager : public eng::ComponentT<StructureManager> {
  public:
    /// First list of structure templates and the sort key of each (same length, distinct keys).
    std::vector<eng::SceneObject> structures;
    std::vector<int> structuresCount;
    /// Second list, also the break game's pool (shuffled at every scene start), and its keys.
    std::vector<eng::SceneObject> structuresEx;
    std::vector<int> structuresExCount;
    /// Shows the 1-based number of the current structure.
    eng::Ref<eng::Text> textStructureNo;
    /// The two controls that open the structure panel; shown only where structures are available.
    eng::SceneObject structureButton;
    eng::SceneObject structureExButton;
    /// Centre and half-size of the clearing box (x and z within 30 of the origin, y from 0.1 to 80.1).
    static constexpr eng::Vector3 deleteCenter{0, 40.1f, 0};
    static constexpr eng::Vector3 deleteScale{30, 40, 30};
    /// Stage numbers from this one on (cinema mode's 99) have no structure panel.
    static constexpr int kFirstStageWithoutPanel = 10;

    int structureNo = 0;
    int structureExNo = 0;
    /// Which list the panel works on: 0 the first, 1 the second.
    int mode = 0;
    /// Next index into `structuresEx` for the break game's cycling placement.
    int breakStructureNo = 0;
    /// The two lists ordered by key, built once at scene start.
    std::vector<eng::SceneObject> stList;
    std::vector<eng::SceneObject> stExList;

    /// Shows the structure buttons and orders the lists (stage numbers below 10), then shuffles the pool.
    void Start() override;

    /// Chooses the list the panel works on; for 0 and 1 the label shows that list's current number.
    void SetStructureMode(int mode);
    /// Rebuilds the current structure of the chosen list.
    void CreateCurrentStructure();
    /// Steps back (wrapping to the last) and rebuilds.
    void CreateBeforeStructure();
    /// Steps on (wrapping to the first) and rebuilds.
    void CreateNextStructure();

    /// Marks the current break-game pieces as old, then places pool entry `structureNum` at `point`.
    /// An index outside the pool, or a structure over the scene's body budget, places nothing.
    void CreateNextPoint(eng::Vector3 point, int structureNum);
    /// Marks the current pieces as old, then places the next pool entry at `point`, cycling the pool.
    void CreateNextPointAll(eng::Vector3 point);
    /// Removes every old break-game piece (or the body that holds it). Safe to call every frame.
    void DeleteOldStructure();

    /// Swaps each element with one drawn from the whole array (in place).
    void Shuffle(std::vector<eng::SceneObject>& array);
    /// Clears the structures and the player's objects in the clearing box, then builds the current one
    /// unless it does not fit the scene's body budget.
    void CreateStructure();
    /// Removes every sandbox structure block (lowering the count) and every demolition piece; returns
    /// how many objects it removed.
    int DestroyAllStructure();
    /// Retags every "Breakable" piece as "BreakableOld".
    void ChangeTag();

  private:
    /// Destroys every object tagged `tag`, or the parent that holds it as part of its rigid body;
    /// returns how many were tagged.
    int DestroyPiecesTagged(const char* tag);
    void ShowNumber(int index);
};

}  // namespace game

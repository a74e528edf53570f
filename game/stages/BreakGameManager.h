#pragma once
// The break game: the camera rides a ring of stations, one authored path each. When a ride begins a
// structure from the pool is placed at the station; at the path's end the next station's camera takes
// over and the previous structure's pieces go once the camera is half-way along the new path. After
// the authored sequence the pool is cycled for as long as the scene runs. Idle outside cinema mode.

#include <vector>

#include "engine_api/Component.h"
#include "game/stages/BreakGameCameraSet.h"

namespace game {

class StructureManager;

class BreakGameManager : public eng::ComponentT<BreakGameManager> {
  public:
    BreakGameManager() { receivesUpdates_ = false; }
    /// The stations in ride order.
    std::vector<BreakGameCameraSet> cameraSets;
    /// The authored sequence: indices into the structure manager's pool.
    std::vector<int> structures;
    /// The sequence has been used up; cycle through the whole pool.
    bool isAllCreateMode = false;
    static constexpr int _unselectedPriority = 0;
    static constexpr int _selectedPriority = 10;
    /// Index of the live station.
    int _currentCamera = 0;
    /// Position in `structures`.
    int currentStructureNum = 0;
    eng::Ref<StructureManager> stMg;
    /// The explanation shown on the first break game.
    eng::SceneObject infoPanel;

    /// Gives the first station's camera the selected priority and every other one the unselected.
    void Awake() override;
    /// Hides the look-point markers; in cinema mode starts the ride, or first shows the explanation.
    void Start() override;

    /// Hides the explanation and, in cinema mode, starts the ride.
    void CloseInfoPanel();
    /// Ends the current ride at once: the next station, its structure, the old pieces gone.
    void SkipPath();
    /// Places the structure of sequence position 0 and starts the ride.
    void StartCinema();
    /// Arrival at the end of a ride: the next station takes over with the next structure.
    void EnterPoint();
    /// Switches to the next station and starts its ride without a structure.
    void EnterInterval();
    /// Removes the previous structure's pieces.
    void DeleteOldStructure();
    /// Places the structure for sequence position `structureNum` at the live station and starts its ride.
    void CreateStructure(int structureNum);
    /// Makes the next station (wrapping) the live one.
    void NextCamera();

    void RemapReferences(const eng::CloneMap& map) override;

  private:
    BreakGameCameraSet* Live();
    void SetPriority(int station, int priority);
};

}  // namespace game

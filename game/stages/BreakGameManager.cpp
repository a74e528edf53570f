/*
 * Moves a ride round a ring of stations, where camera priority marks the live one. Start,
 * CloseInfoPanel or StartCinema begins it through CreateStructure, which places a structure and
 * then sets the live station's dolly going. At the path's end the dolly driver calls EnterPoint,
 * which advances station and sequence and calls CreateStructure again, closing the loop. Station
 * index and sequence position wrap separately, so the two lists may differ in length.
 */
#include "game/stages/BreakGameManager.h"

#include "engine_api/Engine.h"
#include "game/stages/DollyDriver.h"
#include "game/stages/StageManager.h"
#include "game/stages/StructureManager.h"

namespace game {

namespace {
/// The first-visit explanation setting and the value that marks the break game's as shown.
constexpr const char* kFirstKey = "FIRST";
// A missing setting reads as 9, which differs from 2, so the explanation is shown.
constexpr int kFirstDefault = 9;
constexpr int kBreakGameExplained = 2;
}  // namespace

// Gives null for an index outside the list, which includes an empty list, so callers test the
// result.
BreakGameCameraSet* BreakGameManager::Live() {
    if (_currentCamera < 0 || _currentCamera >= static_cast<int>(cameraSets.size())) return nullptr;
    return &cameraSets[_currentCamera];
}

void BreakGameManager::SetPriority(int station, int priority) {
    if (station < 0 || station >= static_cast<int>(cameraSets.size())) return;
    if (eng::VirtualCamera* v = cameraSets[station].virtualCamera.get()) v->priority = priority;
}

void BreakGameManager::Awake() {
    for (int i = 0; i < static_cast<int>(cameraSets.size()); ++i)
        SetPriority(i, i == _currentCamera ? _selectedPriority : _unselectedPriority);
}

void BreakGameManager::Start() {
    // Stations added after creation get their priorities too.
    Awake();
    for (const BreakGameCameraSet& s : cameraSets) s.HideMarker();
    if (!StageManager::isCinemaMode) return;
    if (engine().settings().GetInt(kFirstKey, kFirstDefault) == kBreakGameExplained) {
        CreateStructure(0);
        return;
    }
    infoPanel.SetActive(true);
    // Stored when the panel opens, not when it closes, so leaving without closing it still counts
    // as explained.
    engine().settings().SetInt(kFirstKey, kBreakGameExplained);
}

void BreakGameManager::CloseInfoPanel() {
    infoPanel.SetActive(false);
    if (StageManager::isCinemaMode) CreateStructure(0);
}

void BreakGameManager::StartCinema() {
    CreateStructure(0);
}

void BreakGameManager::CreateStructure(int structureNum) {
    BreakGameCameraSet* live = Live();
    if (!live) return;
    eng::Vector3 point = live->GetCreatePoint();
    if (StructureManager* m = stMg.get()) {
        // In this mode structureNum is ignored and the structure manager gets only the point.
        if (isAllCreateMode) {
            m->CreateNextPointAll(point);
        } else if (structureNum >= 0 && structureNum < static_cast<int>(structures.size())) {
            m->CreateNextPoint(point, structures[structureNum]);
        } else {
            // An empty sequence places nothing; the pieces still age so that the ride cleans up.
            m->ChangeTag();
        }
    }
    if (DollyDriver* d = live->dolly.get()) d->EnbableDolly();
}

void BreakGameManager::NextCamera() {
    if (cameraSets.empty()) return;
    // Lower first, then raise: in a ring of one station both calls hit the same camera, which must
    // end up selected.
    SetPriority(_currentCamera, _unselectedPriority);
    _currentCamera = (_currentCamera + 1) % static_cast<int>(cameraSets.size());
    SetPriority(_currentCamera, _selectedPriority);
}

void BreakGameManager::EnterPoint() {
    NextCamera();
    ++currentStructureNum;
    // With three entries the ride starts at position 0, two arrivals use 1 and 2, and the third
    // reaches 3, which resets the position and turns on cycling through the pool.
    if (currentStructureNum >= static_cast<int>(structures.size())) {
        currentStructureNum = 0;
        isAllCreateMode = true;
    }
    CreateStructure(currentStructureNum);
}

// The sequence position stays put, so the next EnterPoint continues where the sequence left off.
void BreakGameManager::EnterInterval() {
    NextCamera();
    if (BreakGameCameraSet* live = Live())
        if (DollyDriver* d = live->dolly.get()) d->EnbableDolly();
}

void BreakGameManager::SkipPath() {
    // The driver is stopped before EnterPoint, because afterwards Live() returns the next station
    // and the new ride would be stopped instead.
    if (BreakGameCameraSet* live = Live())
        if (DollyDriver* d = live->dolly.get()) d->DisableDolly();
    EnterPoint();
    if (StructureManager* m = stMg.get()) m->DeleteOldStructure();
}

void BreakGameManager::DeleteOldStructure() {
    if (StructureManager* m = stMg.get()) m->DeleteOldStructure();
}

void BreakGameManager::RemapReferences(const eng::CloneMap& map) {
    for (BreakGameCameraSet& s : cameraSets) {
        s.lookPoint = map.Map(s.lookPoint);
        s.virtualCamera = map.Map(s.virtualCamera);
        s.dolly = map.Map(s.dolly);
        s.createPosition = map.Map(s.createPosition);
    }
    infoPanel = map.Map(infoPanel);
}

}  // namespace game

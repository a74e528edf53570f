/*
 * Works out where a station's structure goes and switches off its marker mesh.
 */
#include "game/stages/BreakGameCameraSet.h"

#include "engine_api/Graphics.h"

namespace game {

eng::Vector3 BreakGameCameraSet::GetCreatePoint() const {
    if (createPosition) return createPosition.position();
    eng::Vector3 p = lookPoint.position();
    // A look point at (3, 7, 5) gives (3, 0, 5).
    if (!notNormalizePosition) p.y = 0;
    return p;
}

void BreakGameCameraSet::HideMarker() const {
    if (auto r = lookPoint.GetComponent<eng::MeshRenderer>()) r->SetEnabled(false);
}

}  // namespace game

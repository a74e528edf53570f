#pragma once
// On the root of every conveyor piece (tag "Conveyor"): where the line continues after the piece, the
// overlap test a new piece runs before it is accepted, and the blink of a piece that is in the way.

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Math.h"
#include "game/core/createCube.h"

namespace game {

class Conveyor : public eng::ComponentT<Conveyor> {
  public:
    using ConvDir = createCube::ConvDir;

    Conveyor() { receivesUpdates_ = false; }

    /// Where the piece after this one starts.
    eng::Vector3 nextPos;
    /// Direction of the line after this piece.
    ConvDir convDir = ConvDir::forward;
    /// Origin of the first overlap test; the ray runs along its forward axis.
    eng::SceneObject rayPoint;
    /// Origin of an optional second overlap test (none when the piece has one test).
    eng::SceneObject rayPoint2;
    /// Length of the first test ray.
    float rayCastLen = 7;
    /// Game seconds between blink toggles.
    float blinkInterval = 0.02f;
    /// A blink is running.
    bool isWhileBlink = false;

    /// Number of blink toggles of one blink (the renderers end switched on).
    static constexpr int kBlinkToggles = 12;
    /// Length of the second test ray.
    static constexpr float kSecondRayLen = 2;

    /// Overlap test of a new piece: true (and the piece's own colliders enabled) when no conveyor lies
    /// on the deciding test ray; the second test point, when there is one, decides alone.
    bool CheckCanCreate();
    /// True when the nearest hit of a ray from `rayPointer` along its forward axis, at most `rayLen`
    /// long, is a conveyor; that conveyor blinks. False for a missing test point.
    bool IsThereConvey(eng::SceneObject rayPointer, float rayLen);
    /// Stores the chaining data of an accepted piece.
    void SetInfo(eng::Vector3 _nextPos, ConvDir _convDir);
    /// Starts the blink unless one is running or the piece is inactive.
    void Blinking();

    void SetNextPos(eng::Vector3 p) { nextPos = p; }
    eng::Vector3 GetNextPos() const { return nextPos; }
    void SetConvDir(ConvDir d) { convDir = d; }
    ConvDir GetConvDir() const { return convDir; }

    void RemapReferences(const eng::CloneMap& map) override;

  private:
    eng::Coroutine Blink();
    /// Switches every renderer of the piece on or off.
    void ShowRenderers(bool on);
    bool shown_ = true;
};

}  // namespace game

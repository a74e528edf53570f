#pragma once
// The instant replay of a blast: shows the last seconds around the newest blast again in slow motion
// from a camera circling the blast centre, with the live scene standing still meanwhile, and then puts
// the scene and the camera back exactly where they were. Lives on the camera rig (the object tagged
// "Camera"), where blasts report themselves through NoteBlastForReplay.

#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/Widgets.h"
#include "game/timecontrol/ScenePoseView.h"

namespace game {

class RewindController;

class InstantReplay : public eng::ComponentT<InstantReplay> {
  public:
    /// The recording the replay is taken from.
    eng::Ref<RewindController> recorder;
    /// The camera under the rig (it pitches; the rig turns about the vertical axis).
    eng::SceneObject cameraObject;
    /// Longest stretch replayed, seconds of the recording, and how much of it comes before the blast.
    float replaySeconds = 5;
    float leadInSeconds = 1;
    /// Playback speed (below 1: slow motion).
    float slowMotion = 0.4f;
    /// Orbit: distance from the centre (at least orbitMinRadius, else blast radius times
    /// orbitRadiusPerBlastRadius), height above it, and degrees turned per real second.
    float orbitMinRadius = 16;
    float orbitRadiusPerBlastRadius = 2.5f;
    float orbitHeight = 7;
    float orbitDegreesPerSecond = 30;
    /// The key that starts (and cuts short) a replay.
    std::string replayKey = "T";
    /// The "Replay" button: interactable while a blast is in the recording.
    eng::Ref<eng::Button> replayButton;
    /// Shown during a replay (a full-screen layer that keeps the pointer off the scene).
    eng::SceneObject replayBadge;
    /// While this object is active the key belongs to it instead (the explosion tools cycle their
    /// projectile type with the same key).
    eng::SceneObject keyOwner;

    /// Called by every blast as it fires.
    void NoteBlast(eng::Vector3 centre, float radius);
    /// Whether a blast is in the recording, so that a replay can start.
    bool canReplay() const;
    /// Asks for the replay of the newest blast (it starts at the end of this frame's physics, so that
    /// the frame's live step is kept); false when there is none or the scene is held already.
    bool BeginReplay();
    /// Ends the replay and puts the live scene and the camera back.
    void EndReplay();
    /// True from the request until the live scene is back.
    bool replaying() const { return replaying_ || beginPending_; }
    /// Seconds of the recording shown so far in this replay.
    double replayedSeconds() const { return replaying_ ? playTime_ - startTime_ : 0; }
    /// Centre of the blast being replayed (or the newest noted).
    eng::Vector3 blastCentre() const { return centre_; }

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    struct Blast {
        double time;
        eng::Vector3 centre;
        float radius;
    };
    void PlaceCamera();
    const Blast* NewestBlast() const;
    void StartNow();
    void ShowAt(double time);
    std::vector<Blast> blasts_;
    ScenePoseView view_;
    bool replaying_ = false;
    bool beginPending_ = false;
    float savedTimeScale_ = 1;
    eng::Vector3 rigPosition_, cameraPosition_;
    eng::Quaternion rigRotation_, cameraRotation_;
    double startTime_ = 0, playTime_ = 0, endTime_ = 0;
    eng::Vector3 centre_;
    float radius_ = 0;
    float angle_ = 0;
};

/// Tells the instant replay on the camera rig of a blast at `centre`; nothing without one.
void NoteBlastForReplay(eng::Engine& engine, eng::Vector3 centre, float radius);

}  // namespace game

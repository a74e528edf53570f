/*
 * Replays the recorded stretch around the newest noted blast while the live scene is held. Blasts
 * are stamped with the recorder's clock, and a request to start only sets a flag, which the next
 * LateUpdate turns into StartNow. After that, LateUpdate advances the playback time, shows the
 * matching recorded frame and moves the orbiting camera, until the end time or a second key press
 * leads to EndReplay. StartNow saves the time scale and camera poses that EndReplay puts back.
 */
#include "game/timecontrol/InstantReplay.h"

#include <algorithm>
#include <cmath>

#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "engine_api/Physics.h"
#include "game/timecontrol/RewindController.h"

namespace game {

namespace {
constexpr float kDegrees = 57.2957795f;
// Slack for frame times added up in single precision (see the rewind).
constexpr double kTimeSlack = 1e-4;
}  // namespace

void NoteBlastForReplay(eng::Engine& engine, eng::Vector3 centre, float radius) {
    eng::SceneObject rig = engine.FindWithTag("Camera");
    if (!rig) return;
    if (auto replay = rig.GetComponent<InstantReplay>()) replay->NoteBlast(centre, radius);
}

void InstantReplay::NoteBlast(eng::Vector3 centre, float radius) {
    if (!recorder) return;
    double now = recorder->frameClock();
    // Only the newest blasts matter; the recording keeps a few seconds.
    // Blasts older than a minute are out of any recording; blasts later than now were undone by a
    // rewind.
    std::erase_if(blasts_, [&](const Blast& b) { return now - b.time > 60 || b.time > now + kTimeSlack; });
    // New blasts are appended, so the front entry is the one noted longest ago; dropping it caps
    // the list at 64.
    if (blasts_.size() >= 64) blasts_.erase(blasts_.begin());
    blasts_.push_back({now, centre, radius});
}

bool InstantReplay::canReplay() const {
    if (replaying_ || beginPending_ || !recorder || recorder->rewinding() || blasts_.empty()) return false;
    const RewindBuffer& b = recorder->buffer();
    if (b.frameCount() < 2) return false;
    return NewestBlast() != nullptr;
}

// Needs a recorder. The list is in time order, so the first blast from the back that is not later
// than the newest frame decides: if it is older than the oldest frame, so are those before it. The
// pointer goes into blasts_ and lasts only until NoteBlast changes that list.
const InstantReplay::Blast* InstantReplay::NewestBlast() const {
    const RewindBuffer& b = recorder->buffer();
    if (b.frameCount() == 0) return nullptr;
    double oldest = b.frameTime(0), newest = b.frameTime(b.frameCount() - 1);
    // Blasts after the newest frame were undone by a rewind.
    for (auto it = blasts_.rbegin(); it != blasts_.rend(); ++it)
        if (it->time <= newest + kTimeSlack) return it->time >= oldest ? &*it : nullptr;
    return nullptr;
}

void InstantReplay::Update() {
    if (replayButton) {
        bool can = replaying() || canReplay();
        if (replayButton->interactable != can) replayButton->interactable = can;
    }
    // Comes after the button refresh, so the button stays current even while the key belongs to
    // the other object.
    if (keyOwner && keyOwner.activeInHierarchy()) return;
    if (replayKey.empty() || !engine().input().GetKeyDown(replayKey)) return;
    if (replaying())
        EndReplay();
    else
        BeginReplay();
}

bool InstantReplay::BeginReplay() {
    if (!canReplay()) return false;
    beginPending_ = true;
    return true;
}

void InstantReplay::StartNow() {
    // Cleared first because canReplay refuses while a request is pending. The check is repeated
    // since the recording may have changed after the request.
    beginPending_ = false;
    if (!canReplay()) return;
    RewindBuffer& b = recorder->buffer();
    if (!b.BeginView()) return;
    eng::Engine& e = engine();
    const Blast blast = *NewestBlast();
    centre_ = blast.centre;
    radius_ = blast.radius;
    double oldest = b.frameTime(0), newest = b.frameTime(b.frameCount() - 1);
    // With the default 5 and 1 seconds, a blast at 20 and frames from 10 to 30 play 19 to 24. If
    // the newest frame is at 22, the start moves back to 17 so that a full 5 seconds still fit. A
    // short recording is cut at its oldest frame.
    startTime_ = std::max(oldest, std::min(blast.time - leadInSeconds, newest - replaySeconds));
    endTime_ = std::min(newest, startTime_ + replaySeconds);
    playTime_ = startTime_;

    replaying_ = true;
    recorder->SetHeldByReplay(true);
    // Must be read before the scale is set to 0, or EndReplay would leave the game stopped.
    savedTimeScale_ = e.time().timeScale();
    e.time().SetTimeScale(0);
    e.physics().HoldPoseSync(true);
    eng::SceneObject rig = gameObject();
    rigPosition_ = rig.localPosition();
    rigRotation_ = rig.localRotation();
    if (cameraObject) {
        cameraPosition_ = cameraObject.localPosition();
        cameraRotation_ = cameraObject.localRotation();
    }
    // The orbit starts on the side the player was looking from.
    eng::Vector3 from = rig.position() - centre_;
    // Uses the same x and z convention as the cosine and sine in PlaceCamera, so the first orbit
    // position lies in the player's direction.
    angle_ = std::atan2(from.z, from.x) * kDegrees;
    if (replayBadge) replayBadge.SetActive(true);
    ShowAt(playTime_);
    PlaceCamera();
}

// Searches from the frame already on view, in either direction, so steady playback moves only a
// few frames per call. Stays on frame 0 if `time` is before the recording.
void InstantReplay::ShowAt(double time) {
    RewindBuffer& b = recorder->buffer();
    // The newest frame at or before `time`.
    int target = b.viewFrame();
    while (target > 0 && b.frameTime(target) > time + kTimeSlack) --target;
    while (target + 1 < b.frameCount() && b.frameTime(target + 1) <= time + kTimeSlack) ++target;
    b.SeekTo(target);
    view_.Apply(b, b.TakeChangedSlots());
}

void InstantReplay::PlaceCamera() {
    // With the defaults, a blast radius of 8 gives an orbit of 20, while a radius of 4 gives 10
    // and is raised to 16.
    float radius = std::max(orbitMinRadius, radius_ * orbitRadiusPerBlastRadius);
    float a = angle_ / kDegrees;
    eng::Vector3 pos = centre_ + eng::Vector3{std::cos(a) * radius, orbitHeight, std::sin(a) * radius};
    eng::Vector3 dir = (centre_ - pos).Normalized();
    float yaw = std::atan2(dir.x, dir.z) * kDegrees;
    // Positive when the camera is above the centre. The clamp keeps rounding in the normalised
    // vector from pushing asin outside its domain, which would give NaN.
    float pitch = std::asin(std::clamp(-dir.y, -1.0f, 1.0f)) * kDegrees;
    gameObject().SetPositionAndRotation(pos, eng::Quaternion::Euler(0, yaw, 0));
    if (cameraObject) {
        cameraObject.SetLocalPosition({0, 0, 0});
        cameraObject.SetLocalRotation(eng::Quaternion::Euler(pitch, 0, 0));
    }
}

void InstantReplay::LateUpdate() {
    if (beginPending_) {
        StartNow();
        return;
    }
    if (!replaying_) return;
    if (!recorder) {
        EndReplay();
        return;
    }
    // The time scale is 0 during a replay, so scaled time would not advance. At the default speed
    // of 0.4, 5 recorded seconds take 12.5 real ones.
    float dt = engine().time().unscaledDeltaTime();
    playTime_ += static_cast<double>(dt) * slowMotion;
    angle_ += orbitDegreesPerSecond * dt;
    if (playTime_ >= endTime_ + kTimeSlack) {
        EndReplay();
        return;
    }
    ShowAt(playTime_);
    PlaceCamera();
}

void InstantReplay::EndReplay() {
    beginPending_ = false;
    // A request that has not started yet has changed nothing but its flag, so there is nothing to
    // restore.
    if (!replaying_) return;
    eng::Engine& e = engine();
    view_.RestoreLive();
    if (recorder) {
        recorder->buffer().EndView();
        recorder->SetHeldByReplay(false);
    }
    e.physics().HoldPoseSync(false);
    e.time().SetTimeScale(savedTimeScale_);
    gameObject().SetLocalPosition(rigPosition_);
    gameObject().SetLocalRotation(rigRotation_);
    if (cameraObject) {
        cameraObject.SetLocalPosition(cameraPosition_);
        cameraObject.SetLocalRotation(cameraRotation_);
    }
    if (replayBadge) replayBadge.SetActive(false);
    replaying_ = false;
}

void InstantReplay::OnDestroy() {
    if (!replaying_) return;
    engine().time().SetTimeScale(savedTimeScale_);
    engine().physics().HoldPoseSync(false);
    replaying_ = false;
}

}  // namespace game

#pragma once
// Keeps the last seconds of the scene's bodies in a ring buffer, recorded at the end of every frame,
// and plays them backwards while the player holds the rewind key or button: the simulation stands
// still meanwhile and, on letting go, goes on from the moment shown, every body with the velocity it
// had then. Bodies made after that moment go away again and the object count goes back with them;
// bodies destroyed since come back from whole copies kept as they went (up to a bound). The buffer
// belongs to the scene, so a rewind never reaches past the last scene load.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Physics.h"
#include "engine_api/Widgets.h"
#include "game/timecontrol/ObjectStash.h"
#include "game/timecontrol/ObjectState.h"
#include "game/timecontrol/RewindBuffer.h"
#include "game/timecontrol/ScenePoseView.h"

namespace game {

class StatsButton;

class RewindController : public eng::ComponentT<RewindController> {
  public:
    /// Seconds of the scene kept, and the most memory the buffer may hold (older frames go first).
    float windowSeconds = 10;
    size_t maxBytes = size_t{64} << 20;
    /// The key held to rewind.
    std::string rewindKey = "R";
    /// The button held to rewind (may be none).
    eng::Ref<eng::Button> rewindButton;
    /// Shown while rewinding (may be none); its Text, if any, tells how far back the view is.
    eng::SceneObject rewindBadge;
    /// The statistics button: while its overlay shows, the buffer's figures are drawn under it.
    eng::Ref<StatsButton> statsButton;

    /// Whether a rewind is in progress.
    bool rewinding() const { return rewinding_; }
    /// Asks for a rewind: it starts at the end of this frame's physics, so that the frame's live
    /// step is kept (false when there is nothing to go back to or a replay holds the scene).
    bool BeginRewind();
    /// Lets go: the scene goes on from the frame shown.
    void EndRewind();
    /// Seconds between the frame shown and the newest one (0 when not rewinding).
    double secondsBack() const;

    /// The recording (read it; the instant replay shows frames from it).
    RewindBuffer& buffer() { return buffer_; }
    const RewindBuffer& buffer() const { return buffer_; }
    /// Set while another view (the instant replay) holds the scene: nothing is recorded or rewound.
    void SetHeldByReplay(bool held) { heldByReplay_ = held; }
    bool heldByReplay() const { return heldByReplay_; }
    /// The recording's clock at the end of this frame: real seconds of recorded play, which a rewind
    /// turns back and a replay's pause does not advance.
    double frameClock() const;
    /// Milliseconds the last frame's recording took, and its running average.
    double lastRecordMs() const { return lastRecordMs_; }
    double averageRecordMs() const { return averageRecordMs_; }
    /// Milliseconds the last rewind frame took to put its poses on the scene.
    double lastRewindMs() const { return lastRewindMs_; }
    /// Whole copies of bodies destroyed within the window, kept so that a rewind brings them back;
    /// at most maxKeptCopies at once (more destroyed at once stay gone).
    int maxKeptCopies = 2000;
    size_t keptCopies() const { return kept_.size(); }
    size_t keptBytes() const { return stash_.kept.bytes(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;
    void OnDestroy() override;

  private:
    void Record();
    void StepView();
    bool WantsRewind();
    void ShowBadge(bool on);
    void StartRewindNow();
    void OnObjectDestroyed(eng::SceneObject o);
    void ReleaseFreedCopies();
    /// Makes the gone object of `slot` again from its copy, at the pose the view shows; false without one.
    bool Revive(int slot);
    /// After a rewind: turrets and limited props made again, or gone again as made since, are counted
    /// as their placement and deletion counted them (the turret manager's turrets, the prop slots).
    void SettleCounts(const std::vector<eng::SceneObject>& unborn);
    struct Kept {
        int key = 0;
        ObjectState state;
    };
    // The copies are this recorder's own: a copy of the component starts without any.
    struct OwnStash {
        ObjectStash kept;
        OwnStash() = default;
        OwnStash(const OwnStash&) {}
        OwnStash& operator=(const OwnStash&) { return *this; }
    };
    OwnStash stash_;
    std::unordered_map<int, Kept> kept_;     // by buffer slot
    std::vector<eng::SceneObject> revived_;  // made again during the present rewind
    int destroyListener_ = 0;

    RewindBuffer buffer_{10, size_t{64} << 20};
    ScenePoseView view_;
    std::vector<eng::BodyState> states_;
    bool rewinding_ = false;
    bool beginPending_ = false;
    bool heldByReplay_ = false;
    float savedTimeScale_ = 1;
    double playTime_ = 0;
    double recordClock_ = 0;  // time of the newest recorded frame
    bool clockStarted_ = false;
    double lastRecordMs_ = 0, averageRecordMs_ = 0, lastRewindMs_ = 0;
};

}  // namespace game

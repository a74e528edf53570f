#pragma once
// Tweens: position, scale and colour animations, shakes, timed callbacks and sequences of them.
//
// A running tween is a Tween component on its owner object (the animated object for the one-step
// helpers below). It advances every frame on game time (stretched by the time scale, frozen at 0) or
// on unscaled time, calls its completion handler once at its end and then removes itself. Destroying
// the owner or calling Kill stops it; a step whose target object is gone does nothing. Start values
// are taken when a step begins, so a step appended after another continues from where that one ends.
// Shakes are additive: they move the target by an offset that starts and ends at zero, so whatever
// else moves the object keeps working while it shakes.

#include <functional>
#include <memory>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {

/// Shape of a step's progress over its duration.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, OutBack };
/// Eased progress for linear progress t in [0, 1] (t is clamped).
float Evaluate(Ease ease, float t);

/// Which clock a tween runs on.
enum class TweenClock { Game, Unscaled };
/// What a looping tween does at the end of each pass.
enum class LoopType { Restart, Yoyo };

namespace tween_detail {
/// One animated property of one object. Implementations live in the tween library.
class Track {
  public:
    virtual ~Track() = default;
    /// Takes the start values from the target; called when the step first begins.
    virtual void Begin(Engine& engine) = 0;
    /// Shows eased progress p (0 = start values, 1 = end values).
    virtual void Apply(float p) = 0;
    /// Puts the target to rest when the tween is killed part-way (shakes remove their offset).
    virtual void Stop() {}
    /// A copy of the track for a copied tween.
    virtual std::unique_ptr<Track> Clone() const = 0;
    /// Points the copy at the copies of its targets inside a copied hierarchy.
    virtual void Remap(const CloneMap& map) = 0;
};
}  // namespace tween_detail

/// One step for a tween or sequence: what it animates, for how long, with which ease. Made by the
/// factories below; a step whose target is none does nothing for its duration.
class TweenStep {
  public:
    TweenStep() = default;
    TweenStep(std::shared_ptr<tween_detail::Track> track, float duration, Ease ease)
        : track(std::move(track)), duration(duration < 0 ? 0 : duration), ease(ease) {}
    /// The same step with another ease.
    TweenStep WithEase(Ease e) const {
        TweenStep s = *this;
        s.ease = e;
        return s;
    }
    /// What it animates (null: a pause), seconds (never negative), and the ease.
    std::shared_ptr<tween_detail::Track> track;
    float duration = 0;
    Ease ease = Ease::OutQuad;
};

/// Moves `target` to world position `to` (local position when `local`).
TweenStep MoveTo(SceneObject target, Vector3 to, float duration, bool local = false);
/// Moves `target` by `delta` in world space from where it is when the step begins.
TweenStep MoveBy(SceneObject target, Vector3 delta, float duration);
/// Scales `target` (local scale) to `to`.
TweenStep ScaleTo(SceneObject target, Vector3 to, float duration);
/// Fades the colour of `target` to `to`: the tint of its MeshRenderer, else the colour of its Image, else
/// of its Text; nothing when it has none of them.
TweenStep ColorTo(SceneObject target, Color to, float duration);
/// Any float from `from` to `to`, handed to `setter` every frame.
TweenStep ValueTo(float from, float to, float duration, std::function<void(float)> setter);
/// Shakes the world position of `target` by up to `strength` on each axis, `vibrato` direction changes
/// per second, fading out towards the end (or at full strength throughout when !fadeOut). Ends exactly
/// where the target would be without the shake. Random directions come from the engine's generator.
TweenStep ShakePosition(SceneObject target, float duration, Vector3 strength, float vibrato = 30,
                        bool fadeOut = true);
/// Shakes the local scale of `target` by up to `strength` on each axis; ends at the unshaken scale.
TweenStep ShakeScale(SceneObject target, float duration, Vector3 strength, float vibrato = 30,
                     bool fadeOut = true);

/// A running tween or sequence on its owner object. Build it with the setters right after creating it
/// (they return the tween for chaining); it starts on the next frame.
class Tween : public ComponentT<Tween> {
  public:
    Tween() = default;
    /// A copy (template instantiation) plays from its beginning on the copied objects.
    Tween(const Tween& o);

    /// Adds a step after everything added so far.
    Tween& Append(TweenStep step);
    /// Adds a step that starts together with the last added step (or at 0 when there is none).
    Tween& Join(TweenStep step);
    /// Adds a step at `time` seconds into the tween.
    Tween& Insert(float time, TweenStep step);
    /// Adds a pause after everything added so far.
    Tween& AppendInterval(float seconds);
    /// Adds a call after everything added so far.
    Tween& AppendCallback(std::function<void()> callback);
    /// Sets the ease of the last added step.
    Tween& SetEase(Ease ease);
    /// Waits `seconds` before the first pass.
    Tween& SetDelay(float seconds);
    /// Plays `count` passes (-1 for ever); Yoyo plays every second pass backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs on game time (default) or unscaled time.
    Tween& SetClock(TweenClock clock);
    /// Called once when the last pass ends (also by Kill(true)); never for an endless tween.
    Tween& OnComplete(std::function<void()> callback);

    /// Stops now. With `complete` the steps jump to their end and the completion handler runs;
    /// without it the steps stay where they are (shakes remove their offset) and nothing is called.
    /// The component removes itself at the end of the frame.
    void Kill(bool complete = false);
    /// Seconds of one pass.
    float duration() const;
    /// Seconds played so far, delay excluded, over all passes.
    float elapsed() const { return elapsed_; }
    /// True once finished or killed.
    bool isDone() const { return done_; }
    /// The clock it runs on.
    TweenClock clock() const { return clock_; }

    /// Advances the tween by the frame's time on its clock.
    void Update() override;
    /// A copied tween animates the copies of objects inside the same template.
    void RemapReferences(const CloneMap& map) override;

  private:
    struct Slot {
        float start = 0;
        TweenStep step;
        std::function<void()> callback;
        bool begun = false;
        bool called = false;
    };
    /// Shows the timeline at `t` seconds into the current pass.
    void ShowAt(float t, bool forward);
    void Finish(bool callComplete);
    std::vector<Slot> slots_;
    float lastStart_ = 0;
    float delay_ = 0;
    float waited_ = 0;
    float elapsed_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    TweenClock clock_ = TweenClock::Game;
    std::function<void()> onComplete_;
    bool done_ = false;
};

/// Starts an empty tween on `owner` to be filled with Append/Join/Insert; none when `owner` is none.
Ref<Tween> NewSequence(SceneObject owner);
/// Starts a one-step tween on `owner` (usually the step's target); none when `owner` is none.
Ref<Tween> Play(SceneObject owner, TweenStep step);
/// Kills every tween on `owner` (see Tween::Kill); returns how many were running.
int KillTweens(SceneObject owner, bool complete = false);

}  // namespace eng

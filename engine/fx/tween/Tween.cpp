/*
 * Plays a timeline of slots, each holding a track step or a callback with a start time. The
 * building calls add slots; Update advances the clock, works out the loop pass and the time within
 * it, and ShowAt brings the slots to that time. Finish ends the tween, whether it ran out or was
 * killed, and destroys the component. Callbacks run in the middle of this and may kill the tween,
 * so done_ is checked again after they may have run.
 */
#include "engine_api/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine_api/Engine.h"

namespace eng {

// Each track is cloned, since it holds its own target and start value and must not be shared
// between tweens. Elapsed time and the begun and called flags are not copied.
Tween::Tween(const Tween& o)
    : ComponentT<Tween>(o),
      lastStart_(o.lastStart_),
      delay_(o.delay_),
      loops_(o.loops_),
      loopType_(o.loopType_),
      clock_(o.clock_),
      onComplete_(o.onComplete_) {
    for (const Slot& s : o.slots_) {
        Slot c;
        c.start = s.start;
        c.step = s.step;
        c.callback = s.callback;
        if (s.step.track) c.step.track = s.step.track->Clone();
        slots_.push_back(std::move(c));
    }
}

Tween& Tween::Insert(float time, TweenStep step) {
    Slot s;
    s.start = std::max(0.0f, time);
    s.step = std::move(step);
    lastStart_ = s.start;
    slots_.push_back(std::move(s));
    return *this;
}

// Starts at the latest end of all slots, not at the end of the last one added: after steps
// covering 0 to 2 and 0 to 1, the new one starts at 2.
Tween& Tween::Append(TweenStep step) {
    return Insert(duration(), std::move(step));
}

Tween& Tween::Join(TweenStep step) {
    return Insert(lastStart_, std::move(step));
}

// Without a track ShowAt passes over the slot, but its length still counts in duration().
Tween& Tween::AppendInterval(float seconds) {
    return Append(TweenStep(nullptr, seconds, Ease::Linear));
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    Slot s;
    s.start = duration();
    s.callback = std::move(callback);
    lastStart_ = s.start;
    slots_.push_back(std::move(s));
    return *this;
}

// Affects only the slot added last, so it has to follow the step it is meant for.
Tween& Tween::SetEase(Ease ease) {
    if (!slots_.empty()) slots_.back().step.ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    // Any negative count means endless and is stored as -1; 0 plays once.
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetClock(TweenClock clock) {
    clock_ = clock;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

float Tween::duration() const {
    float d = 0;
    for (const Slot& s : slots_) d = std::max(d, s.start + s.step.duration);
    return d;
}

void Tween::ShowAt(float t, bool forward) {
    // By index: a callback may append to this tween.
    for (size_t i = 0; i < slots_.size() && !done_; ++i) {
        Slot& s = slots_[i];
        if (s.callback) {
            // Runs once per pass, and only when the pass plays forward; Update clears the flag
            // between passes.
            if (forward && !s.called && t >= s.start) {
                s.called = true;
                // Called through a copy: appending to slots_ from inside may move the slot while
                // its function is running.
                auto call = s.callback;
                call();
            }
            continue;
        }
        if (!s.step.track) continue;
        // Begin runs once, when the step is first reached. Later loops keep that start value, and
        // a time before the start then shows progress 0.
        if (!s.begun) {
            if (t < s.start) continue;
            s.begun = true;
            s.step.track->Begin(engine());
        }
        float local = s.step.duration > 0 ? Mathf::Clamp01((t - s.start) / s.step.duration) : 1;
        s.step.track->Apply(Evaluate(s.step.ease, local));
    }
}

void Tween::Update() {
    if (done_) return;
    const Time& time = engine().time();
    float dt = clock_ == TweenClock::Unscaled ? time.unscaledDeltaTime() : time.deltaTime();
    if (waited_ < delay_) {
        waited_ += dt;
        if (waited_ < delay_) return;
        // Only the time beyond the delay reaches the timeline: 0.9 waited plus a 0.3 frame against
        // a delay of 1 leaves 0.2.
        dt = waited_ - delay_;
    }
    float d = duration();
    float before = elapsed_;
    elapsed_ += dt;
    // A timeline of no length is shown once and ends whatever the loop count; it must not reach
    // the divisions by d.
    if (d <= 0) {
        ShowAt(0, true);
        if (!done_) Finish(true);
        return;
    }
    int passBefore = static_cast<int>(std::floor(before / d));
    bool finished = loops_ > 0 && elapsed_ >= d * static_cast<float>(loops_);
    // With d = 2, going from 1.5 to 4.5 moves from pass 0 to pass 2: passes 0 and 1 are closed
    // below, then pass 2 is shown at 0.5.
    int pass = finished ? loops_ - 1 : static_cast<int>(std::floor(elapsed_ / d));
    auto backwards = [&](int p) { return loopType_ == LoopType::Yoyo && p % 2 == 1; };
    // Close the passes this frame left behind so their steps end and their calls run.
    for (int p = passBefore; p < pass && !done_; ++p) {
        ShowAt(backwards(p) ? 0 : d, !backwards(p));
        for (Slot& s : slots_) s.called = false;
    }
    if (done_) return;
    float inPass = finished ? d : elapsed_ - static_cast<float>(pass) * d;
    // A backward pass mirrors the time: 0.5 into a pass of length 2 shows 1.5.
    ShowAt(backwards(pass) ? d - inPass : inPass, !backwards(pass));
    if (finished && !done_) Finish(true);
}

void Tween::Kill(bool complete) {
    if (done_) return;
    if (complete) {
        // Completing shows the end of the last pass: two yoyo loops finish back at 0. An endless
        // tween has no last pass, so the end of the first is used.
        int last = loops_ > 0 ? loops_ - 1 : 0;
        bool back = loopType_ == LoopType::Yoyo && last % 2 == 1;
        ShowAt(back ? 0 : duration(), !back);
        if (!done_) Finish(true);
        return;
    }
    // Lets a track undo what it added, as a shake does with its offset.
    for (Slot& s : slots_)
        if (s.begun && s.step.track) s.step.track->Stop();
    Finish(false);
}

void Tween::Finish(bool callComplete) {
    // Set before the callback, so a Kill from inside it returns at once.
    done_ = true;
    if (callComplete && onComplete_) {
        auto call = onComplete_;
        call();
    }
    if (IsValid()) engine().Destroy(this);
}

void Tween::RemapReferences(const CloneMap& map) {
    for (Slot& s : slots_)
        if (s.step.track) s.step.track->Remap(map);
}

Ref<Tween> NewSequence(SceneObject owner) {
    return owner.AddComponent<Tween>();
}

Ref<Tween> Play(SceneObject owner, TweenStep step) {
    Ref<Tween> t = owner.AddComponent<Tween>();
    if (t) t->Append(std::move(step));
    return t;
}

int KillTweens(SceneObject owner, bool complete) {
    int n = 0;
    for (Ref<Tween>& t : owner.GetComponents<Tween>()) {
        // Checked for each tween, as completing one may run a callback that ends another.
        if (!t || t->isDone()) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}

}  // namespace eng

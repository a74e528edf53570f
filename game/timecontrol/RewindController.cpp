#include "game/timecontrol/RewindController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine_api/Engine.h"
#include "engine_api/Gui.h"
#include "engine_api/Input.h"
#include "engine_api/WeaponController.h"
#include "game/camera_ui/StatsButton.h"
#include "game/core/LimitController.h"
#include "game/core/TurretManager.h"
#include "game/core/createCube.h"

namespace game {

namespace {

// Frame times are added up in single precision by the clock; a tenth of a millisecond of slack keeps
// a rewind of n frames at exactly n recorded frames.
constexpr double kTimeSlack = 1e-4;

double MsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

std::string Format(const char* fmt, double a, double b, double c) {
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

}  // namespace

void RewindController::Awake() {
    // The designer values are set after the component is added; the buffer is made at the first record.
}

void RewindController::Start() {
    eng::Ref<RewindController> self(this);
    destroyListener_ = engine().AddDestroyListener([self](eng::SceneObject o) {
        if (self) self->OnObjectDestroyed(o);
    });
}

void RewindController::OnObjectDestroyed(eng::SceneObject o) {
    if (rewinding_ || heldByReplay_ || o.parent()) return;
    int slot = buffer_.LiveSlotOf(o);
    if (slot < 0 || kept_.count(slot) || static_cast<int>(kept_.size()) >= maxKeptCopies) return;
    int key = stash_.kept.Keep(o);
    if (key > 0) kept_[slot] = {key, ObjectState::Capture(o)};
}

void RewindController::ReleaseFreedCopies() {
    for (int slot : buffer_.TakeReleasedSlots()) {
        auto it = kept_.find(slot);
        if (it == kept_.end()) continue;
        stash_.kept.Release(it->second.key);
        kept_.erase(it);
    }
}

bool RewindController::Revive(int slot) {
    auto it = kept_.find(slot);
    if (it == kept_.end()) return false;
    const RewindBuffer::Shown& sh = buffer_.shown(slot);
    ObjectState state = it->second.state;
    state.position = sh.state.position();
    state.rotation = sh.state.rotation();
    if (!state.bodies.empty()) {
        game::BodyState& own = state.bodies.front();
        own.position = state.position;
        own.rotation = state.rotation;
        own.velocity = sh.state.velocity();
        own.angularVelocity = sh.state.angularVelocity();
        own.sleeping = sh.state.sleeping();
    }
    eng::SceneObject o = stash_.kept.Bring(it->second.key, state);
    stash_.kept.Release(it->second.key);
    kept_.erase(it);
    if (!o) return false;
    buffer_.Rebind(slot, o);
    revived_.push_back(o);
    return true;
}

void RewindController::SettleCounts(const std::vector<eng::SceneObject>& unborn) {
    std::vector<eng::SceneObject> revived = std::move(revived_);
    revived_.clear();
    auto controller = engine().Find("CreateCube").GetComponent<createCube>();
    if (!controller) return;
    auto wasRevived = [&](eng::SceneObject o) {
        return std::find(revived.begin(), revived.end(), o) != revived.end();
    };
    // A limited prop made again holds its slot again; if it goes again as made since, its removal
    // frees the slot once more.
    for (eng::SceneObject o : revived) LimitController::TakeSlotAgain(*controller, o);
    TurretManager* turrets = controller->turretManager.get();
    if (!turrets) return;
    for (eng::SceneObject o : unborn)
        if (o && !wasRevived(o) && o.GetComponent<eng::WeaponController>()) turrets->DeleteTurret();
    for (eng::SceneObject o : revived)
        if (o && !o.isDestroying() && o.GetComponent<eng::WeaponController>()) turrets->AddTurret(o);
}

void RewindController::Update() {
    if (heldByReplay_) return;
    bool want = WantsRewind();
    if (!rewinding_ && want)
        BeginRewind();
    else if (!want)
        beginPending_ = false;
    if (rewinding_ && !want) EndRewind();
}

void RewindController::LateUpdate() {
    if (heldByReplay_) {
        beginPending_ = false;
        return;
    }
    if (rewinding_) {
        StepView();
        return;
    }
    Record();
    if (beginPending_) StartRewindNow();
}

bool RewindController::WantsRewind() {
    if (rewindButton && rewindButton->isPressed && rewindButton->interactable) return true;
    eng::Input& in = engine().input();
    if (rewindKey.empty() || !in.GetKey(rewindKey)) return false;
    // A letter typed into a text field is not a rewind.
    for (const auto& field : engine().FindObjectsOfType<eng::InputField>())
        if (field && field->isFocused) return false;
    return true;
}

void RewindController::Record() {
    auto t0 = std::chrono::steady_clock::now();
    if (buffer_.frameCount() == 0 &&
        (buffer_.windowSeconds() != windowSeconds || buffer_.maxBytes() != maxBytes))
        buffer_ = RewindBuffer(windowSeconds, maxBytes);
    eng::Engine& e = engine();
    e.physics().ReadBodyStates(states_);
    recordClock_ = frameClock();
    clockStarted_ = true;
    buffer_.Record(states_, recordClock_, createCube::materialCounter, e.lastCreationSerial());
    ReleaseFreedCopies();
    lastRecordMs_ = MsSince(t0);
    averageRecordMs_ = averageRecordMs_ == 0 ? lastRecordMs_ : averageRecordMs_ * 0.95 + lastRecordMs_ * 0.05;
}

bool RewindController::BeginRewind() {
    if (rewinding_ || heldByReplay_ || buffer_.frameCount() < 1) return false;
    beginPending_ = true;
    return true;
}

void RewindController::StartRewindNow() {
    beginPending_ = false;
    if (!buffer_.BeginView()) return;
    eng::Engine& e = engine();
    rewinding_ = true;
    savedTimeScale_ = e.time().timeScale();
    e.time().SetTimeScale(0);
    e.physics().HoldPoseSync(true);
    playTime_ = buffer_.frameTime(buffer_.viewFrame());
    ShowBadge(true);
}

void RewindController::StepView() {
    auto t0 = std::chrono::steady_clock::now();
    playTime_ -= engine().time().unscaledDeltaTime();
    while (buffer_.viewFrame() > 0 && buffer_.frameTime(buffer_.viewFrame()) > playTime_ + kTimeSlack)
        buffer_.StepBack();
    // Held at the oldest frame, the clock waits there too, so that letting go resumes from it.
    if (buffer_.viewFrame() == 0) playTime_ = buffer_.frameTime(0);
    std::vector<int> changed = buffer_.TakeChangedSlots();
    // Bodies destroyed since come back as the view reaches a moment they were there.
    for (int slot : changed)
        if (buffer_.shown(slot).presence == RewindBuffer::Presence::Present && !buffer_.object(slot))
            Revive(slot);
    view_.Apply(buffer_, changed);
    ShowBadge(true);
    lastRewindMs_ = MsSince(t0);
}

double RewindController::frameClock() const {
    return clockStarted_ ? recordClock_ + engine().time().unscaledDeltaTime() : 0.0;
}

double RewindController::secondsBack() const {
    if (!rewinding_ || buffer_.frameCount() == 0) return 0;
    return buffer_.frameTime(buffer_.frameCount() - 1) - buffer_.frameTime(buffer_.viewFrame());
}

void RewindController::EndRewind() {
    if (!rewinding_) return;
    eng::Engine& e = engine();
    struct Resume {
        eng::Ref<eng::Rigidbody> body;
        PackedBodyState state;
    };
    std::vector<Resume> resume;
    std::vector<eng::SceneObject> unborn;
    for (int slot : view_.touchedSlots()) {
        eng::SceneObject o = buffer_.object(slot);
        if (!o || o.isDestroying()) continue;
        const RewindBuffer::Shown& sh = buffer_.shown(slot);
        if (sh.presence == RewindBuffer::Presence::Unborn) {
            // Made after the moment the scene goes on from.
            e.Destroy(o);
            unborn.push_back(o);
        } else if (sh.presence == RewindBuffer::Presence::Present &&
                   sh.state.kind() != eng::BodyKind::Kinematic) {
            auto rb = o.GetComponent<eng::Rigidbody>();
            if (rb && !rb->isKinematic()) resume.push_back({rb, sh.state});
        }
    }
    // The object count goes back with what was made since (those objects are gone again), but keeps
    // every drop since: objects removed since then stay removed.
    // When every object removed since came back, it is the count of that moment.
    int view = buffer_.viewFrame();
    int tally = buffer_.frameTally(view);
    bool lost = false;
    for (int s = 0; s < buffer_.bodySlots() && !lost; ++s)
        lost = buffer_.shown(s).presence == RewindBuffer::Presence::Present && !buffer_.object(s);
    for (int k = view + 1; lost && k < buffer_.frameCount(); ++k)
        tally += std::min(0, buffer_.frameTally(k) - buffer_.frameTally(k - 1));
    // The recording goes on from the moment shown.
    recordClock_ = buffer_.frameTime(buffer_.viewFrame());
    view_.Keep();
    buffer_.ResumeFromView();
    ReleaseFreedCopies();
    e.physics().HoldPoseSync(false);
    for (const Resume& r : resume) {
        if (!r.body) continue;
        r.body->MovePosition(r.state.position());
        r.body->MoveRotation(r.state.rotation());
        if (r.state.sleeping()) {
            r.body->Sleep();
        } else {
            r.body->SetVelocity(r.state.velocity());
            r.body->SetAngularVelocity(r.state.angularVelocity());
        }
    }
    createCube::materialCounter = tally;
    SettleCounts(unborn);
    e.time().SetTimeScale(savedTimeScale_);
    rewinding_ = false;
    ShowBadge(false);
}

void RewindController::ShowBadge(bool on) {
    if (!rewindBadge) return;
    if (rewindBadge.activeSelf() != on) rewindBadge.SetActive(on);
    if (!on) return;
    if (auto text = rewindBadge.GetComponentInChildren<eng::Text>()) {
        bool oldest = buffer_.viewFrame() == 0;
        text->text = Format(oldest ? "<b><< REWIND</b>  -%.1f s (oldest)" : "<b><< REWIND</b>  -%.1f s",
                            secondsBack(), 0, 0);
    }
}

void RewindController::OnGUI() {
    if (!statsButton || !statsButton->is_display) return;
    eng::Gui& gui = engine().gui();
    std::string text = Format("Rewind buffer %.1f MB, %.1f s kept\nRecording %.3f ms per frame",
                              static_cast<double>(buffer_.bytes() + stash_.kept.bytes()) / 1048576.0,
                              buffer_.spanSeconds(), averageRecordMs_);
    eng::GuiStyle box;
    // Dark enough that the lines read over the buttons beneath the box.
    box.background = {0, 0, 0, 0.78f};
    gui.Box({5, 440, 510, 62}, "", box);
    eng::GuiStyle label;
    label.fontSize = 22;
    label.textColor = eng::Color::Green();
    label.background = eng::Color::Clear();
    gui.Label({10, 444, 500, 56}, text, label);
}

void RewindController::OnDestroy() {
    if (destroyListener_) engine().RemoveDestroyListener(destroyListener_);
    destroyListener_ = 0;
    stash_.kept.Clear();
    kept_.clear();
    if (!rewinding_) return;
    // The scene goes away mid-rewind (a reload): leave the clock and the physics as they were.
    engine().time().SetTimeScale(savedTimeScale_);
    engine().physics().HoldPoseSync(false);
    rewinding_ = false;
}

}  // namespace game

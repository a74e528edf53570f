/*
 * Fires salvos from the selected launcher and draws short muzzle flashes. A launch spawns its
 * rounds, queues a flash for each if the launcher has one, plays the sound and starts a cooldown
 * that Update counts down. LateUpdate ages the queued flashes and draws those still alive.
 */
#include "engine_api/LauncherController.h"

#include "engine_api/Audio.h"
#include "engine_api/Engine.h"
#include "engine_api/ExplosiveRound.h"

namespace eng {

void LauncherController::NextWeapon() {
    if (launchers.empty()) return;
    current_ = (current_ + 1) % static_cast<int>(launchers.size());
    // A new launcher may fire at once; the next one waits its own interval.
    cooldown_ = 0;
}

bool LauncherController::Launch() {
    if (current_ < 0 || current_ >= static_cast<int>(launchers.size())) return false;
    const LauncherSpec& launcher = launchers[static_cast<size_t>(current_)];
    if (!launcher.round || cooldown_ > 0) return false;
    Engine& e = engine();
    SceneObject self = gameObject();
    SceneObject owner = self.root();
    const int salvo = launcher.salvo < 1 ? 1 : launcher.salvo;
    for (int i = 0; i < salvo; ++i) {
        SceneObject muzzle = self;
        if (!launcher.muzzles.empty()) {
            // The counter runs on across salvos: with two muzzles, a salvo of three uses 0, 1, 0
            // and the next starts at 1. An empty muzzle slot falls back to this object.
            muzzle = launcher.muzzles[nextMuzzle_++ % launcher.muzzles.size()];
            if (!muzzle) muzzle = self;
        }
        // Spreads the salvo evenly about the centre: three rounds with salvoSpread 10 leave at -5,
        // 0 and 5. A single round skips the formula, which would divide by zero.
        float fan =
            salvo > 1 ? launcher.salvoSpread * (static_cast<float>(i) / static_cast<float>(salvo - 1) - 0.5f)
                      : 0.0f;
        Vector2 jitter = e.random().insideUnitCircle() * launcher.spread;
        Quaternion rot = muzzle.rotation() * Quaternion::Euler(jitter.y, fan + jitter.x, 0);
        SceneObject round = e.Instantiate(launcher.round, muzzle.position(), rot);
        // The round ignores everything under this root, so it cannot burst on its own launcher as
        // it leaves the muzzle.
        if (auto r = round.GetComponent<ExplosiveRound>()) r->owner = owner;
        if (launcher.flashSize > 0)
            flashes_.push_back({muzzle, launcher.flashSize, launcher.flashColor, 0.06f});
        ++rounds_;
    }
    if (launcher.sound)
        if (auto audio = self.GetComponent<AudioSource>())
            audio->PlayOneShot(launcher.sound, launcher.volume * e.random().Range(0.85f, 1.0f));
    cooldown_ = launcher.fireInterval;
    // Counts launches, while rounds_ grows by the full salvo.
    ++launches_;
    return true;
}

void LauncherController::Update() {
    if (cooldown_ > 0) cooldown_ -= engine().time().deltaTime();
}

void LauncherController::LateUpdate() {
    if (flashes_.empty()) return;
    std::vector<Billboard> sprites;
    const float dt = engine().time().deltaTime();
    for (size_t i = 0; i < flashes_.size();) {
        Flash& f = flashes_[i];
        // At 60 frames per second a flash of 0.06 s is drawn three times, and the fourth step
        // takes it below zero.
        f.left -= dt;
        if (f.left < 0 || !f.muzzle) {
            flashes_.erase(flashes_.begin() + static_cast<long>(i));
            // The next flash has moved into slot i, so i must not advance.
            continue;
        }
        sprites.push_back({f.muzzle.position() + f.muzzle.forward() * (0.3f * f.size), f.size, f.color, true,
                           engine().random().Range(0.0f, 360.0f)});
        ++i;
    }
    if (!sprites.empty()) engine().graphics().DrawBillboards(sprites);
}

void LauncherController::RemapReferences(const CloneMap& map) {
    // Just the muzzles are remapped; the round, sound and other settings stay as they are.
    for (LauncherSpec& l : launchers)
        for (SceneObject& m : l.muzzles) m = map.Map(m);
}

}  // namespace eng

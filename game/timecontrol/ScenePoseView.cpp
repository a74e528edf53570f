/*
 * Puts recorded poses on scene objects and hides those not yet made, keeping for each slot what is
 * needed to take that back. Apply can run many times in a row; it goes through Touch, which saves
 * an object before its first change. RestoreLive or Keep then ends the view, and both empty
 * saved_, so the next Apply starts from the scene as it then stands.
 */
#include "game/timecontrol/ScenePoseView.h"

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"

namespace game {

ScenePoseView::Saved& ScenePoseView::Touch(int slot, eng::SceneObject o) {
    auto [it, fresh] = saved_.try_emplace(slot);
    Saved& s = it->second;
    // A slot can come to hold another object while its entry lives on; the old object's saved pose
    // would be wrong for the new one. Later calls for the same object leave the first saved pose
    // alone.
    if (fresh || !(s.object == o)) {
        s = Saved{};
        s.object = o;
        s.localPosition = o.localPosition();
        s.localRotation = o.localRotation();
    }
    return s;
}

void ScenePoseView::SetHidden(Saved& s, bool hide) {
    // Hiding twice would record the renderers as already off, and showing would then leave them
    // off.
    if (s.hidden == hide) return;
    if (hide) {
        s.renderers.clear();
        for (const auto& r : s.object.GetComponentsInChildren<eng::MeshRenderer>(true)) {
            s.renderers.push_back({r, r->enabled()});
            r->SetEnabled(false);
        }
    } else {
        for (auto& [r, was] : s.renderers)
            if (r) r->SetEnabled(was);
        s.renderers.clear();
    }
    s.hidden = hide;
}

void ScenePoseView::Apply(const RewindBuffer& buffer, const std::vector<int>& slots) {
    for (int slot : slots) {
        eng::SceneObject o = buffer.object(slot);
        if (!o || o.isDestroying()) continue;
        const RewindBuffer::Shown& sh = buffer.shown(slot);
        switch (sh.presence) {
            case RewindBuffer::Presence::Present: {
                // Kinematic bodies follow their drivers, which go on from the live moment.
                if (sh.state.kind() == eng::BodyKind::Kinematic) break;
                Saved& s = Touch(slot, o);
                SetHidden(s, false);
                s.moved = true;
                o.SetPositionAndRotation(sh.state.position(), sh.state.rotation());
                break;
            }
            case RewindBuffer::Presence::Unborn:
                // Only renderers change here: `moved` is not set, so RestoreLive leaves the pose
                // alone unless an earlier Apply posed the object.
                SetHidden(Touch(slot, o), true);
                break;
            case RewindBuffer::Presence::Gone:
                break;
        }
    }
}

void ScenePoseView::RestoreLive() {
    for (auto& [slot, s] : saved_) {
        if (!s.object) continue;
        SetHidden(s, false);
        if (!s.moved) continue;
        // The body never moved: its object goes back to the pose it last had from it, bit for bit.
        if (s.object.engine()->physics().RestoreSyncedPose(s.object)) continue;
        s.object.SetLocalPosition(s.localPosition);
        s.object.SetLocalRotation(s.localRotation);
    }
    saved_.clear();
}

void ScenePoseView::Keep() {
    for (auto& [slot, s] : saved_)
        if (s.object) SetHidden(s, false);
    saved_.clear();
}

std::vector<int> ScenePoseView::touchedSlots() const {
    std::vector<int> out;
    out.reserve(saved_.size());
    for (const auto& [slot, s] : saved_) out.push_back(slot);
    return out;
}

bool ScenePoseView::hidden(int slot) const {
    auto it = saved_.find(slot);
    return it != saved_.end() && it->second.hidden;
}

}  // namespace game

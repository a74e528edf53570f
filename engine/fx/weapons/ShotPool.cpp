/*
 * Keeps used shots and effects for reuse instead of destroying them. Spawn hands out an idle
 * object of the same template or instantiates one and marks it with its pool and template; Despawn
 * follows that mark and TakeBack files the object under its template. Templates with an
 * ImpactBurst go another way: one shared copy serves every spawn. The mark's idle flag must agree
 * with the idle lists.
 */
#include "engine_api/ShotPool.h"

#include <algorithm>

#include "engine_api/Engine.h"
#include "engine_api/ParticleSystem.h"
#include "engine_api/WeaponVisuals.h"

namespace eng {

Ref<ShotPool> ShotPool::Of(Engine& e) {
    if (auto found = e.FindObjectOfType<ShotPool>()) return found;
    return e.CreateObject("ShotPool").AddComponent<ShotPool>();
}

SceneObject ShotPool::Spawn(SceneObject tmpl, Vector3 position, Quaternion rotation, SceneObject parent) {
    if (!tmpl) return {};
    auto shared =
        std::find_if(shared_.begin(), shared_.end(), [&](const auto& p) { return p.first == tmpl; });
    // The shared copy gets no mark here, and `parent` is ignored for it. It is instantiated again
    // if it has been destroyed.
    if (shared != shared_.end() || tmpl.GetComponent<ImpactBurst>()) {
        if (shared == shared_.end()) shared = shared_.insert(shared_.end(), {tmpl, {}});
        SceneObject& copy = shared->second;
        if (!copy || copy.isDestroying()) copy = engine().Instantiate(tmpl, position, rotation);
        if (auto burst = copy.GetComponent<ImpactBurst>()) burst->Play(position, rotation);
        return copy;
    }
    for (auto& [source, idle] : idle_) {
        if (!(source == tmpl)) continue;
        while (!idle.empty()) {
            SceneObject o = idle.back();
            idle.pop_back();
            // Objects may have been destroyed while idle; they are dropped until a live one turns
            // up.
            if (!o || o.isDestroying()) continue;
            if (auto mark = o.GetComponent<PooledObject>()) mark->idle = false;
            if (parent) o.SetParent(parent, false);
            // Placed before it is activated, because OnEnable may read the position, as Homing
            // does.
            o.SetPositionAndRotation(position, rotation);
            o.SetActive(true);
            return o;
        }
        // The template is known but has no idle object left, so a new one is made below.
        break;
    }
    SceneObject o = engine().Instantiate(tmpl, position, rotation, parent);
    if (!o) return {};
    if (parent) o.SetPositionAndRotation(position, rotation);
    auto mark = o.AddComponent<PooledObject>();
    mark->pool = Ref<ShotPool>(this);
    mark->source = tmpl;
    ++created_;
    return o;
}

void ShotPool::TakeBack(SceneObject obj, SceneObject source) {
    auto it = std::find_if(idle_.begin(), idle_.end(), [&](const auto& p) { return p.first == source; });
    if (it == idle_.end()) it = idle_.insert(idle_.end(), {source, {}});
    it->second.push_back(obj);
}

// An object without a complete mark belongs to no pool and is destroyed.
void ShotPool::Despawn(Engine& e, SceneObject obj) {
    if (!obj || obj.isDestroying()) return;
    auto mark = obj.GetComponent<PooledObject>();
    if (!mark || !mark->pool || !mark->source) {
        e.Destroy(obj);
        return;
    }
    // A second return must stop here, or the object would be listed twice and handed to two
    // callers.
    if (mark->idle) return;
    mark->idle = true;
    mark->firedBy = {};
    obj.SetActive(false);
    obj.SetParent({});
    mark->pool->TakeBack(obj, mark->source);
}

int ShotPool::idleCount() const {
    int n = 0;
    for (const auto& entry : idle_) n += static_cast<int>(entry.second.size());
    return n;
}

// Runs at every reuse, so age and particles left from the previous use are cleared.
void PooledEffect::OnEnable() {
    age_ = 0;
    for (const Ref<ParticleSystem>& ps : gameObject().GetComponentsInChildren<ParticleSystem>())
        if (ParticleSystem* p = ps.get()) {
            p->Clear();
            p->Play();
        }
}

void PooledEffect::Update() {
    age_ += engine().time().deltaTime();
    if (age_ >= lifeTime) ShotPool::Despawn(engine(), gameObject());
}

// An object with no particle system counts as spent and goes at once.
void DespawnWhenSpent::Update() {
    auto ps = gameObject().GetComponent<ParticleSystem>();
    if (!ps || !ps->IsAlive()) ShotPool::Despawn(engine(), gameObject());
}

}  // namespace eng

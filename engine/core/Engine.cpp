/*
 * Owns the object store, the systems and the clock, and runs the frame that ties them together.
 * Objects and components live in slots addressed by index and generation, so a stale handle is
 * detected when it is looked up. Creation and cloning fill those slots; destruction is normally
 * queued and carried out once per frame by ProcessDestroys. RunFrame fixes the order of scene
 * changes, updates, physics, coroutines, destruction, interface and rendering. User callbacks may
 * create or destroy objects at nearly any point, so the loops here index into their lists and
 * check entries again.
 */
#include "engine_api/Engine.h"

#include <chrono>
#include <filesystem>

#include "engine/core/EngineAccess.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/NullSystems.h"
#include "engine/core/ObjectStore.h"

namespace eng {

namespace {
// A steady clock does not jump when the system time is changed, so differences between frames
// cannot be negative.
double MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      scenes_(*this),
      store_(std::make_unique<ObjectStore>()),
      nulls_(std::make_unique<NullSystems>()) {
    // Failure to create the directory is only logged, and the engine is still constructed.
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) log_.Warning("cannot create data directory " + options_.dataDir + ": " + ec.message());
    settings_ = std::make_unique<Settings>(
        (std::filesystem::path(options_.dataDir) / "settings.txt").string(), &log_);
}

Engine::~Engine() {
    // Destroy every object (with its callbacks) while the systems still exist, then the systems.
    for (uint32_t i = 0; i < store_->objects.SlotCount(); ++i) {
        // The slot count is read on every pass, so objects that teardown callbacks create in later
        // slots are reached as well.
        auto& r = store_->objects[i];
        if (store_->objects.IsLive(i) && r.parent == kNoIndex) internal::DestroyNow(*this, i);
    }
    systems_.clear();
}

Physics& Engine::physics() {
    return physics_ ? *physics_ : nulls_->physics;
}
Input& Engine::input() {
    return input_ ? *input_ : nulls_->input;
}
Audio& Engine::audio() {
    return audio_ ? *audio_ : nulls_->audio;
}
Graphics& Engine::graphics() {
    return graphics_ ? *graphics_ : nulls_->graphics;
}
Gui& Engine::gui() {
    return gui_ ? *gui_ : nulls_->gui;
}
Ui& Engine::ui() {
    return ui_ ? *ui_ : nulls_->ui;
}

// ---------------- objects ----------------

SceneObject Engine::CreateObject(std::string name, SceneObject parent) {
    uint32_t i = store_->AllocObject();
    store_->objects[i].name = std::move(name);
    store_->objects[i].staged = store_->staging;
    // Counts scene objects only; templates and stash copies are left out of objectCount.
    ++store_->liveSceneObjects;
    SceneObject o = internal::Handle(*this, i);
    if (parent) o.SetParent(parent, false);
    return o;
}

uint64_t Engine::lastCreationSerial() const {
    return store_->lastSerial;
}

SceneObject Engine::CreateTemplate(const std::string& name) {
    // A second template under a taken name would silently shadow the first (and whatever is created or
    // restored by that name would change kind): refuse it loudly instead.
    if (store_->templates.count(name) != 0) {
        log_.Error("template store: a template named \"" + name + "\" is already registered; refused");
        return {};
    }
    uint32_t i = store_->AllocObject();
    store_->objects[i].name = name;
    store_->objects[i].isTemplate = true;
    store_->templates[name] = i;
    return internal::Handle(*this, i);
}

// Under a template parent, the child becomes a template record linked directly to it. It is not
// entered in the name table, so FindTemplate cannot find it by name. Under any other parent, or
// none, an ordinary object is created.
SceneObject Engine::CreateTemplateChild(std::string name, SceneObject parent) {
    if (!parent || !parent.isTemplate()) return CreateObject(std::move(name), parent);
    uint32_t i = store_->AllocObject();
    store_->objects[i].name = std::move(name);
    store_->objects[i].isTemplate = true;
    SceneObject o = internal::Handle(*this, i);
    store_->objects[i].parent = parent.index();
    store_->objects[parent.index()].children.push_back(i);
    return o;
}

SceneObject Engine::FindTemplate(std::string_view name) const {
    auto it = store_->templates.find(std::string(name));
    if (it == store_->templates.end()) return {};
    // The table stores only the slot, so the generation is added at lookup. The cast is needed
    // because handles refer to a non-const engine.
    return SceneObject(const_cast<Engine*>(this), it->second, store_->ObjectGeneration(it->second));
}

std::vector<std::string> Engine::TemplateNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : store_->templates) out.push_back(k);
    return out;
}

// An object outside the copied hierarchy maps to itself, so a clone keeps its references to the
// rest of the scene.
SceneObject CloneMap::Map(SceneObject original) const {
    for (auto& [a, b] : pairs)
        if (a == original) return b;
    return original;
}

// Finds the counterpart by its position in the component list, which works because InstantiateImpl
// adds the copies in source order. Unlike Map, it returns null for a component outside the copied
// hierarchy.
Component* CloneMap::MapComponent(Component* original) const {
    if (!original) return nullptr;
    SceneObject from = original->gameObject();
    SceneObject to = Map(from);
    if (to == from) return nullptr;
    auto src = from.RawComponents();
    auto dst = to.RawComponents();
    for (size_t i = 0; i < src.size() && i < dst.size(); ++i)
        if (src[i] == original) return dst[i];
    return nullptr;
}

namespace {
// Copies a hierarchy; the root is placed at `pose` (world) before anything is activated, so that
// bodies and other registrations start at the final pose.
// With `asStash` the copy is made of template records, keeps the original's name and is not activated.
SceneObject InstantiateImpl(Engine& e, SceneObject original, SceneObject parent, const Vector3* pos,
                            const Quaternion* rot, bool asStash = false) {
    if (!original || original.engine() != &e) return {};
    Engine* self = &e;
    ObjectStore& s = EngineAccess::Store(e);
    // Copy the hierarchy breadth-first without calling anything yet.
    std::vector<SceneObject> from{original};
    // The list grows while it is walked, so each parent comes before its children; the parent
    // lookup below depends on that.
    for (size_t i = 0; i < from.size(); ++i)
        for (int c = 0; c < from[i].childCount(); ++c) from.push_back(from[i].GetChild(c));
    CloneMap map;
    std::vector<std::pair<uint32_t, uint32_t>> newComps;
    for (SceneObject src : from) {
        uint32_t ni = s.AllocObject();
        if (!asStash) ++s.liveSceneObjects;
        const ObjectRecord& sr = s.objects[src.index()];
        ObjectRecord& nr = s.objects[ni];
        nr.name = sr.name, nr.tag = sr.tag, nr.layer = sr.layer, nr.activeSelf = sr.activeSelf;
        nr.isTemplate = asStash;
        nr.localPosition = sr.localPosition, nr.localRotation = sr.localRotation,
        nr.localScale = sr.localScale;
        // The copy stays inactive, whatever its source was, until RefreshActivation runs at the
        // end.
        nr.activeInHierarchy = false;
        nr.staged = s.staging;
        SceneObject dst = internal::Handle(e, ni);
        if (src != original) {
            // The parent was copied earlier, so this finds the new parent rather than the original
            // one.
            SceneObject dp = map.Map(src.parent());
            nr.parent = dp.index();
            s.objects[dp.index()].children.push_back(ni);
        }
        map.pairs.emplace_back(src, dst);
        std::vector<uint32_t> srcComps = s.objects[src.index()].components;
        for (uint32_t ci : srcComps) {
            Component* sc = s.components[ci].ptr.get();
            if (!sc) continue;
            std::unique_ptr<Component> copy = sc->CloneComponent();
            uint32_t nci = s.AllocComponent();
            ComponentRecord& cr = s.components[nci];
            cr.object = ni;
            cr.ptr = std::move(copy);
            EngineAccess::Attach(*cr.ptr, self, dst, nci, s.ComponentGeneration(nci));
            s.objects[ni].components.push_back(nci);
            // Remembered by slot and generation so that references can be remapped once the whole
            // hierarchy exists.
            newComps.emplace_back(nci, s.ComponentGeneration(nci));
        }
    }
    SceneObject root = map.pairs.front().second;
    if (asStash) {
        // A root's local pose is its world pose: keep the original's world pose on the copy.
        ObjectRecord& rr = s.objects[root.index()];
        // The copy has no parent, so the original's combined pose is written as its local pose. An
        // original at local x 2 under an unrotated, unscaled parent at x 10 gives a copy at x 12.
        rr.localPosition = original.position(), rr.localRotation = original.rotation();
        rr.localScale = original.lossyScale();
        for (auto& [ci, gen] : newComps)
            if (Component* c = s.GetComponent(ci, gen)) c->RemapReferences(map);
        return root;
    }
    root.SetName(original.name() + "(Clone)");
    // Done only after all objects and components are copied, because a reference may point to a
    // part that comes later in the list.
    for (auto& [ci, gen] : newComps)
        if (Component* c = s.GetComponent(ci, gen)) c->RemapReferences(map);
    // Linked before the pose is set, so that a world position is converted relative to the new
    // parent.
    if (parent) {
        s.objects[root.index()].parent = parent.index();
        s.objects[parent.index()].children.push_back(root.index());
    }
    if (pos) root.SetPosition(*pos);
    if (rot) root.SetRotation(*rot);
    // Last step: by now names, references, parent and pose are final for whatever activation
    // triggers.
    internal::RefreshActivation(e, root.index());
    return root;
}
}  // namespace

SceneObject Engine::Instantiate(SceneObject original, SceneObject parent) {
    return InstantiateImpl(*this, original, parent, nullptr, nullptr);
}

SceneObject Engine::Instantiate(SceneObject original, Vector3 position, Quaternion rotation,
                                SceneObject parent) {
    return InstantiateImpl(*this, original, parent, &position, &rotation);
}

SceneObject Engine::Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation) {
    SceneObject t = FindTemplate(templateName);
    // An unknown name is logged and gives an empty handle, which callers can test.
    if (!t) {
        log_.Warning("no template named " + std::string(templateName));
        return {};
    }
    return Instantiate(t, position, rotation);
}

// Queues the object for ProcessDestroys; a negative delay counts as zero. With a delay of 2 at
// time 10, it goes in the first frame whose time reaches 12.
void Engine::Destroy(SceneObject obj, float delay) {
    if (!obj || obj.engine() != this) return;
    double due = time_.time() + (delay > 0 ? delay : 0);
    store_->pendingDestroy.push_back({obj.index(), obj.generation(), false, due});
    if (delay <= 0) {
        // Without a delay the whole hierarchy, inactive children included, is flagged at once.
        // Searches such as Find skip it from now on, although it exists until the queue is
        // processed.
        std::vector<SceneObject> all;
        detail::CollectChildren(obj, true, all);
        for (SceneObject o : all) store_->objects[o.index()].destroying = true;
    }
}

// The component is not flagged here, so it can still receive updates until ProcessDestroys reaches
// it.
void Engine::Destroy(Component* c, float delay) {
    if (!c || !c->IsValid()) return;
    double due = time_.time() + (delay > 0 ? delay : 0);
    store_->pendingDestroy.push_back({EngineAccess::Index(*c), EngineAccess::Generation(*c), true, due});
}

// The copy is built from template records and never activated, and it is not registered under a
// name.
SceneObject Engine::CreateStashCopy(SceneObject original) {
    return InstantiateImpl(*this, original, {}, nullptr, nullptr, true);
}

int Engine::AddDestroyListener(std::function<void(SceneObject)> listener) {
    // Ids only count up, so removing an old id cannot hit a listener added later.
    int id = nextDestroyListener_++;
    destroyListeners_.emplace_back(id, std::move(listener));
    return id;
}

void Engine::RemoveDestroyListener(int id) {
    std::erase_if(destroyListeners_, [id](const auto& l) { return l.first == id; });
}

// Skips the queue, and with it the listener calls that ProcessDestroys makes.
void Engine::DestroyImmediate(SceneObject obj) {
    if (obj && obj.engine() == this) internal::DestroyNow(*this, obj.index());
}

void Engine::DontDestroyOnLoad(SceneObject obj) {
    // The flag goes on the root, whichever object of the hierarchy was passed.
    if (obj) store_->objects[obj.root().index()].keepOnLoad = true;
}

namespace {
// Handles of live scene objects (not templates, not being destroyed) that pass `keep`, in slot order;
// stops after the first when `firstOnly`.
template <class Pred>
std::vector<SceneObject> Collect(const Engine& e, Pred keep, bool firstOnly) {
    std::vector<SceneObject> out;
    const ObjectStore& s = EngineAccess::Store(e);
    for (uint32_t i = 0; i < s.objects.SlotCount(); ++i) {
        const ObjectRecord& r = s.objects[i];
        if (!s.objects.IsLive(i) || r.isTemplate || r.destroying || !s.VisibleNow(r) || !keep(r)) continue;
        out.emplace_back(const_cast<Engine*>(&e), i, s.ObjectGeneration(i));
        if (firstOnly) break;
    }
    return out;
}

SceneObject First(std::vector<SceneObject> v) {
    return v.empty() ? SceneObject{} : v.front();
}
}  // namespace

SceneObject Engine::Find(std::string_view name) const {
    return First(Collect(
        *this, [&](const ObjectRecord& r) { return r.activeInHierarchy && r.name == name; }, true));
}

SceneObject Engine::FindWithTag(std::string_view tag) const {
    return First(Collect(
        *this, [&](const ObjectRecord& r) { return r.activeInHierarchy && r.tag == tag; }, true));
}

std::vector<SceneObject> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    return Collect(
        *this, [&](const ObjectRecord& r) { return r.activeInHierarchy && r.tag == tag; }, false);
}

// Includes inactive objects, unlike the searches above and RootObjects below.
std::vector<SceneObject> Engine::AllObjects() const {
    return Collect(
        *this, [](const ObjectRecord&) { return true; }, false);
}

std::vector<SceneObject> Engine::RootObjects() const {
    return Collect(
        *this, [](const ObjectRecord& r) { return r.parent == kNoIndex && r.activeInHierarchy; }, false);
}

size_t Engine::objectCount() const {
    return store_->liveSceneObjects;
}

// ---------------- frame loop ----------------

void Engine::RunStarts() {
    ObjectStore& s = *store_;
    // The size is read on every pass, so components queued by a Start call are started in the same
    // run.
    for (size_t i = 0; i < s.startQueue.size(); ++i) {
        // The entry is copied because Start may add to the queue and move its storage.
        auto [ci, gen] = s.startQueue[i];
        Component* c = s.GetComponent(ci, gen);
        if (!c || EngineAccess::StartCalled(*c) || !EngineAccess::EnableCalled(*c) ||
            s.components[ci].destroying)
            continue;
        // Set before the call, so a second queue entry for the same component is skipped.
        EngineAccess::StartCalled(*c) = true;
        c->Start();
    }
    s.startQueue.clear();
}

// Calls `f` on components that take updates, have been started, are enabled and are not being
// destroyed. A component added during the pass has had no Start yet and is skipped, even if it
// lands in a slot still to be visited.
template <class F>
void Engine::ForEachUpdating(F f) {
    ObjectStore& s = *store_;
    uint32_t n = s.components.SlotCount();
    for (uint32_t i = 0; i < n; ++i) {
        ComponentRecord& cr = s.components[i];
        Component* c = cr.ptr.get();
        if (!c || cr.destroying || !EngineAccess::ReceivesUpdates(*c) || !EngineAccess::StartCalled(*c) ||
            !EngineAccess::EnableCalled(*c))
            continue;
        f(c);
    }
}

// Turns the variable frame time into whole fixed steps and carries the remainder over. With a step
// of 0.02 and a frame of 0.05, starting from zero, two steps run and 0.01 remains, so AfterPhysics
// receives an alpha of about 0.5.
void Engine::PhysicsSteps() {
    float fixedDt = time_.fixedDeltaTime();
    physicsAccumulator_ += time_.deltaTime();
    int steps = 0;
    // The slack lets a step run when rounding leaves the sum just short of a full step.
    while (physicsAccumulator_ >= fixedDt - 1e-9 && steps < maxPhysicsStepsPerFrame) {
        time_.SetInFixedStep(true);
        // Repeated for each step, so components created in the previous one are started before
        // their first FixedUpdate.
        RunStarts();
        ForEachUpdating([](Component* c) { c->FixedUpdate(); });
        for (auto& sys : systems_) sys->PhysicsStep(*this, fixedDt);
        time_.SetInFixedStep(false);
        // Runs after every step rather than once per frame, and with the fixed-step flag already
        // cleared.
        store_->coroutines.ResumeFixed(*this);
        physicsAccumulator_ -= fixedDt;
        ++steps;
    }
    // A slow frame drops what it could not simulate instead of snowballing.
    if (steps == maxPhysicsStepsPerFrame && physicsAccumulator_ > fixedDt) physicsAccumulator_ = 0;
    // A step taken within the slack can leave a tiny negative rest, which would make alpha
    // negative.
    if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;
    stepsLastFrame_ = steps;
    float alpha = fixedDt > 0 ? static_cast<float>(physicsAccumulator_ / fixedDt) : 0;
    for (auto& sys : systems_) sys->AfterPhysics(*this, alpha);
}

// Carries out due destructions and keeps the rest. The loop reads the size each time, so a request
// made by a callback is handled in this same pass if it is due.
void Engine::ProcessDestroys() {
    ObjectStore& s = *store_;
    double now = time_.time();
    std::vector<PendingDestroy> later;
    for (size_t i = 0; i < s.pendingDestroy.size(); ++i) {
        // A copy, because callbacks may queue more requests and move the vector.
        PendingDestroy d = s.pendingDestroy[i];
        if (d.due > now + 1e-9) {
            later.push_back(d);
            continue;
        }
        // Listeners hear of the object before anything is torn down. For a component request they
        // receive its owner, and templates are not reported.
        if (!destroyListeners_.empty()) {
            SceneObject about;
            if (!d.isComponent)
                about = SceneObject(this, d.index, d.generation);
            else if (Component* c = s.GetComponent(d.index, d.generation))
                about = c->gameObject();
            // Copied: a listener may add or remove listeners.
            auto listeners = destroyListeners_;
            if (about && !about.isTemplate())
                for (auto& [id, listener] : listeners) listener(about);
        }
        if (d.isComponent) {
            Component* c = s.GetComponent(d.index, d.generation);
            // Already gone, for instance because it was queued twice or its object was destroyed
            // first.
            if (!c) continue;
            // Flagged and its coroutines stopped before the callbacks, so neither updates nor
            // waits run it again.
            s.components[d.index].destroying = true;
            s.coroutines.Stop(d.index, d.generation, nullptr);
            if (EngineAccess::EnableCalled(*c)) {
                // Cleared before OnDisable, so code run from the callback already sees the
                // component as disabled.
                EngineAccess::EnableCalled(*c) = false;
                c->OnDisable();
            }
            if (EngineAccess::AwakeCalled(*c)) c->OnDestroy();
            // The callbacks may have destroyed the component or its object; freeing the slot again
            // would then be wrong.
            if (!s.GetComponent(d.index, d.generation)) continue;
            auto& list = s.objects[s.components[d.index].object].components;
            // Removed from the owner's list before the slot is freed, so the list does not keep an
            // index that may be reused.
            std::erase(list, d.index);
            s.FreeComponent(d.index);
        } else if (s.Get(d.index, d.generation)) {
            internal::DestroyNow(*this, d.index);
        }
    }
    // Requests added during the loop were visited too, so replacing the queue loses none.
    s.pendingDestroy = std::move(later);
}

void Engine::RunFrame() {
    // The time source wins over the fixed frame time. If the result is zero or less, real time is
    // measured, and the first such frame counts as 1/60 second because there is no earlier
    // reading.
    double dt = frameTimeSource ? frameTimeSource() : options_.fixedFrameTime;
    if (dt <= 0) {
        double now = MonotonicSeconds();
        dt = lastRealTime_ < 0 ? 1.0 / 60.0 : now - lastRealTime_;
        lastRealTime_ = now;
    }
    frameSeconds_ = dt;
    time_.BeginFrame(dt);
    for (auto& sys : systems_) sys->BeginFrame(*this);
    scenes_.ProcessPending();
    for (auto& sys : systems_) sys->PreUpdate(*this);
    // Starts come first, since ForEachUpdating passes over components that have not been started.
    RunStarts();
    ForEachUpdating([](Component* c) { c->Update(); });
    PhysicsSteps();
    store_->coroutines.ResumeFrame(*this);
    // Components added during Update, physics or coroutines get their Start here and can take part
    // in this frame's LateUpdate; their first Update comes next frame.
    RunStarts();
    ForEachUpdating([](Component* c) { c->LateUpdate(); });
    for (auto& sys : systems_) sys->PostLateUpdate(*this);
    // Runs before the interface and render passes, so objects destroyed during the updates no
    // longer receive OnGUI.
    ProcessDestroys();
    for (auto& sys : systems_) sys->BeginInterfacePass(*this);
    {
        ObjectStore& s = *store_;
        uint32_t n = s.components.SlotCount();
        for (uint32_t i = 0; i < n; ++i) {
            // Unlike ForEachUpdating, this does not ask whether the component receives updates, so
            // one without them can still draw its interface.
            Component* c = s.components[i].ptr.get();
            if (c && EngineAccess::EnableCalled(*c) && EngineAccess::StartCalled(*c) &&
                !s.components[i].destroying)
                c->OnGUI();
        }
    }
    for (auto& sys : systems_) sys->EndInterfacePass(*this);
    for (auto& sys : systems_) sys->Render(*this);
    // End-of-frame waits resume after rendering but before the systems close the frame.
    store_->coroutines.ResumeEndOfFrame(*this);
    for (auto& sys : systems_) sys->EndFrame(*this);
}

}  // namespace eng

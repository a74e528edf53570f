/*
 * Keeps the list of scenes and switches between them, either in one go or spread over several
 * calls. LoadScene and LoadSceneAsync only record a request; ProcessPending does the work and has
 * to be called again and again for an async load to advance. Both ways run the scene's steps with
 * the store's staging flag set and finish in WakeScene. A direct load ends the old scene before
 * building the new one, while an async load builds beside the old scene and ends it only on
 * activation.
 */
#include "engine_api/SceneManager.h"

#include "engine/core/EngineAccess.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/ObjectStore.h"
#include "engine_api/Engine.h"

namespace eng {

namespace {
const std::string kNoName;
}

int SceneManager::AddScene(std::string name, Builder build) {
    scenes_.push_back({std::move(name), std::move(build), {}});
    return static_cast<int>(scenes_.size()) - 1;
}

int SceneManager::AddSteppedScene(std::string name, StepPlanner plan) {
    scenes_.push_back({std::move(name), {}, std::move(plan)});
    return static_cast<int>(scenes_.size()) - 1;
}

// With duplicate names the scene added first wins.
int SceneManager::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::NameOf(int index) const {
    return index >= 0 && index < sceneCount() ? scenes_[index].name : kNoName;
}

const std::string& SceneManager::activeSceneName() const {
    return NameOf(active_);
}

// Only the latest request is kept: a second LoadScene before ProcessPending replaces the first.
bool SceneManager::LoadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        engine_.log().Warning("no scene with build index " + std::to_string(index));
        return false;
    }
    pending_ = index;
    return true;
}

bool SceneManager::LoadScene(const std::string& name) {
    int i = IndexOf(name);
    if (i < 0) {
        engine_.log().Warning("no scene named " + name);
        return false;
    }
    return LoadScene(i);
}

// Starting a load drops one still in progress, together with its staged objects. A bad index is
// refused before that, so it leaves the running load alone.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    if (index < 0 || index >= sceneCount()) {
        engine_.log().Warning("no scene with build index " + std::to_string(index));
        return nullptr;
    }
    CancelAsync();
    async_ = std::make_shared<AsyncOperation>();
    asyncTarget_ = index;
    return async_;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    int i = IndexOf(name);
    if (i < 0) {
        engine_.log().Warning("no scene named " + name);
        return nullptr;
    }
    return LoadSceneAsync(i);
}

// Ids come from a rising counter, so removing a listener does not free its id for a later one.
int SceneManager::AddLoadedListener(LoadedListener l) {
    listeners_.emplace_back(nextListener_, std::move(l));
    return nextListener_++;
}

void SceneManager::RemoveLoadedListener(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

// Returns true when a scene was switched. An async load that is not ready yet does not block a
// pending direct load, which then cancels it in LoadNow.
bool SceneManager::ProcessPending() {
    if (async_ && AdvanceAsync()) return true;
    if (pending_ < 0) return false;
    int target = pending_;
    // Cleared before the load, so that a LoadScene call made while it runs is kept for the next
    // ProcessPending.
    pending_ = -1;
    LoadNow(target);
    return true;
}

// Runs at most one step per call. With three steps, progress reads 0.3, 0.6 and 0.9 after them;
// the following call activates the scene, or waits at 0.9 while allowSceneActivation is off.
bool SceneManager::AdvanceAsync() {
    if (!asyncPlanned_) {
        asyncPlanned_ = true;
        asyncSteps_ = Plan(asyncTarget_);
        asyncNext_ = 0;
    }
    const int total = asyncStepCount();
    if (asyncNext_ < total) {
        // Copy the step: a step may add scenes or start another load.
        Builder step = asyncSteps_[asyncNext_++];
        std::shared_ptr<AsyncOperation> op = async_;
        RunStaged(step);
        // The step may have cancelled or replaced this load. Then async_ no longer matches and the
        // old operation's progress is left as it was.
        if (op == async_) op->progress = 0.9f * static_cast<float>(asyncNext_) / static_cast<float>(total);
        return false;
    }
    if (!async_->allowSceneActivation) {
        async_->progress = 0.9f;
        return false;
    }
    std::shared_ptr<AsyncOperation> op = async_;
    int target = asyncTarget_;
    // The load's state is reset before the old scene ends and the new one wakes, so a
    // LoadSceneAsync made during either finds nothing to cancel and its own request is not wiped.
    async_.reset();
    asyncSteps_.clear();
    asyncPlanned_ = false;
    asyncNext_ = 0;
    EndCurrentScene();
    WakeScene(target);
    op->progress = 1;
    op->isDone = true;
    pending_ = -1;
    return true;
}

std::vector<SceneManager::Builder> SceneManager::Plan(int index) {
    const Scene& scene = scenes_[index];
    if (scene.plan) {
        // Copy the planner: planning may add scenes.
        StepPlanner plan = scene.plan;
        ObjectStore& st = EngineAccess::Store(engine_);
        bool was = st.staging;
        st.staging = true;
        std::vector<Builder> steps = plan(engine_);
        st.staging = was;
        return steps;
    }
    if (scene.build) return {scene.build};
    return {};
}

void SceneManager::RunStaged(const Builder& step) {
    ObjectStore& st = EngineAccess::Store(engine_);
    st.staging = true;
    if (step) step(engine_);
    st.staging = false;
}

void SceneManager::CancelAsync() {
    if (!async_) return;
    async_.reset();
    asyncSteps_.clear();
    asyncPlanned_ = false;
    asyncNext_ = 0;
    internal::DiscardStaged(engine_);
}

// Systems hear of the unloading while the scene's objects still exist. The loop picks live root
// objects and passes over templates, objects kept on load and the staged objects of an async load.
void SceneManager::EndCurrentScene() {
    for (EngineSystem* s : EngineAccess::Systems(engine_)) s->SceneUnloading(engine_);
    ObjectStore& st = EngineAccess::Store(engine_);
    for (uint32_t i = 0; i < st.objects.SlotCount(); ++i) {
        const ObjectRecord& r = st.objects[i];
        if (st.objects.IsLive(i) && !r.isTemplate && r.parent == kNoIndex && !r.keepOnLoad && !r.staged)
            internal::DestroyNow(engine_, i);
    }
    // Queued destructions whose target no longer resolves are dropped, since the loop above may
    // already have destroyed it.
    std::erase_if(st.pendingDestroy, [&](const PendingDestroy& d) {
        return d.isComponent ? !st.GetComponent(d.index, d.generation) : !st.Get(d.index, d.generation);
    });
}

void SceneManager::WakeScene(int index) {
    active_ = index;
    ++loadCount_;
    internal::WakeStaged(engine_);
    // Iterates over a copy, so a listener may add or remove listeners; the change takes effect
    // from the next load.
    auto copy = listeners_;
    for (auto& [id, l] : copy) l(index, scenes_[index].name);
}

void SceneManager::LoadNow(int index) {
    if (index < 0 || index >= sceneCount()) return;
    // Leftovers of an async load must go first: EndCurrentScene skips staged objects, so they
    // would still be there when WakeScene runs.
    CancelAsync();
    // The old scene goes first, so that the new one is built without it.
    EndCurrentScene();
    for (const Builder& step : Plan(index)) RunStaged(step);
    WakeScene(index);
}

}  // namespace eng

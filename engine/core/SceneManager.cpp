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
    scenes_.push_back({std::move(name), std::move(build)});
    return static_cast<int>(scenes_.size()) - 1;
}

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

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    if (index < 0 || index >= sceneCount()) {
        engine_.log().Warning("no scene with build index " + std::to_string(index));
        return nullptr;
    }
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

int SceneManager::AddLoadedListener(LoadedListener l) {
    listeners_.emplace_back(nextListener_, std::move(l));
    return nextListener_++;
}

void SceneManager::RemoveLoadedListener(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

bool SceneManager::ProcessPending() {
    if (async_) {
        // The background load advances a quarter per frame up to 0.9, then waits for activation.
        if (async_->progress < 0.9f) async_->progress = std::min(0.9f, async_->progress + 0.25f);
        if (async_->progress >= 0.9f && async_->allowSceneActivation) {
            auto op = async_;
            int target = asyncTarget_;
            async_.reset();
            LoadNow(target);
            op->progress = 1;
            op->isDone = true;
            pending_ = -1;
            return true;
        }
    }
    if (pending_ < 0) return false;
    int target = pending_;
    pending_ = -1;
    LoadNow(target);
    return true;
}

void SceneManager::LoadNow(int index) {
    if (index < 0 || index >= sceneCount()) return;
    for (EngineSystem* s : EngineAccess::Systems(engine_)) s->SceneUnloading(engine_);
    ObjectStore& st = EngineAccess::Store(engine_);
    for (uint32_t i = 0; i < st.objects.SlotCount(); ++i) {
        const ObjectRecord& r = st.objects[i];
        if (st.objects.IsLive(i) && !r.isTemplate && r.parent == kNoIndex && !r.keepOnLoad)
            internal::DestroyNow(engine_, i);
    }
    std::erase_if(st.pendingDestroy, [&](const PendingDestroy& d) {
        return d.isComponent ? !st.GetComponent(d.index, d.generation) : !st.Get(d.index, d.generation);
    });
    active_ = index;
    ++loadCount_;
    // Copy the builder: a builder may add scenes.
    Builder build = scenes_[index].build;
    if (build) build(engine_);
    auto copy = listeners_;
    for (auto& [id, l] : copy) l(index, scenes_[index].name);
}

}  // namespace eng

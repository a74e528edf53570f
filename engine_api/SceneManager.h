#pragma once
// Scenes: a build list of named scene builders. Loading destroys the current scene's objects (except
// those kept with DontDestroyOnLoad), runs the new scene's builder, then notifies listeners, all
// before the new objects' first frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;

/// Progress of a background scene load.
struct AsyncOperation {
    /// 0..1; holds at 0.9 while activation is not allowed.
    float progress = 0;
    /// Set once the new scene is loaded (its objects exist and the listeners have run).
    bool isDone = false;
    /// While false the load stops at 0.9 and the scene is not switched.
    bool allowSceneActivation = true;
};

/// One per engine (Engine::scenes()).
class SceneManager {
  public:
    /// Creates the scene's objects in the engine.
    using Builder = std::function<void(Engine&)>;
    /// Told of each completed load, after the new objects exist and before their first frame.
    using LoadedListener = std::function<void(int buildIndex, const std::string& name)>;

    explicit SceneManager(Engine& e) : engine_(e) {}
    /// Appends a scene to the build list; returns its build index. Names should be unique (IndexOf
    /// finds the first).
    int AddScene(std::string name, Builder build);
    /// Number of scenes in the build list.
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    /// Build index of `name`, or -1.
    int IndexOf(const std::string& name) const;
    /// The scene's name; empty for an index outside the list. Valid as long as the engine.
    const std::string& NameOf(int index) const;

    /// Requests a load at the start of the next frame. False (and a log line) for an unknown scene.
    bool LoadScene(int buildIndex);
    bool LoadScene(const std::string& name);
    /// Starts a background load; its progress grows over the next frames. Null (and a log line) for
    /// an unknown scene. A newer background load replaces an unfinished one.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    /// Build index of the loaded scene; -1 before the first load.
    int activeSceneIndex() const { return active_; }
    /// Name of the loaded scene; empty before the first load.
    const std::string& activeSceneName() const;
    /// Number of loads completed so far.
    int loadCount() const { return loadCount_; }

    /// Listener for completed loads; returns an id for RemoveLoadedListener.
    int AddLoadedListener(LoadedListener l);
    /// Removes that listener; unknown ids are ignored.
    void RemoveLoadedListener(int id);

    /// Loads a scene now (used at start-up, before the first frame); ignores unknown indices.
    void LoadNow(int buildIndex);

  private:
    // Engine bookkeeping: the frame loop performs a requested load; true when one happened.
    friend class Engine;
    bool ProcessPending();
    struct Scene {
        std::string name;
        Builder build;
    };
    Engine& engine_;
    std::vector<Scene> scenes_;
    std::vector<std::pair<int, LoadedListener>> listeners_;
    int nextListener_ = 1;
    int active_ = -1;
    int pending_ = -1;
    int loadCount_ = 0;
    std::shared_ptr<AsyncOperation> async_;
    int asyncTarget_ = -1;
};

}  // namespace eng

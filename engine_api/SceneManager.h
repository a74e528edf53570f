#pragma once
// Scenes: a build list of named scene builders. A scene is built staged: its objects are created
// (their components awake) without joining the running scene, then the old scene's objects are
// destroyed (except those kept with DontDestroyOnLoad), the new ones are enabled together and the
// listeners are told, all before the new objects' first frame. A background load runs a scene's
// build steps one per frame while the old scene keeps running.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;

/// Progress of a background scene load.
struct AsyncOperation {
    /// 0..1: the share of the scene's build steps done, scaled to 0.9; holds at 0.9 while activation
    /// is not allowed, and becomes 1 when the scene switches.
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
    /// Makes the build steps of one load of a scene, in order. Steps share what they build through
    /// state they capture; each should be a small piece of work (a background load runs one per frame).
    using StepPlanner = std::function<std::vector<Builder>(Engine&)>;

    explicit SceneManager(Engine& e) : engine_(e) {}
    /// Appends a scene to the build list; returns its build index. Names should be unique (IndexOf
    /// finds the first).
    int AddScene(std::string name, Builder build);
    /// Appends a scene built in steps (one per frame in a background load, all at once otherwise);
    /// returns its build index.
    int AddSteppedScene(std::string name, StepPlanner plan);
    /// Number of scenes in the build list.
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    /// Build index of `name`, or -1.
    int IndexOf(const std::string& name) const;
    /// The scene's name; empty for an index outside the list. Valid as long as the engine.
    const std::string& NameOf(int index) const;

    /// Requests a load at the start of the next frame. False (and a log line) for an unknown scene.
    bool LoadScene(int buildIndex);
    bool LoadScene(const std::string& name);
    /// Starts a background load: from the next frame on, one build step per frame, then the switch on
    /// the frame after the last step. Null (and a log line) for an unknown scene. A newer background
    /// load replaces an unfinished one (what it built so far is destroyed); so does an immediate load.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    /// Build index of the loaded scene; -1 before the first load.
    int activeSceneIndex() const { return active_; }
    /// Name of the loaded scene; empty before the first load.
    const std::string& activeSceneName() const;
    /// Number of loads completed so far.
    int loadCount() const { return loadCount_; }
    /// Build steps of the background load run so far and in all (both 0 without one).
    int asyncStepsDone() const { return asyncNext_; }
    int asyncStepCount() const { return static_cast<int>(asyncSteps_.size()); }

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
    /// Runs the background load's next step, or switches to its scene once all have run.
    bool AdvanceAsync();
    /// The build steps of one load of scene `index`.
    std::vector<Builder> Plan(int index);
    /// Runs `step` with new objects staged.
    void RunStaged(const Builder& step);
    /// Ends the running scene: system hooks, then its objects are destroyed (not the staged ones, nor
    /// those kept across loads).
    void EndCurrentScene();
    /// Makes scene `index` the running one: its staged objects are enabled, then listeners are told.
    void WakeScene(int index);
    /// Drops an unfinished background load and what it built.
    void CancelAsync();
    struct Scene {
        std::string name;
        Builder build;
        StepPlanner plan;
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
    bool asyncPlanned_ = false;
    std::vector<Builder> asyncSteps_;
    int asyncNext_ = 0;
};

}  // namespace eng

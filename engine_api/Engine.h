#pragma once
// The engine instance: owns every scene object, component, template, clock and subsystem. Game code
// reaches it through Component::engine(); there is no global instance.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Log.h"
#include "engine_api/PageOpener.h"
#include "engine_api/Random.h"
#include "engine_api/ReportStatics.h"
#include "engine_api/SceneManager.h"
#include "engine_api/SceneObject.h"
#include "engine_api/Settings.h"
#include "engine_api/Time.h"

namespace eng {

class Physics;
class Input;
class Audio;
class Graphics;
class Gui;
class Ui;
class EngineSystem;
class ObjectStore;
class EngineAccess;
struct NullSystems;

/// How an engine is made; read once by the constructor.
struct EngineOptions {
    /// Without a window: the app's factory installs no window, GL or sound device.
    bool headless = true;
    /// Screen size in pixels, for cameras and the interface when no window says otherwise.
    int width = 1280;
    int height = 720;
    /// Where settings, saves and screenshots go; created when missing.
    std::string dataDir = "./data";
    /// Seed of Engine::random(): the same seed gives the same run.
    uint64_t seed = 0;
    /// Seconds each frame advances the unscaled clock; 0 measures real time.
    double fixedFrameTime = 1.0 / 60.0;
};

/// Maps objects of an original hierarchy onto their copies (see Component::RemapReferences).
class CloneMap {
  public:
    /// The copy of `original`, or `original` itself when it is outside the copied hierarchy.
    SceneObject Map(SceneObject original) const;
    /// The matching component on the copy, or `original` when it is outside the hierarchy.
    template <class T>
    Ref<T> Map(const Ref<T>& original) const {
        T* p = original.get();
        if (!p) return original;
        Component* c = MapComponent(dynamic_cast<Component*>(p));
        return c ? Ref<T>(dynamic_cast<T*>(c)) : original;
    }
    /// The copy's component at the same place as `original`, or null when it is outside the copied
    /// hierarchy. Valid until the end of this call.
    Component* MapComponent(Component* original) const;
    /// Original and copy of every object of the copied hierarchy.
    std::vector<std::pair<SceneObject, SceneObject>> pairs;
};

/// Owns every scene object, component, template and subsystem; there is no global engine. The
/// references its accessors return live as long as the engine. Not thread-safe.
class Engine {
  public:
    /// A core engine with silent stand-ins for every subsystem (systems are installed afterwards);
    /// creates the data directory (logged when it cannot) and reads the persisted settings from it.
    explicit Engine(EngineOptions options);
    /// Destroys every object (OnDisable and OnDestroy run) and then the systems.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The options it was made with.
    const EngineOptions& options() const { return options_; }
    /// The clocks.
    Time& time() { return time_; }
    /// The seeded random generator.
    Random& random() { return random_; }
    /// The debug log.
    Log& log() { return log_; }
    /// Persisted integer and float settings.
    Settings& settings() { return *settings_; }
    /// The build list, scene loads and load notifications.
    SceneManager& scenes() { return scenes_; }
    /// Physics queries and world settings (a null implementation until a physics system is added).
    Physics& physics();
    /// Pointer, touches, keys and joysticks (a stand-in that reports nothing until an input system is
    /// added).
    Input& input();
    /// Sound settings and the listener (silent without an audio system).
    Audio& audio();
    /// Rendering state (a stand-in that draws nothing without a graphics system).
    Graphics& graphics();
    /// The immediate-mode pass (boxes, labels) used from OnGUI.
    Gui& gui();
    /// Retained interface widgets: pointer-over-interface test, pressing by name.
    Ui& ui();
    /// Where settings, saves and screenshots go.
    const std::string& dataDir() const { return options_.dataDir; }
    /// Values the game adds to the run report.
    ReportStatics& reportStatics() { return reportStatics_; }
    /// Opens page addresses in the browser (headless: records them only).
    PageOpener& pages() { return pages_; }

    // --- objects ---
    /// Creates an empty active object at the origin (under `parent` when given).
    SceneObject CreateObject(std::string name, SceneObject parent = {});
    /// Creates a template object registered in the template store under `name`. A name that is already
    /// registered is refused with an error in the log and gives none (the first template stays).
    /// Templates are never simulated or drawn.
    SceneObject CreateTemplate(const std::string& name);
    /// Creates a child object inside a template hierarchy.
    SceneObject CreateTemplateChild(std::string name, SceneObject parent);
    /// The template registered under `name`, or none.
    SceneObject FindTemplate(std::string_view name) const;
    /// Names of every registered template, in no set order.
    std::vector<std::string> TemplateNames() const;
    /// Copies an object or template with its whole hierarchy and every component's field values. The
    /// copy's root is named after the original plus "(Clone)". None when `original` is none.
    SceneObject Instantiate(SceneObject original, SceneObject parent = {});
    /// Instantiate with the copy's root placed at `position` and `rotation` (world space).
    SceneObject Instantiate(SceneObject original, Vector3 position, Quaternion rotation,
                            SceneObject parent = {});
    /// Instantiates the template registered under `name`; none (and a log line) when unknown.
    SceneObject Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation);
    /// Destroys the object and its children at the end of the frame (or after `delay` game seconds);
    /// without a delay finds and queries skip them from now on. None, or an object of another engine,
    /// is ignored; destroying twice is harmless.
    void Destroy(SceneObject obj, float delay = 0);
    /// Destroys one component at the end of the frame (or after `delay` game seconds); a null or
    /// destroyed component is ignored. `c` need only be valid during this call.
    void Destroy(Component* c, float delay = 0);
    /// Destroys at once (only outside per-frame calls: tests, tools; a stash copy may be freed this way
    /// at any time, it runs no callbacks); none is ignored.
    void DestroyImmediate(SceneObject obj);
    /// Copies an object with its whole hierarchy and every component's field values into a stash copy:
    /// held like a template (never simulated, drawn or found, not in the template store, kept across
    /// scene loads), with the original's name, local pose, scale and active flags. Instantiate(copy)
    /// brings it back as a live object (whose root is then named "<name>(Clone)"); free it with
    /// DestroyImmediate. None when `original` is none or from another engine.
    SceneObject CreateStashCopy(SceneObject original);
    /// Calls `listener` for every object whose destruction comes due (at the frame's destruction phase),
    /// and for the object of every component whose destruction comes due, before any OnDisable or
    /// OnDestroy of it runs, so the object can still be copied whole. Objects removed by a scene load or
    /// DestroyImmediate are not reported. Returns an id for RemoveDestroyListener.
    int AddDestroyListener(std::function<void(SceneObject)> listener);
    /// Stops calling the listener of that id; unknown ids are ignored.
    void RemoveDestroyListener(int id);
    /// Keeps the object's root (and all below it) alive across scene loads; none is ignored.
    void DontDestroyOnLoad(SceneObject obj);

    // Finds skip templates and objects being destroyed, and list in slot order (not creation order).
    /// The first active object with this name, or none.
    SceneObject Find(std::string_view name) const;
    /// The first active object with this tag, or none.
    SceneObject FindWithTag(std::string_view tag) const;
    /// Every active object with this tag.
    std::vector<SceneObject> FindGameObjectsWithTag(std::string_view tag) const;
    /// Every live scene object (not templates, not being destroyed), active or not.
    std::vector<SceneObject> AllObjects() const;
    /// Every active root object.
    std::vector<SceneObject> RootObjects() const;
    /// Every component of type T (or derived) on active objects, enabled or not.
    template <class T>
    std::vector<Ref<T>> FindObjectsOfType() const {
        std::vector<Ref<T>> out;
        for (SceneObject o : AllObjects())
            if (o.activeInHierarchy())
                for (auto& r : o.GetComponents<T>()) out.push_back(r);
        return out;
    }
    /// The first of FindObjectsOfType, or none.
    template <class T>
    Ref<T> FindObjectOfType() const {
        for (SceneObject o : AllObjects())
            if (o.activeInHierarchy())
                if (auto r = o.GetComponent<T>()) return r;
        return {};
    }
    /// Number of live scene objects (not templates).
    size_t objectCount() const;
    /// The creationSerial of the newest object made so far (0 before any).
    uint64_t lastCreationSerial() const;

    // --- frame loop ---
    /// Runs one whole frame: input, per-frame steps, physics steps, timed sequences, destruction,
    /// interface pass, rendering, end-of-frame sequences.
    void RunFrame();
    /// Requests the frame loop of the app to stop after this frame.
    void Quit() { quitRequested_ = true; }
    /// True once Quit was called.
    bool quitRequested() const { return quitRequested_; }

    /// Most physics steps one frame may run; the rest of a slow frame is dropped.
    int maxPhysicsStepsPerFrame = 8;
    /// Physics steps run in the last frame.
    int physicsStepsLastFrame() const { return stepsLastFrame_; }
    /// When set, gives the unscaled seconds of each coming frame in place of the fixed frame time or
    /// the clock (a replay plays back the frame times of its recording).
    std::function<double()> frameTimeSource;
    /// Unscaled seconds the current frame advanced the clock by, exactly as used (0 before the first).
    double frameSeconds() const { return frameSeconds_; }

  private:
    // Subsystems and the object store, reached by the engine through EngineAccess
    // (engine/core/EngineAccess.h).
    friend class EngineAccess;
    EngineOptions options_;
    Time time_;
    Random random_;
    Log log_;
    std::unique_ptr<Settings> settings_;
    SceneManager scenes_;
    ReportStatics reportStatics_;
    PageOpener pages_{&log_};
    std::unique_ptr<ObjectStore> store_;
    Physics* physics_ = nullptr;
    Input* input_ = nullptr;
    Audio* audio_ = nullptr;
    Graphics* graphics_ = nullptr;
    Gui* gui_ = nullptr;
    Ui* ui_ = nullptr;
    bool quitRequested_ = false;
    std::unique_ptr<NullSystems> nulls_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<std::pair<int, std::function<void(SceneObject)>>> destroyListeners_;
    int nextDestroyListener_ = 1;
    double physicsAccumulator_ = 0;
    int stepsLastFrame_ = 0;
    double lastRealTime_ = -1;
    double frameSeconds_ = 0;
    void RunStarts();
    template <class F>
    void ForEachUpdating(F f);
    void ProcessDestroys();
    void PhysicsSteps();
};

}  // namespace eng

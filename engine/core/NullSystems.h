/*
 * Answers the engine's game-facing interfaces without any device, world or window behind them.
 * Queries return false, zero or empty values straight away, while several settings, such as
 * gravity, volume and sky, are held in member variables so that a caller reads back what it wrote.
 * The classes do not depend on each other, and NullSystems holds one of each by value, so pointers
 * to them are good only as long as that struct lives.
 */
#pragma once
// Stand-ins used until a real subsystem is plugged in: queries find nothing, input is idle, sound is
// silent, nothing is drawn. They keep the core usable on its own (tools, core tests).

#include <map>

#include "engine_api/Audio.h"
#include "engine_api/Graphics.h"
#include "engine_api/Gui.h"
#include "engine_api/Input.h"
#include "engine_api/Physics.h"
#include "engine_api/Ui.h"

namespace eng {

// Gravity and solver iterations are remembered but act on nothing; layer collision settings are
// dropped.
class NullPhysics : public Physics {
  public:
    // Returns without writing to the hit, so callers must test the result before reading it.
    bool Raycast(const Ray&, RaycastHit&, float, int, bool) override { return false; }
    std::vector<RaycastHit> RaycastAll(const Ray&, float, int, bool) override { return {}; }
    std::vector<Ref<Collider>> OverlapSphere(Vector3, float, int, bool) override { return {}; }
    std::vector<Ref<Collider>> OverlapBox(Vector3, Vector3, Quaternion, int, bool) override { return {}; }
    Vector3 gravity() const override { return gravity_; }
    void SetGravity(Vector3 g) override { gravity_ = g; }
    int solverIterations() const override { return iterations_; }
    void SetSolverIterations(int n) override { iterations_ = n; }
    void IgnoreLayerCollision(int, int, bool) override {}
    int bodyCount() const override { return 0; }
    int awakeBodyCount() const override { return 0; }
    int MeasureBodyBudget(float, int, float) override { return 0; }

  private:
    // Earth gravity along negative y, in metres per second squared.
    Vector3 gravity_{0, -9.81f, 0};
    int iterations_ = 6;
};

// Buttons, keys and touches stay idle, but joystick values can be set from code and read back by
// name.
class NullInput : public Input {
  public:
    bool GetMouseButtonDown(int) const override { return false; }
    bool GetMouseButton(int) const override { return false; }
    bool GetMouseButtonUp(int) const override { return false; }
    Vector2 mousePosition() const override { return {}; }
    int touchCount() const override { return 0; }
    Touch GetTouch(int) const override { return {}; }
    bool GetKeyDown(const std::string&) const override { return false; }
    bool GetKey(const std::string&) const override { return false; }
    bool GetKeyUp(const std::string&) const override { return false; }
    Vector2 Joystick(const std::string& n) const override {
        // Looks up with find rather than operator[], so asking for an unknown stick gives a zero
        // vector and adds no entry.
        auto it = sticks_.find(n);
        return it == sticks_.end() ? Vector2{} : it->second;
    }
    void SetJoystick(const std::string& n, Vector2 v) override { sticks_[n] = v; }
    std::string inputString() const override { return {}; }
    // A fixed, non-zero size, so that layout code dividing by width or height still gets usable
    // numbers.
    Vector2 screenSize() const override { return {1280, 720}; }

  private:
    std::map<std::string, Vector2> sticks_;
};

class NullAudio : public Audio {
  public:
    bool silent() const override { return true; }
    float masterVolume() const override { return volume_; }
    // Stored as given, with no clamping.
    void SetMasterVolume(float v) override { volume_ = v; }
    int oneShotsPlayed() const override { return 0; }

  private:
    float volume_ = 1;
};

// Sky, ambient light and quality level are kept; drawing, screenshot and fullscreen requests are
// ignored, so fullscreen() stays false even after SetFullscreen(true).
class NullGraphics : public Graphics {
  public:
    SkyKind sky() const override { return sky_; }
    void SetSky(SkyKind s) override { sky_ = s; }
    Color ambientLight() const override { return ambient_; }
    void SetAmbientLight(Color c) override { ambient_ = c; }
    Ref<Camera> mainCamera() override { return {}; }
    int qualityLevel() const override { return quality_; }
    // Clamped to 0..3: -2 is stored as 0 and 7 as 3.
    void SetQualityLevel(int q) override { quality_ = q < 0 ? 0 : (q > 3 ? 3 : q); }
    GraphicsPreset preset(int) const override { return {}; }
    void RequestScreenshot(const std::string&) override {}
    void RequestSceneScreenshot(const std::string&) override {}
    int screenshotWriteFailures() const override { return 0; }
    int drawCalls() const override { return 0; }
    // Tells callers that there is no graphics context; Primitive accordingly gives a null mesh,
    // which must be checked before use.
    bool hasContext() const override { return false; }
    Mesh Primitive(PrimitiveType) override { return nullptr; }
    bool fullscreen() const override { return false; }
    void SetFullscreen(bool) override {}
    void DrawBillboards(const std::vector<Billboard>&) override {}
    long long gpuMemoryBytes() const override { return 0; }

  private:
    SkyKind sky_ = SkyKind::Day;
    Color ambient_{0.4f, 0.4f, 0.45f, 1};
    int quality_ = 1;
};

class NullGui : public Gui {
  public:
    void Box(const Rect&, const std::string&, const GuiStyle&) override {}
    void Label(const Rect&, const std::string&, const GuiStyle&) override {}
};

// No pointer position counts as being over the interface, and setting a value by name reports
// failure.
class NullUi : public Ui {
  public:
    bool IsPointerOverUI(Vector2) override { return false; }
    std::vector<SceneObject> RaycastAll(Vector2) override { return {}; }
    Rect ScreenRect(SceneObject) override { return {}; }
    SceneObject FindPressable(const std::string&) override { return {}; }
    bool SetValueByName(const std::string&, const std::string&) override { return false; }
    std::vector<Pressable> Pressables() override { return {}; }
};

/// The stand-ins one engine owns.
struct NullSystems {
    NullPhysics physics;
    NullInput input;
    NullAudio audio;
    NullGraphics graphics;
    NullGui gui;
    NullUi ui;
};

}  // namespace eng

#pragma once
// The placement controller of the game scene: the current game mode, what the pointer places,
// throws, drops or deletes each frame, the quality and play settings, and the object counters.
// Exactly one lives in the game scene, on the object named "CreateCube".

#include <set>
#include <string>
#include <vector>

#include "engine_api/Animator.h"
#include "engine_api/Component.h"
#include "engine_api/DemolitionManager.h"
#include "engine_api/Graphics.h"
#include "engine_api/Math.h"
#include "engine_api/Physics.h"
#include "engine_api/Widgets.h"

namespace game {

class BGM;
class TurretManager;

class createCube : public eng::ComponentT<createCube> {
  public:
    /// The game mode: what a press of the pointer on the scene does.
    enum class ModeName {
        Missile = 0,
        Bomb = 1,
        Cube = 2,
        Cube5_5 = 3,
        Ball = 4,
        DominoV = 5,
        Bridge = 6,
        Wedge = 7,
        Props = 8,
        Props2 = 9,
        Props3 = 10,
        Delete = 11,
        Touch = 12,
        Conveyor = 13,
        Block = 14,
        Turret = 15,
        TurretFire = 16,
        NoCreate = 17,
    };
    /// Conveyor pieces.
    enum class ConveyorName { Straight1M = 0, Straight2M = 1, Up = 2, Down = 3, Right = 4, Left = 5 };
    /// Directions in which a conveyor line grows.
    enum class ConvDir { forward = 0, back = 1, left = 2, right = 3, up = 4, down = 5 };

    /// Values stored under the persisted key "QUALITY".
    static constexpr int FKN_ULTRA_LOW = 3;
    static constexpr int ULTRA_LOW = 0;
    static constexpr int LOW = 1;
    static constexpr int HIGH = 2;

    // --- process-wide statics (survive scene loads) ---
    /// Running count of objects in the scene, shown as "OB:".
    static int materialCounter;
    /// Running number appended to the names of placed building blocks.
    static int nameNum;
    /// Set by a level restore before the controller's first frame so the count is kept.
    static bool isLoad;
    /// Puts the statics back to their process-start values (for tests running many scenes).
    static void ResetStatics();

    /// How much placing first-panel prop `propsNum` adds to materialCounter: the number of loose pieces
    /// its template is made of (1 for a prop in one piece).
    static int FirstPanelCount(int propsNum);

    /// The mode's name ("Cube", "DominoV", ...); "" for a value outside 0..17.
    static std::string ModeNameText(ModeName mode);

    // --- designer references and values (set by the scene) ---
    eng::SceneObject cubeNormalPref;
    eng::SceneObject cube5Pref;
    eng::SceneObject sphereNormalPref;
    std::vector<eng::SceneObject> propsPref;
    std::vector<eng::SceneObject> propsPref2;
    std::vector<eng::SceneObject> propsPref3;
    std::vector<eng::SceneObject> effects;
    std::vector<eng::SceneObject> gems;
    /// The free camera: rotation source of bridges, wedges and turrets, start point of thrown balls.
    eng::SceneObject mainCamera;
    eng::SceneObject cinemaCamera;
    eng::SceneObject domino;
    eng::SceneObject bridge;
    eng::SceneObject wedge;
    /// The free-camera object, hidden in tank view.
    eng::SceneObject mainCameraOb;
    /// The tank-control interface; its canvas is enabled in tank view.
    eng::SceneObject canvasTank;
    /// The touch-grab tool, active only in mode Touch.
    eng::SceneObject touchOb;
    eng::SceneObject turret;
    eng::Ref<TurretManager> turretManager;
    /// Rainbow materials given in turn to textured cubes, balls, dominoes and blocks.
    std::vector<eng::MaterialRef> cubeMaterials;
    eng::SceneObject convStr1m, convStr2m, convUp, convDown, convRight, convLeft;
    eng::Ref<eng::Text> convAutoText;
    /// Interface parts hidden while a prop panel is open.
    eng::SceneObject hideObWhenOpenProp, hideObWhenOpenProp2;

    // --- run-time state ---
    /// The last pointer raycast.
    /// Receives the fragment interpolation of each quality level.
    eng::Ref<eng::DemolitionManager> demolitionManager;
    eng::RaycastHit hit;
    /// 2 in the high quality level, 1 in the lower ones.
    int qualitySet = 1;
    int propsNum = 0;
    float cubeSize = 1;
    /// Launch speed of thrown balls.
    float power = 30;
    float bowlingPower = 0;
    float bowlingPower2 = 0;
    /// Seconds gathered toward the next repeated spawn while the pointer is held.
    float time = 0;
    float rColor = 1, gColor = 0, bColor = 1;
    float beforePosX = 0, beforePosY = 0, beforePosZ = 0;
    std::vector<int> props2Count;
    bool isPushed = false;
    ModeName prevModeName = ModeName::Cube;
    int rainbowNum = 0;
    int gemNum = 0;
    bool isDragging = false;
    eng::Vector3 startPos, endPos;
    /// The line shown while a block is dragged.
    eng::SceneObject line;
    eng::SceneObject lineOb;
    eng::Ref<eng::LineRenderer> lineRen;
    /// The bomb.
    eng::SceneObject detonator;
    eng::SceneObject missile;
    eng::Ref<eng::Toggle> FknUltraLowToggle, ultraLowToggle, lowSetToggle, highSetToggle;
    eng::Ref<eng::Toggle> shakeToggle;
    eng::Ref<eng::Slider> speedSlider;
    std::vector<float> propsHeight;
    std::vector<float> props2Height;
    /// Most objects of each second-panel prop allowed at once; 0 or less means no limit.
    std::vector<int> props2Limit;
    /// Flight paths handed to placed aircraft: objects carrying a path.
    std::vector<eng::SceneObject> aircraftPaths;
    int aircraftCount = 0;
    eng::Ref<BGM> bgm;
    eng::Ref<eng::Animator> animator, animatorProps2, animatorProps3;
    /// The hint shown in modes DominoV and Block.
    eng::SceneObject dragUI;
    ModeName modeName = ModeName::Cube;
    ModeName tempModeName = ModeName::Cube;
    ConveyorName conveyorName = ConveyorName::Straight1M;
    eng::SceneObject convOb;
    eng::Vector3 basePos{0, 2, 0};
    ConvDir convDir = ConvDir::forward;
    bool convAutoFlg = true;
    bool isFirstCreate = true;
    int pushedNum = 99;

    // --- calling moments ---
    /// Start-up: applies the persisted quality, shake and speed, takes the start mode.
    void Start() override;
    /// The per-frame pointer step.
    void Update() override;

    // --- modes ---
    /// Selects a mode; values without a case (the prop panels, out of range) leave it unchanged.
    void ModeSelect(ModeName mode);
    /// ModeSelect(index), for the mode buttons.
    void ChangeMode(int index);
    /// Selects prop `pNum` of prop panel `pModeNum` (0, 1 or 2); other panel numbers select nothing.
    void PropsModeSelect(int pModeNum, int pNum);
    /// Suspends placement while interface element `uiNum` is held (no-op when already suspended).
    void AllFalse(int uiNum);
    /// Resumes placement when `uiNum` is the element that suspended it; otherwise no-op.
    void ReSelectMode(int uiNum);
    /// Opens or closes a prop panel ("openProps", "closeProps2", ...); other names do nothing.
    void OnButtonClick(const std::string& name);
    /// Enters tank view.
    void ChangeTankMode();
    /// Leaves tank view and frees one tank slot.
    void ReturnTankMode();
    /// One object of second-panel prop `num` is gone; out-of-range numbers are ignored.
    void CalProps2Count(int num);

    // --- conveyors ---
    /// Selects the conveyor mode with piece `index` (0..5; the template stays for other values).
    void ChangeModeConveyor(int index);
    /// Switches between auto and free conveyor mode and shows the new mode on convAutoText.
    void SwitchAutoMode();

    // --- quality and play settings ---
    void SetHighQuality();
    void SetLowQuality();
    void SetUltraLowQuality();
    void SetFuckinUltraLowQuality();
    /// Copies the shake toggle into GlobalVariables::isShakeCamera and stores "SHAKE".
    void SwitchShakeCamera();
    /// GlobalVariables::speedValue becomes the speed slider's value.
    void ChangeSpeed();

    // --- pointer helpers ---
    /// True when the pointer is over an interface element that takes the pointer.
    bool IsPointerOverUIObject();
    /// Advances the rainbow colour one step (high quality only).
    void ColorChange();
    /// Gives `ob` the next material of cubeMaterials (nothing when the list is empty).
    void ChangeRainbowTexture(eng::SceneObject ob);

  private:
    friend class ConveyorPlacement;
    /// Applies one row of the quality table and stores `stored` under "QUALITY".
    void ApplyQuality(int stored);
    /// The pointer ray into the scene; false (and `hit` cleared) when nothing usable is hit.
    bool CastPointerRay(float maxDistance, eng::Ray* rayOut = nullptr);
    /// True when the last hit's collider carries `tag`.
    bool HitTag(const char* tag) const;
    void PlaySeCreate();
    void PlaySeMissile();
    /// Copies `original` to `position` with `rotation`; none when the template is missing.
    eng::SceneObject Place(eng::SceneObject original, eng::Vector3 position,
                           eng::Quaternion rotation = eng::Quaternion::Identity());
    /// Copies a template made of loose pieces and lets every piece stand on its own.
    void PlaceLoosePieces(eng::SceneObject original, eng::Vector3 position, eng::Quaternion rotation);

    void StepMissile();
    void StepBomb();
    void StepCube();
    void StepCube5_5();
    void StepBall();
    void StepDominoV();
    void StepBridge();
    void StepWedge();
    void StepDelete();
    void StepBlock();
    void StepTurret();
    /// The first and second prop panels' steps (createCubeProps.cpp).
    void StepProps();
    void StepProps2();
    /// Element `n` of a panel's templates; none (logged once per panel and number) when the number is
    /// outside the panel's arrays or its template is missing.
    eng::SceneObject PropTemplate(int panel, const std::vector<eng::SceneObject>& templates, int n);
    /// Hands a placed aircraft a uniformly chosen flight path and puts it at a random fraction of it.
    void PutOnFlightPath(eng::SceneObject aircraft);
    /// Whether the break game's cinema mode is on.
    bool CinemaMode() const;

    /// Panel and prop numbers already logged as placing nothing (panel * 100000 + number).
    std::set<long long> loggedMissingProps_;
};

}  // namespace game

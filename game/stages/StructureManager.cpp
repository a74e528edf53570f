/*
 * Builds ready-made structures and clears earlier ones, in two separate ways. The
 * Create...Structure methods step through the ordered lists stList (mode 0) or stExList (mode 1),
 * and CreateStructure clears the area before it builds at the template's own place. The
 * CreateNextPoint methods place entries of the shuffled structuresEx at a given point and first
 * retag the existing "Breakable" pieces, so that DeleteOldStructure can later remove those alone.
 */
#include "game/stages/StructureManager.h"
#include "game/timecontrol/UndoHistory.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "game/core/SceneBudget.h"
#include "game/core/createCube.h"
#include "game/stages/StageManager.h"

namespace game {

namespace {

/// Templates ordered by their keys (keys past the end of `keys` sort last, in list order).
std::vector<eng::SceneObject> Ordered(const std::vector<eng::SceneObject>& templates,
                                      const std::vector<int>& keys) {
    // Indices are sorted instead of templates, so each can still look up its key. Templates A, B,
    // C with keys 2, 1 come out as B, A, C; equal keys keep their list order.
    std::vector<size_t> order(templates.size());
    std::iota(order.begin(), order.end(), size_t{0});
    auto key = [&](size_t i) { return i < keys.size() ? keys[i] : std::numeric_limits<int>::max(); };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
    std::vector<eng::SceneObject> out;
    for (size_t i : order) out.push_back(templates[i]);
    return out;
}

/// `index` stepped by `delta` and wrapped into [0, count); 0 for an empty list.
int Wrap(int index, int delta, int count) {
    if (count <= 0) return 0;
    int i = index + delta;
    // Meant for steps of one: in a list of 5, a step back from 0 gives 4 and a step forward from 4
    // gives 0.
    if (i < 0) return count - 1;
    if (i >= count) return 0;
    return i;
}

// "Structure" and "Breakable" pieces are on the list because DestroyAllStructure has already dealt
// with them; without that, CreateStructure would count them as freed twice.
bool Spared(const eng::SceneObject& o) {
    for (const char* tag : {"Tank", "Turret", "Floor", "Breakable", "Structure", "EnemyRay"})
        if (o.CompareTag(tag)) return true;
    return false;
}

}  // namespace

void StructureManager::Start() {
    // On later stages both ordered lists stay empty, so CreateStructure clears the area but builds
    // nothing.
    if (StageManager::currentStageNo < kFirstStageWithoutPanel) {
        structureButton.SetActive(true);
        structureExButton.SetActive(true);
        stList = Ordered(structures, structuresCount);
        stExList = Ordered(structuresEx, structuresExCount);
    }
    // Comes after the ordered copies are made, so the shuffle affects only the CreateNextPoint
    // methods.
    Shuffle(structuresEx);
}

void StructureManager::Shuffle(std::vector<eng::SceneObject>& array) {
    int n = static_cast<int>(array.size());
    for (int i = 0; i < n; ++i) {
        int j = engine().random().Range(0, n - 1);
        std::swap(array[i], array[j]);
    }
}

void StructureManager::ShowNumber(int index) {
    if (eng::Text* t = textStructureNo.get()) t->text = std::to_string(index + 1);
}

// Each mode keeps its own number, so switching back returns to the structure last chosen there.
// Any value other than 0 or 1 leaves the label alone and selects no list.
void StructureManager::SetStructureMode(int m) {
    mode = m;
    if (m == 0) ShowNumber(structureNo);
    if (m == 1) ShowNumber(structureExNo);
}

void StructureManager::CreateCurrentStructure() {
    CreateStructure();
}

void StructureManager::CreateBeforeStructure() {
    // Wraps by the length of the source list, which matches the ordered list once Start has filled
    // it.
    if (mode == 1) structureExNo = Wrap(structureExNo, -1, static_cast<int>(structuresEx.size()));
    if (mode == 0) structureNo = Wrap(structureNo, -1, static_cast<int>(structures.size()));
    CreateStructure();
}

void StructureManager::CreateNextStructure() {
    if (mode == 1) structureExNo = Wrap(structureExNo, 1, static_cast<int>(structuresEx.size()));
    if (mode == 0) structureNo = Wrap(structureNo, 1, static_cast<int>(structures.size()));
    CreateStructure();
}

void StructureManager::CreateStructure() {
    // Building a structure (which clears the one before) is one undoable step.
    UndoHistory::BeginAction(engine(), UndoStepKind::Action, "Structure");
    int freed = DestroyAllStructure();
    for (const eng::Ref<eng::Collider>& c :
         engine().physics().OverlapBox(deleteCenter, deleteScale, eng::Quaternion::Identity())) {
        eng::SceneObject o = c.gameObject();
        if (!o || Spared(o)) continue;
        --createCube::materialCounter;
        ++freed;
        eng::SceneObject top = o.root();
        // Switched off at once because the replacement is built in this same call, before the
        // destruction takes effect.
        top.SetActive(false);
        engine().Destroy(top);
    }
    const std::vector<eng::SceneObject>* list = mode == 1 ? &stExList : mode == 0 ? &stList : nullptr;
    if (!list) return;
    int index = mode == 1 ? structureExNo : structureNo;
    // An empty or short list builds nothing.
    if (index < 0 || index >= static_cast<int>(list->size()) || !(*list)[index]) return;
    eng::SceneObject tpl = (*list)[index];
    ShowNumber(index);
    // What was just cleared leaves the world at the end of the frame, so it does not count against
    // the scene's body budget; a structure that still does not fit is not built.
    int bodies = SceneBudget::BodiesIn(tpl) - freed;
    // A template of 30 bodies after 12 were freed asks for room for 18; after 40 were freed the
    // result is -10 and no check is needed.
    if (bodies > 0 && !SceneBudget::CanAddBodies(engine(), bodies)) return;
    engine().Instantiate(tpl, tpl.position(), tpl.rotation());
}

int StructureManager::DestroyPiecesTagged(const char* tag) {
    std::vector<eng::SceneObject> pieces = engine().FindGameObjectsWithTag(tag);
    for (eng::SceneObject o : pieces) {
        eng::SceneObject parent = o.parent();
        // A piece whose direct parent has a rigid body is part of that body, so the parent goes as
        // a whole.
        engine().Destroy(parent && parent.GetComponent<eng::Rigidbody>() ? parent : o);
    }
    return static_cast<int>(pieces.size());
}

// Each "Structure" block lowers the object count by one, while "Breakable" pieces leave it
// unchanged. The sum returned is what CreateStructure credits against the body budget.
int StructureManager::DestroyAllStructure() {
    std::vector<eng::SceneObject> blocks = engine().FindGameObjectsWithTag("Structure");
    for (eng::SceneObject o : blocks) {
        engine().Destroy(o);
        --createCube::materialCounter;
    }
    return static_cast<int>(blocks.size()) + DestroyPiecesTagged("Breakable");
}

void StructureManager::ChangeTag() {
    for (eng::SceneObject o : engine().FindGameObjectsWithTag("Breakable")) o.SetTag("BreakableOld");
}

// Retagging comes first, while the new pieces do not exist yet, so they keep their template's tag.
// It happens even if the number is invalid or the budget refuses the structure.
void StructureManager::CreateNextPoint(eng::Vector3 point, int structureNum) {
    ChangeTag();
    if (structureNum < 0 || structureNum >= static_cast<int>(structuresEx.size()) ||
        !structuresEx[structureNum])
        return;
    if (!SceneBudget::CanPlace(engine(), structuresEx[structureNum])) return;
    engine().Instantiate(structuresEx[structureNum], point, eng::Quaternion::Identity());
}

void StructureManager::CreateNextPointAll(eng::Vector3 point) {
    ChangeTag();
    int n = static_cast<int>(structuresEx.size());
    if (n == 0) return;
    // Brings the number back into range if the list has become shorter since the last call.
    if (breakStructureNo < 0 || breakStructureNo >= n) breakStructureNo = 0;
    if (structuresEx[breakStructureNo] && SceneBudget::CanPlace(engine(), structuresEx[breakStructureNo]))
        engine().Instantiate(structuresEx[breakStructureNo], point, eng::Quaternion::Identity());
    // Moves on even when the entry was empty or did not fit, so one such entry cannot block the
    // cycle; three entries give 0, 1, 2, 0.
    breakStructureNo = (breakStructureNo + 1) % n;
}

// Removes everything retagged so far, so several placements in a row can be followed by a single
// call; the newest pieces stay.
void StructureManager::DeleteOldStructure() {
    DestroyPiecesTagged("BreakableOld");
}

}  // namespace game

/*
 * Keeps saved games as one XML file per directory and rebuilds building blocks from them. SaveGame
 * replaces the active scene's level in the parsed document and writes the whole document back.
 * LoadGame checks the saved scene, marks a restore as pending and loads the scene; the
 * scene-loaded listener then calls OnSceneLoaded, which runs Restore. The current name, level and
 * pending flag carry the request across the scene change, so the registered instance has to
 * outlive it. Both directions share _levelFile, which ReadCurrentLevel reloads from disk each
 * time.
 */
#include "game/storage/LevelManager.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <string_view>
#include <system_error>

#include "engine_api/Engine.h"
#include "engine_api/Files.h"
#include "game/core/SceneBudget.h"
#include "game/core/createCube.h"
#include "game/storage/AtomicFile.h"
#include "game/storage/IPersistable.h"
#include "game/storage/LevelXml.h"
#include "game/storage/SaveName.h"
#include "game/storage/StorageContainer.h"

namespace game {
namespace fs = std::filesystem;

namespace {

// The registered LevelManager among every live object (active or not), or none.
eng::Ref<LevelManager> FindRegistered(eng::Engine& engine) {
    for (eng::SceneObject object : engine.AllObjects())
        for (const eng::Ref<LevelManager>& manager : object.GetComponents<LevelManager>())
            if (manager->isRegistered()) return manager;
    return {};
}

// The template name of a saved object: its name up to, not including, the first "(".
std::string_view TemplateNameOf(std::string_view objectName) {
    // "CraftBlue(Clone)12" gives "CraftBlue". Without a "(" find returns npos and the whole name
    // is kept. The result is a view into the argument, so the caller's string must outlive it.
    return objectName.substr(0, objectName.find('('));
}

// The running number a building block's name ends with ("CraftBlue(Clone)12" -> 12), or -1.
int TrailingNumber(std::string_view name) {
    size_t close = name.rfind(')');
    // At least one and at most nine characters may follow the last ")": nine digits reach
    // 999999999, which still fits an int. In "CraftBlue(Clone)12" the ")" is at 15 of 18
    // characters, leaving "12"; "CraftBlue(Clone)" leaves nothing and gives -1.
    if (close == std::string_view::npos || close + 1 >= name.size() || name.size() - close - 1 > 9) return -1;
    int n = 0;
    for (char c : name.substr(close + 1)) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

LevelManager::LevelManager() : _levelFile(std::make_unique<pugi::xml_document>()) {
    receivesUpdates_ = false;
}

// The XML document cannot be copied, so the copy gets its own. Registration, listener id and
// pending restore take their defaults; sharing the listener id would let the copy's OnDestroy
// remove the original's listener.
LevelManager::LevelManager(const LevelManager& other)
    : ComponentT<LevelManager>(other),
      gameScenes(other.gameScenes),
      _levelFile(std::make_unique<pugi::xml_document>()),
      useCurrentLevel_(other.useCurrentLevel_) {}

LevelManager::~LevelManager() = default;

// May run before the manager's own Awake. Registering here is compatible with that: Awake then
// finds itself registered and changes nothing.
eng::Ref<LevelManager> LevelManager::Instance(eng::Engine& engine) {
    if (eng::Ref<LevelManager> registered = FindRegistered(engine)) return registered;
    eng::Ref<LevelManager> first = engine.FindObjectOfType<LevelManager>();
    if (first) first->Register();
    return first;
}

void LevelManager::Awake() {
    eng::Ref<LevelManager> registered = FindRegistered(engine());
    if (!registered) {
        Register();
    } else if (registered.get() != this) {
        // A reloaded scene brings its own LevelManager; the first one stays.
        engine().Destroy(gameObject());
    }
}

void LevelManager::Register() {
    if (registered_) return;
    registered_ = true;
    // Registration resets this flag, so SetUseCurrentLevel has an effect only when called
    // afterwards.
    useCurrentLevel_ = false;
    // The object must survive LoadScene, or the pending restore would be lost along with the old
    // scene.
    engine().DontDestroyOnLoad(gameObject());
    RemoveLeftoverTemporaries();
    // The scene system keeps the listener, so it captures a checked handle instead of a bare this
    // pointer.
    eng::Ref<LevelManager> self(this);
    loadedListener_ = engine().scenes().AddLoadedListener([self](int, const std::string&) {
        if (LevelManager* manager = self.get()) manager->OnSceneLoaded();
    });
}

void LevelManager::OnDestroy() {
    // A duplicate that Awake discards never registered and has id 0, so it leaves the registered
    // manager's listener alone.
    if (loadedListener_ != 0) engine().scenes().RemoveLoadedListener(loadedListener_);
    loadedListener_ = 0;
    registered_ = false;
}

void LevelManager::RemoveLeftoverTemporaries() {
    std::error_code ec;
    // The error-code overloads keep a missing or unreadable data directory from throwing; the
    // cleanup then simply ends.
    fs::directory_iterator it(engine().dataDir(), ec);
    if (ec) return;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code statusError;
        if (!it->is_directory(statusError)) continue;
        const fs::path file = it->path() / STORAGE_FILE;
        if (eng::RemoveLeftoverTemporary(file.string()))
            engine().log().Debug("level store: removed the unfinished save " + file.string() +
                                 eng::kTemporaryFileSuffix);
    }
}

std::string LevelManager::GameDirectory(const std::string& name) const {
    return (fs::path(engine().dataDir()) / name).string();
}

std::string LevelManager::GameFilePath(const std::string& name) const {
    return (fs::path(engine().dataDir()) / name / STORAGE_FILE).string();
}

std::vector<std::string> LevelManager::SavedGames() const {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(engine().dataDir(), ec);
    if (ec) return names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code statusError;
        if (!it->is_directory(statusError)) continue;
        // A directory without a regular save file is not a game. The name check below is the one
        // that SaveGame, LoadGame and RemoveSavedGame apply, so a listed name is accepted by them.
        if (!fs::is_regular_file(it->path() / STORAGE_FILE, statusError)) continue;
        std::string name = it->path().filename().string();
        if (SaveName::IsValid(name)) names.push_back(std::move(name));
    }
    // By name: the folder's own order differs between file systems and would reorder the list.
    std::sort(names.begin(), names.end());
    return names;
}

bool LevelManager::ReadCurrentLevel() {
    std::string error;
    if (!LevelXml::Load(*_levelFile, GameFilePath(_currentName), error)) {
        engine().log().Debug("level store: " + error);
        return false;
    }
    pugi::xml_node current = LevelXml::CurrentLevel(*_levelFile);
    // Without a "name" attribute _currentLevel keeps its earlier value. A null node yields a null
    // attribute, so a document without "currentlevel" also passes through here.
    if (pugi::xml_attribute name = current.attribute("name")) _currentLevel = name.value();
    return true;
}

// Gives SaveGame a file to parse: it creates the directory if needed and writes the initial
// content only when no file exists, so levels saved earlier stay.
bool LevelManager::EnsureStoreExists() {
    _currentFilePath = GameFilePath(_currentName);
    std::error_code ec;
    fs::create_directories(GameDirectory(_currentName), ec);
    if (ec) {
        engine().log().Warning("level store: cannot create " + GameDirectory(_currentName) + ": " +
                               ec.message());
        return false;
    }
    if (fs::exists(_currentFilePath, ec)) return true;
    std::string error;
    if (!AtomicFile::Write(_currentFilePath, LevelXml::kInitialContent, error)) {
        engine().log().Warning("level store: " + error);
        return false;
    }
    return true;
}

IPersistable* LevelManager::FirstPersistable(eng::SceneObject object) {
    // IPersistable is not derived from Component, so each component is tested with a dynamic_cast.
    // The first match in component order wins for both saving and restoring. The pointer is
    // borrowed from the object.
    for (eng::Component* component : object.RawComponents())
        if (auto* persistable = dynamic_cast<IPersistable*>(component)) return persistable;
    return nullptr;
}

// Edits the document in memory and writes it in one step at the end, so a failure while collecting
// objects leaves the previous levels on disk.
bool LevelManager::SaveGame(const std::string& name) {
    // The name becomes part of a path, so it is checked before any directory or file is touched.
    if (!SaveName::IsValid(name)) {
        engine().log().Warning("level store: refused save name \"" + name + "\"");
        return false;
    }
    _currentName = name;
    if (!EnsureStoreExists()) return false;
    if (!ReadCurrentLevel()) return false;
    // Set after ReadCurrentLevel, which overwrites _currentLevel with the scene name stored in the
    // file.
    _currentLevel = engine().scenes().activeSceneName();

    pugi::xml_node current = LevelXml::CurrentLevel(*_levelFile);
    pugi::xml_node levels = LevelXml::Levels(*_levelFile);
    if (!current || !levels) {
        engine().log().Warning("level store: " + _currentFilePath + " is not a level store");
        return false;
    }
    pugi::xml_attribute currentName = current.attribute("name");
    if (!currentName) currentName = current.append_attribute("name");
    currentName.set_value(_currentLevel.c_str());
    // Only this scene's earlier entry is dropped; levels saved for other scenes remain in the
    // file.
    if (pugi::xml_node old = LevelXml::FindLevel(levels, _currentLevel)) levels.remove_child(old);
    pugi::xml_node level = levels.append_child("level");
    level.append_attribute("name").set_value(_currentLevel.c_str());
    pugi::xml_node items = level.append_child("sceneitems");

    for (eng::SceneObject object : engine().FindGameObjectsWithTag("Craft")) {
        IPersistable* persistable = FirstPersistable(object);
        if (!persistable) continue;
        StorageContainer container;
        container.SetNameSceneObject(object.name());
        persistable->WriteToStorage(container);
        if (container.Error() != StorageError::None) {
            engine().log().Warning("level store: save of " + object.name() +
                                   " failed: " + container.ErrorMessage());
            return false;
        }
        pugi::xml_node go = items.append_child("go");
        go.append_attribute("name").set_value(object.name().c_str());
        std::string xml = container.ToXml();
        // The container's XML is parsed into child nodes of "go". An object that stored nothing
        // keeps an empty "go", and text that does not parse aborts the save before the file is
        // written.
        if (!xml.empty() && !go.append_buffer(xml.data(), xml.size())) {
            engine().log().Warning("level store: properties of " + object.name() + " are not XML");
            return false;
        }
    }

    std::string error;
    if (!AtomicFile::Write(_currentFilePath, LevelXml::Serialize(*_levelFile), error)) {
        engine().log().Warning("level store: " + error);
        return false;
    }
    return true;
}

bool LevelManager::LoadGame(const std::string& name) {
    if (!SaveName::IsValid(name)) {
        engine().log().Warning("level store: refused load name \"" + name + "\"");
        return false;
    }
    _currentName = name;
    if (!ReadCurrentLevel()) return false;
    // The scene name comes from the file, so it must exist in the build before anything is set
    // pending.
    if (engine().scenes().IndexOf(_currentLevel) < 0) {
        engine().log().Warning("level store: saved scene \"" + _currentLevel + "\" does not exist");
        return false;
    }
    // A file must not send the player to the title, the saved-games list or any other non-game scene.
    if (!gameScenes.empty() &&
        std::find(gameScenes.begin(), gameScenes.end(), _currentLevel) == gameScenes.end()) {
        engine().log().Warning("level store: saved scene \"" + _currentLevel +
                               "\" is not a game scene; not loaded");
        return false;
    }
    // Set before LoadScene so that the listener finds it whenever the load completes.
    _needsToLoad = true;
    if (!useCurrentLevel_) {
        engine().scenes().LoadScene(_currentLevel);
    } else {
        _needsToLoad = false;
        Restore();
    }
    return true;
}

void LevelManager::OnSceneLoaded() {
    // The listener hears every scene load; only one requested by LoadGame has the flag set. It is
    // cleared before restoring so that a failed restore is not repeated on the next load.
    if (!_needsToLoad) return;
    _needsToLoad = false;
    Restore();
}

bool LevelManager::IsSaveableTemplate(eng::SceneObject templ) {
    return templ && templ.CompareTag("Craft") && FirstPersistable(templ) != nullptr;
}

// Reads the file again, finds the level by name and turns each "go" into a fresh copy of its
// template, which then reads its own properties. A level that is not found gives a null node, so
// both loops run zero times and the result is 0.
int LevelManager::Restore() {
    if (!ReadCurrentLevel()) return -1;
    pugi::xml_node level = LevelXml::FindLevelInDocument(*_levelFile, _currentLevel);
    int count = 0;
    int created = 0;
    int skipped = 0;     // not a saveable building block: unnamed, unknown or any other template
    int overBudget = 0;  // saveable, but the scene's body budget is full
    // Starts at the current number, so a restore can raise the numbering but never lower it: with
    // nameNum 5 and a restored "CraftBlue(Clone)12" it ends at 12.
    int highestNumber = createCube::nameNum;
    for (pugi::xml_node items : level.children("sceneitems")) {
        for (pugi::xml_node go : items.children("go")) {
            pugi::xml_attribute nameAttribute = go.attribute("name");
            if (!nameAttribute) {
                ++skipped;
                continue;
            }
            const std::string savedName = nameAttribute.value();
            // A file may name any template; only building blocks are rebuilt from it, so a file can
            // never spawn missiles, structures or controllers.
            eng::SceneObject templ = engine().FindTemplate(TemplateNameOf(savedName));
            if (!IsSaveableTemplate(templ)) {
                ++skipped;
                continue;
            }
            // The first block over a limit closes the restore for all later ones, without asking
            // the budget again. If the budget allows it, a file with 20005 blocks creates 20000
            // and counts 5 as over.
            if (created == kMaxRestoredObjects || overBudget > 0 || !SceneBudget::CanPlace(engine(), templ)) {
                ++overBudget;
                continue;
            }
            // Counts copies made, which is what the limit is about; count below rises only after a
            // block has read its state without error.
            ++created;
            eng::SceneObject object = engine().Instantiate(templ);
            // The block keeps the name it was saved under, running number included.
            object.SetName(savedName);
            highestNumber = std::max(highestNumber, TrailingNumber(savedName));
            IPersistable* persistable = FirstPersistable(object);
            if (!persistable) continue;
            StorageContainer container;
            container.SetNameSceneObject(object.name());
            // The container takes its properties from this "go" element. Its object name was set
            // first so that warnings and errors can tell which block they concern.
            container.FromXml(go);
            persistable->ReadFromStorage(container);
            if (container.Error() != StorageError::None) {
                engine().log().Warning("level store: restore stopped at " + object.name() + ": " +
                                       container.ErrorMessage());
                return -1;
            }
            ++count;
        }
    }
    if (skipped > 0 || overBudget > 0)
        engine().log().Warning("level store: restore of \"" + _currentName + "\" skipped " +
                               std::to_string(skipped) +
                               " objects that are not saveable building blocks and " +
                               std::to_string(overBudget) + " over the scene's budget");
    createCube::materialCounter = count;
    createCube::isLoad = true;
    // Blocks placed after the restore continue the numbering instead of repeating a restored name.
    createCube::nameNum = highestNumber;
    return count;
}

bool LevelManager::RemoveSavedGame(const std::string& name) {
    if (!SaveName::IsValid(name)) return false;
    std::error_code ec;
    fs::path directory = GameDirectory(name);
    // Only a real directory: never follow a link out of the data directory, never delete a file.
    if (!fs::is_directory(fs::symlink_status(directory, ec))) return false;
    // Deletes the directory with everything in it, not just the save file. A failure is logged
    // rather than thrown.
    fs::remove_all(directory, ec);
    if (ec) engine().log().Warning("level store: cannot remove " + directory.string() + ": " + ec.message());
    return true;
}

}  // namespace game

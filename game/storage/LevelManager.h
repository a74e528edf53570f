#pragma once
// The level store: saved games in the data directory, one directory per game holding
// "level_storage.xml". Saving writes every active "Craft" object that has a saveable component under
// the loaded scene's name; loading reloads that scene and recreates the objects from their templates
// before the new scene's first frame. One registered instance survives scene loads.

#include <memory>
#include <string>
#include <vector>

#include "engine_api/Component.h"

namespace pugi {
class xml_document;
}

namespace game {

class IPersistable;

class LevelManager : public eng::ComponentT<LevelManager> {
  public:
    /// The file name inside a saved game's directory.
    static constexpr const char* STORAGE_FILE = "level_storage.xml";
    /// Most objects one restore creates; the rest of a larger (damaged or hostile) file is skipped. The
    /// scene's body budget (SceneBudget) usually stops a restore well before this.
    static constexpr int kMaxRestoredObjects = 20000;

    /// The scenes a saved game may load (its "currentlevel"); empty allows every scene of the build.
    std::vector<std::string> gameScenes;

    LevelManager();
    /// A copy (from a template) starts unregistered with an empty document.
    LevelManager(const LevelManager& other);
    ~LevelManager() override;

    /// The registered instance; when none is registered, the first LevelManager among the scene's
    /// objects registers now. None when there is no LevelManager at all. Do not store across frames
    /// longer than needed: it is a checked handle.
    static eng::Ref<LevelManager> Instance(eng::Engine& engine);

    /// Names of the directories in the data directory that hold a save file, sorted by name;
    /// empty when the data directory is missing. Names that SaveName rejects are left out.
    std::vector<std::string> SavedGames() const;
    /// Saves the loaded scene's saveable objects as game `name`. False (and a log line) for an invalid
    /// name, a file that is not a store, a component that adds a property twice, or a failed write; the
    /// file then keeps its previous content.
    bool SaveGame(const std::string& name);
    /// Loads game `name`: reloads its saved scene and restores into it on the scene-load hook (or
    /// restores at once with UseCurrentLevel). False, with nothing pending, for an invalid name, a
    /// missing or unreadable file, or a saved scene that is not in the build list or not one of
    /// gameScenes.
    bool LoadGame(const std::string& name);
    /// Deletes game `name`'s directory with its content; true when it existed. False without touching
    /// the file system for an invalid name.
    bool RemoveSavedGame(const std::string& name);

    /// When true, LoadGame restores into the scene that is already loaded.
    bool UseCurrentLevel() const { return useCurrentLevel_; }
    void SetUseCurrentLevel(bool on) { useCurrentLevel_ = on; }

    /// Whether this instance is the registered one.
    bool isRegistered() const { return registered_; }
    /// Whether a restore waits for the next scene load.
    bool needsToLoad() const { return _needsToLoad; }
    /// The scene name last read from or written to "currentlevel".
    const std::string& currentLevel() const { return _currentLevel; }

    /// Scene-load hook: runs a pending restore.
    void OnSceneLoaded();

    void Awake() override;
    void OnDestroy() override;

  private:
    void Register();
    /// Removes the temporary files that a crash in the middle of a save left in the saved games'
    /// directories (their games keep the last complete save).
    void RemoveLeftoverTemporaries();
    std::string GameDirectory(const std::string& name) const;
    std::string GameFilePath(const std::string& name) const;
    /// Loads the current game's file into _levelFile and takes its "currentlevel" name.
    bool ReadCurrentLevel();
    bool EnsureStoreExists();
    /// Recreates the saved objects of _currentLevel; returns how many were restored, -1 on failure.
    int Restore();
    static IPersistable* FirstPersistable(eng::SceneObject object);
    /// Whether a restore may create copies of `templ`: a building block (tag "Craft") that carries a
    /// saveable component.
    static bool IsSaveableTemplate(eng::SceneObject templ);

    std::unique_ptr<pugi::xml_document> _levelFile;
    std::string _currentName;
    std::string _currentFilePath;
    std::string _currentLevel;
    bool _needsToLoad = false;
    bool useCurrentLevel_ = false;
    bool registered_ = false;
    int loadedListener_ = 0;
};

}  // namespace game

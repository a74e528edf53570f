#pragma once
// Runs of the title scene through the real binary, headless at 60 frames per second, each in a fresh
// directory of its own (data directory "data", script and report beside it).

#include <filesystem>
#include <string>

#include "engine_api/Engine.h"
#include "support/AppTestSupport.h"
#include "support/GameRunSupport.h"

namespace titletest {

/// A locale without a territory: the consent question's rules do not apply, whatever the machine's
/// own locale is, so tests of other title behaviour never meet the consent dialog.
inline constexpr const char* kNeutralLocale = "LC_ALL= LC_MESSAGES= LANG=C.UTF-8";

struct TitleRun {
    std::filesystem::path dir = apptest::TempDir();

    /// Runs the title scene for `frames` frames with `script` under the environment `env` (VAR=value
    /// words); the report is read back from `dir`.
    gametest::GameReport Run(const std::string& script, int frames, const std::string& env = kNeutralLocale) {
        apptest::WriteFile(dir / "script.txt", script);
        auto r =
            apptest::RunSandbox(dir,
                                "--headless --scene title --fixed-dt 0.016666667 --data-dir data --frames " +
                                    std::to_string(frames) + " --script script.txt --report report.json",
                                env);
        gametest::GameReport rep;
        rep.status = r.status;
        rep.err = r.err;
        rep.text = apptest::ReadFile(dir / "report.json");
        return rep;
    }
    /// A report the script wrote into `dir`.
    gametest::GameReport Read(const std::string& file) const {
        gametest::GameReport rep;
        rep.text = apptest::ReadFile(dir / file);
        return rep;
    }
    /// A file of the run's data directory.
    std::filesystem::path File(const std::string& name) const { return dir / "data" / name; }
    /// Stores the start count the next run begins from.
    void SetStartCount(int n) const {
        eng::EngineOptions o;
        o.dataDir = (dir / "data").string();
        eng::Engine e(o);
        e.settings().SetInt("STARTCOUNT", n);
    }
};

}  // namespace titletest

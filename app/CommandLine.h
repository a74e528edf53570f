#pragma once
// The sandbox command line: options, their checks and the --help text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AppConfig.h"

namespace sandbox {

struct CommandLine {
    /// Engine-facing options (the script is filled in later, once the file is read).
    eng::AppConfig config;
    /// Start scene by name or build index; empty for the title scene.
    std::string scene;
    /// Frames to run before quitting; unset runs until the game quits.
    std::optional<int64_t> frames;
    std::string scriptPath;
    /// Where the exit report goes ("-" for standard output); empty for none.
    std::string reportPath;
    std::string screenshotPath;
    /// --record FILE: the session is recorded into FILE from the first frame.
    std::string recordPath;
    /// --replay FILE: the session recorded in FILE is played back and checked.
    std::string replayPath;
    /// Frames between state checkpoints of a recording.
    int hashEvery = 60;
    /// Options given on the command line that a replay takes from its recording instead.
    std::vector<std::string> setUpOptions;
    /// True when --data-dir was given.
    bool dataDirGiven = false;
    bool help = false;
};

struct CommandLineResult {
    CommandLine options;
    /// Empty on success, else one line saying what is wrong.
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Parses the arguments after the program name; `defaultDataDir` applies without --data-dir.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args, const std::string& defaultDataDir);

/// The --help text, documenting every option.
std::string HelpText();

/// $XDG_DATA_HOME/sandbox, else ~/.local/share/sandbox, else ./sandbox-data when HOME is unset.
std::string DefaultDataDir();

}  // namespace sandbox

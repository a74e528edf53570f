#pragma once
// Helpers for driving the sandbox binary: files in a test's temporary directory and runs of the real binary.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/Fixture.h"

namespace apptest {

using testsupport::TempDir;

inline void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct RunResult {
    int status = -1;
    std::string out, err;
};

/// Runs the sandbox binary with `args` (shell words) in `dir`, with `env` (VAR=value words) set,
/// capturing both output streams.
inline RunResult RunSandbox(const std::filesystem::path& dir, const std::string& args,
                            const std::string& env = "") {
    std::string cmd =
        "cd '" + dir.string() + "' && " + env + " '" SANDBOX_BINARY "' " + args + " >stdout.txt 2>stderr.txt";
    int raw = std::system(cmd.c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadFile(dir / "stdout.txt");
    r.err = ReadFile(dir / "stderr.txt");
    return r;
}

/// Number of lines in `text`.
inline int LineCount(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

}  // namespace apptest

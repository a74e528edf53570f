#pragma once
// Reads a scripted-run file: one event per line, `FRAME VERB ARGS...`; a `#` at the start of a line
// or after a blank, outside double quotes, starts a comment; blank lines are skipped. `set` takes a
// quoted VALUE with \" and \\ escapes. The whole file is checked before anything runs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ScriptEvent.h"

namespace eng {

struct ScriptParseResult {
    /// Events in file order (stable within a frame); empty on error.
    std::vector<ScriptEvent> events;
    /// Empty on success, else one line naming the file and line: "run.txt:3: unknown verb 'jump'".
    std::string error;
    bool ok() const { return error.empty(); }
};

class ScriptParser {
  public:
    /// Parses script text; `fileName` only labels messages.
    static ScriptParseResult Parse(std::string_view text, const std::string& fileName);
    /// Reads and parses a file; an unreadable file gives an error naming it.
    static ScriptParseResult ParseFile(const std::string& path);
};

}  // namespace eng

#pragma once
// The run report: one JSON object describing the engine's state, for tests and tools. Keys, in
// order: frame, time, unscaledTime, timeScale, gravity, fixedDeltaTime, scene, statics, settings,
// camera, countsByTag, countsByName, frameTimes (frames, meanMs, p99Ms, worstMs: wall-clock work per
// frame, when the engine measures it), ui and, when asked for, objects.

#include <string>

namespace eng {

class Engine;

class Report {
  public:
    /// The report of the engine's current state as JSON text ending in a newline.
    static std::string Build(Engine& engine, bool withObjects);
    /// Writes the report to `path` ("-" is standard output); false (and a log line) when it could
    /// not be written.
    static bool Write(Engine& engine, const std::string& path, bool withObjects);
};

}  // namespace eng

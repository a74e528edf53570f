/*
 * Streams the engine's current state through a JsonWriter into one JSON object, then sends the
 * finished text to a file or standard output. Build writes the keys in a fixed order, and each
 * Write helper above it puts out one value, so its caller must have written the key or opened the
 * array first. A missing scene or camera becomes null, while frameTimes and objects are left out
 * when they do not apply. Write builds the whole text before it opens the output.
 */
#include "engine/platform/Report.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <type_traits>
#include <variant>

#include "engine/core/EngineAccess.h"
#include "engine/platform/FrameTimeSystem.h"
#include "engine/platform/JsonWriter.h"
#include "engine/platform/StateHash.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "engine_api/Ui.h"

namespace eng {

namespace {

void WriteVector(JsonWriter& w, Vector3 v) {
    w.FloatArray({v.x, v.y, v.z});
}

void WriteQuaternion(JsonWriter& w, Quaternion q) {
    w.FloatArray({q.x, q.y, q.z, q.w});
}

// The map is walked in key order, so the same counts come out in the same order in every report.
void WriteCounts(JsonWriter& w, const std::map<std::string, int64_t>& counts) {
    w.BeginObject();
    for (auto& [k, n] : counts) {
        w.Key(k);
        w.Int(n);
    }
    w.EndObject();
}

void WriteStatics(JsonWriter& w, const ReportStatics& statics) {
    w.BeginObject();
    for (auto& [name, provider] : statics.providers()) {
        w.Key(name);
        // An entry registered without a provider keeps its key and shows null; calling an empty
        // one would throw.
        if (!provider) {
            w.Null();
            continue;
        }
        // The provider runs here, at report time, so the value is the current one. The last branch
        // takes whatever is not bool, int64_t or double, so a new alternative in the variant would
        // go to String unless it gets its own branch.
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>)
                    w.Bool(v);
                else if constexpr (std::is_same_v<T, int64_t>)
                    w.Int(v);
                else if constexpr (std::is_same_v<T, double>)
                    w.Double(v);
                else
                    w.String(v);
            },
            provider());
    }
    w.EndObject();
}

// An object without a Rigidbody gives the zero vector, so each listed object has a velocity key.
Vector3 BodyVelocity(SceneObject o) {
    Ref<Rigidbody> body = o.GetComponent<Rigidbody>();
    return body ? body->velocity() : Vector3{};
}

void WriteObjects(JsonWriter& w, Engine& engine) {
    w.BeginArray();
    // Goes through the root objects, not the AllObjects list the counts use, and does not filter
    // out inactive ones.
    for (SceneObject o : engine.RootObjects()) {
        w.BeginObject();
        w.Key("name");
        w.String(o.name());
        w.Key("tag");
        w.String(o.tag());
        w.Key("position");
        WriteVector(w, o.position());
        w.Key("rotation");
        WriteQuaternion(w, o.rotation());
        w.Key("velocity");
        WriteVector(w, BodyVelocity(o));
        w.EndObject();
    }
    w.EndArray();
}

}  // namespace

std::string Report::Build(Engine& engine, bool withObjects) {
    Time& t = engine.time();
    JsonWriter w;
    w.BeginObject();
    w.Key("frame");
    w.Int(t.frameCount());
    w.Key("time");
    w.Double(t.time());
    w.Key("unscaledTime");
    w.Double(t.unscaledTime());
    w.Key("timeScale");
    w.Float(t.timeScale());
    w.Key("gravity");
    WriteVector(w, engine.physics().gravity());
    w.Key("fixedDeltaTime");
    w.Float(t.fixedDeltaTime());
    w.Key("scene");
    // A negative index means no scene is active, so the name is not asked for.
    if (engine.scenes().activeSceneIndex() >= 0)
        w.String(engine.scenes().activeSceneName());
    else
        w.Null();
    w.Key("statics");
    WriteStatics(w, engine.reportStatics());
    // The bodies' poses and velocities and the statics folded together (what a replay compares).
    w.Key("stateHash");
    w.String(StateHash::Hex(StateHash::Take(engine).total));
    w.Key("settings");
    w.BeginObject();
    for (auto& [key, text] : engine.settings().Snapshot()) {
        w.Key(key);
        // The stored text is passed on as a number's own text, with no conversion to a double here
        // that could change its digits.
        w.NumberText(text);
    }
    w.EndObject();
    w.Key("camera");
    if (SceneObject cam = engine.FindWithTag("Camera")) {
        w.BeginObject();
        w.Key("position");
        WriteVector(w, cam.position());
        w.Key("rotation");
        WriteQuaternion(w, cam.rotation());
        w.EndObject();
    } else {
        w.Null();
    }
    std::map<std::string, int64_t> byTag, byName;
    for (SceneObject o : engine.AllObjects()) {
        // Counts cover objects that are active together with their parents: two active objects and
        // one inactive one with the same tag count as 2.
        if (!o.activeInHierarchy()) continue;
        ++byTag[o.tag()];
        ++byName[o.name()];
    }
    w.Key("countsByTag");
    WriteCounts(w, byTag);
    w.Key("countsByName");
    WriteCounts(w, byName);
    // Wall-clock work per frame so far, when the engine measures it (engines built by CreateEngine).
    if (const auto* timer = EngineAccess::FindSystem<FrameTimeSystem>(engine)) {
        FrameTimeSummary s = timer->Summary();
        w.Key("frameTimes");
        w.BeginObject();
        w.Key("frames");
        w.Int(s.frames);
        w.Key("meanMs");
        w.Double(s.meanMs);
        w.Key("p99Ms");
        w.Double(s.p99Ms);
        w.Key("worstMs");
        w.Double(s.worstMs);
        w.EndObject();
    }
    w.Key("ui");
    w.BeginArray();
    for (const Ui::Pressable& p : engine.ui().Pressables()) {
        w.BeginObject();
        w.Key("name");
        w.String(p.name);
        w.Key("interactable");
        w.Bool(p.interactable);
        w.Key("text");
        w.String(p.text);
        w.EndObject();
    }
    w.EndArray();
    if (withObjects) {
        w.Key("objects");
        WriteObjects(w, engine);
    }
    w.EndObject();
    return w.text();
}

bool Report::Write(Engine& engine, const std::string& path, bool withObjects) {
    std::string text = Build(engine, withObjects);
    if (path == "-") {
        // The flush is part of the test because fwrite may only have filled the buffer, and a full
        // disk or closed pipe shows up when it is emptied.
        bool ok = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
        if (!ok) engine.log().Error("cannot write the report to standard output");
        return ok;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing first brings out write errors that the destructor would swallow. A failed open is
    // caught by the same test, since the stream is then already in a failed state and the output
    // above does nothing.
    out.flush();
    if (!out) {
        engine.log().Error("cannot write the report to " + path);
        return false;
    }
    return true;
}

}  // namespace eng

/*
 * Folds the rigid bodies and the reported shared values of an engine into a 64-bit FNV-1a hash,
 * and turns two such checkpoints into a line saying where they part. Take hashes each body and
 * each value separately, stores those 32-bit parts and then folds them into the total.
 * FirstDifference walks the stored parts in the same order, bodies before values. It also reads
 * names, positions and present values from the engine, so call it while the engine still holds the
 * state `replayed` was taken from.
 */
#include "engine/platform/StateHash.h"

#include <charconv>
#include <cstring>
#include <variant>

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"

namespace eng {

namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

struct Fnv {
    uint64_t h = kFnvOffset;
    // Xor before multiply makes this FNV-1a; the product wraps modulo 2^64 by design. The state
    // carries over between calls, so feeding data in pieces gives the same hash as feeding it in
    // one go.
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * kFnvPrime;
    }
    // Hashes bit patterns, not numeric values: 0.0f and -0.0f compare equal but hash differently.
    void Floats(std::initializer_list<float> values) {
        for (float f : values) {
            uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            Bytes(&bits, sizeof bits);
        }
    }
    void U64(uint64_t v) { Bytes(&v, sizeof v); }
    // Mixes the upper half into the lower, so the 32-bit result depends on the whole state.
    uint32_t Folded() const { return static_cast<uint32_t>(h ^ (h >> 32)); }
};

uint32_t BodyHash(const Rigidbody& body) {
    Vector3 p = body.position(), v = body.velocity(), w = body.angularVelocity();
    Quaternion q = body.rotation();
    Fnv f;
    f.Floats({p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z, w.x, w.y, w.z});
    return f.Folded();
}

/// A shared value as the text the report shows, so that the hash follows what the report says.
std::string ValueText(const ReportStatics::Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Bool needs its own branch because std::to_chars does not accept it.
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else {
                char buf[64];
                // Without a format or precision, a floating-point number comes out as the shortest
                // text that reads back to the same value. No terminator is written, so the string
                // ends at r.ptr.
                auto r = std::to_chars(buf, buf + sizeof buf, v);
                return std::string(buf, r.ptr);
            }
        },
        value);
}

std::string VectorText(Vector3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.4g, %.4g, %.4g)", v.x, v.y, v.z);
    return buf;
}

}  // namespace

StateCheckpoint StateHash::Take(Engine& engine) {
    StateCheckpoint c;
    c.frame = engine.time().frameCount();
    for (const Ref<Rigidbody>& body : engine.FindObjectsOfType<Rigidbody>())
        if (const Rigidbody* b = body.get()) c.bodies.push_back(BodyHash(*b));
    for (const auto& [name, provider] : engine.reportStatics().providers()) {
        // A name with an empty provider still gets an entry, which keeps later values at their
        // positions for the index-by-index comparison.
        std::string text = provider ? ValueText(provider()) : "null";
        Fnv f;
        f.Bytes(text.data(), text.size());
        c.statics.emplace_back(name, f.Folded());
    }
    Fnv total;
    // Folding the count first marks where the body hashes end and the shared values begin.
    total.U64(c.bodies.size());
    total.Bytes(c.bodies.data(), c.bodies.size() * sizeof(uint32_t));
    for (const auto& [name, h] : c.statics) {
        total.Bytes(name.data(), name.size() + 1);  // with its terminator, so names cannot run together
        total.U64(h);
    }
    c.total = total.h;
    return c;
}

std::string StateHash::Hex(uint64_t total) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(total));
    return buf;
}

std::string StateHash::FirstDifference(Engine& engine, const StateCheckpoint& recorded,
                                       const StateCheckpoint& replayed) {
    // The frame numbers are not compared; equal states from different frames count as equal.
    if (recorded.total == replayed.total && recorded.bodies == replayed.bodies &&
        recorded.statics == replayed.statics)
        return {};
    const size_t common = std::min(recorded.bodies.size(), replayed.bodies.size());
    // Stays at `common` when the shared positions match, leaving only a difference in length. With
    // 3 bodies recorded and 5 replayed, all three equal, `first` is 3 and the report names body 4
    // as not in the recording.
    size_t first = common;
    for (size_t i = 0; i < common; ++i)
        if (recorded.bodies[i] != replayed.bodies[i]) {
            first = i;
            break;
        }
    const std::string counts = " of " + std::to_string(replayed.bodies.size()) + " in the replay, " +
                               std::to_string(recorded.bodies.size()) + " recorded";
    if (first < replayed.bodies.size() &&
        (first < common || replayed.bodies.size() > recorded.bodies.size())) {
        std::vector<Ref<Rigidbody>> bodies = engine.FindObjectsOfType<Rigidbody>();
        std::string what = first < common ? "differs" : "is not in the recording";
        // The index comes from the checkpoint but is applied to the engine's present list, so it
        // is checked again; if no body is there, the line below reports the position alone.
        if (first < bodies.size() && bodies[first]) {
            const Rigidbody& b = *bodies[first].get();
            return "first differing object: '" + b.gameObject().name() + "' (rigid body " +
                   std::to_string(first + 1) + counts + ") " + what + ", now at " + VectorText(b.position()) +
                   " moving " + VectorText(b.velocity());
        }
        return "first differing object: rigid body " + std::to_string(first + 1) + counts + " " + what;
    }
    // Only a shorter replay gets here: with 5 recorded and 3 matching bodies replayed, body 4 is
    // reported missing.
    if (first < recorded.bodies.size())
        return "first differing object: rigid body " + std::to_string(first + 1) + counts +
               " is missing from the replay";
    // Runs to the longer list, so an extra value at the end counts as a difference. Entries are
    // matched by position, name and hash together.
    for (size_t i = 0; i < std::max(recorded.statics.size(), replayed.statics.size()); ++i) {
        if (i < recorded.statics.size() && i < replayed.statics.size() &&
            recorded.statics[i] == replayed.statics[i])
            continue;
        const std::string& name =
            i < replayed.statics.size() ? replayed.statics[i].first : recorded.statics[i].first;
        std::string now = "absent";
        for (const auto& [n, provider] : engine.reportStatics().providers())
            if (n == name && provider) now = ValueText(provider());
        return "first differing value: the shared value '" + name + "' (now " + now + ")";
    }
    // The parts agree and only the totals differ, so there is nothing more exact to name.
    return "the state hash differs (" + Hex(recorded.total) + " recorded, " + Hex(replayed.total) +
           " replayed)";
}

}  // namespace eng

/*
 * Turns a sound name into a clip: Get tries its cache first, then checks the name against the list
 * of known ones, and only then synthesizes and stores the clip. The rate fixed at construction
 * goes to every builder. Unknown names are not stored, so each request for one is logged again.
 */
#include "content/audio/GameSounds.h"

#include <algorithm>
#include <cstdio>

#include "content/audio/Effects.h"
#include "content/audio/Music.h"

namespace content {
namespace {

eng::AudioClip Build(std::string_view name, int rate) {
    using namespace sounds;
    const std::string n(name);
    if (name == kSandboxMusic) return BuildSandboxMusic(rate, n);
    if (name == kShowMusic) return BuildShowMusic(rate, n);
    if (name == kCreate) return BuildCreatePop(rate, n);
    if (name == kMissile) return BuildMissileWhoosh(rate, n);
    if (name == kExplosionNear1) return BuildExplosionNear(rate, n, 1001);
    if (name == kExplosionNear2) return BuildExplosionNear(rate, n, 2002);
    if (name == kExplosionFar1) return BuildExplosionFar(rate, n, 3003);
    if (name == kExplosionFar2) return BuildExplosionFar(rate, n, 4004);
    if (name == kClick) return BuildClick(rate, n);
    if (name == kFuse) return BuildFuseHiss(rate, n);
    if (name == kTurretShot) return BuildTurretShot(rate, n);
    if (name == kBombWhistle) return BuildBombWhistle(rate, n);
    // A name added to kAll needs a line above too, or Get would store this empty clip and log
    // nothing.
    return {};
}

}  // namespace

bool GameSounds::Has(std::string_view name) {
    return std::find(sounds::kAll.begin(), sounds::kAll.end(), name) != sounds::kAll.end();
}

eng::AudioClip GameSounds::Get(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    if (!Has(name)) {
        std::fprintf(stderr, "[audio] unknown game sound '%.*s'\n", static_cast<int>(name.size()),
                     name.data());
        return {};
    }
    eng::AudioClip clip = Build(name, sampleRate_);
    cache_.emplace(std::string(name), clip);
    return clip;
}

}  // namespace content

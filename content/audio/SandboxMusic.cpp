#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/Instruments.h"
#include "content/audio/Music.h"
#include "content/audio/Reverb.h"

namespace content {
namespace {

constexpr double kBeat = 0.5;  // 120 beats per minute
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 16;

// A chord as its root (for the bass) and three voicing notes around middle C.
struct Chord {
    int root;
    std::array<int, 3> voicing;
};

constexpr Chord kC{48, {60, 64, 67}}, kG{43, {59, 62, 67}}, kAm{45, {60, 64, 69}}, kF{41, {60, 65, 69}},
    kDm{50, {62, 65, 69}}, kEm{52, {59, 64, 67}};

// Melody as (beat within its 4-bar phrase, length in beats, MIDI note).
struct MelodyNote {
    double beat, beats;
    int midi;
};

const std::vector<MelodyNote> kPhraseA = {
    {0, 1, 76},   {1, .5, 79},    {1.5, .5, 76}, {2, 1, 72},   {3, .5, 74},    {3.5, .5, 76},  // C
    {4, 1, 74},   {5, .5, 71},    {5.5, .5, 74}, {6, 1.5, 79},                                 // G
    {8, .5, 72},  {8.5, .5, 76},  {9, 1, 81},    {10, .5, 79}, {10.5, .5, 76}, {11, 1, 72},    // Am
    {12, .5, 69}, {12.5, .5, 72}, {13, 1, 77},   {14, .5, 76}, {14.5, .5, 74}, {15, 1, 72},    // F
};
const std::vector<MelodyNote> kPhraseA2 = {
    {0, 1, 76},   {1, .5, 79},    {1.5, .5, 81}, {2, 1, 79},  {3, 1, 76},   // C
    {4, 1, 74},   {5, .5, 71},    {5.5, .5, 74}, {6, 1, 79},  {7, 1, 83},   // G
    {8, 1.5, 84}, {9.5, .5, 83},  {10, 1, 81},   {11, 1, 76},               // Am
    {12, .5, 77}, {12.5, .5, 76}, {13, 1, 74},   {14, 1, 72}, {15, 1, 74},  // F
};
const std::vector<MelodyNote> kPhraseB = {
    {0, 2, 74},   {2, 1, 77},    {3, 1, 81},                // Dm
    {4, 2, 76},   {6, 1, 79},    {7, 1, 83},                // Em
    {8, 1.5, 81}, {9.5, .5, 79}, {10, 1, 77}, {11, 1, 81},  // F
    {12, 3, 79},                                            // G
};
// Ends early so that the loop's start begins from silence.
const std::vector<MelodyNote> kPhraseA3 = {
    {0, 1, 76},  {1, .5, 79},   {1.5, .5, 76},  {2, 1, 72},     {3, .5, 74}, {3.5, .5, 76},  // C
    {4, 1, 74},  {5, .5, 71},   {5.5, .5, 74},  {6, 2, 79},                                  // G
    {8, .5, 81}, {8.5, .5, 79}, {9, .5, 77},    {9.5, .5, 76},  {10, 1, 77}, {11, 1, 81},    // F
    {12, 1, 79}, {13, .5, 77},  {13.5, .5, 76}, {14, 1.25, 74},                              // G
};

// What the pieces of one rendering share.
struct Render {
    Render(int sampleRate, std::string clipName)
        : name(std::move(clipName)),
          mix(sampleRate, 2, kBars * kBar, /*wrap=*/true),
          room(sampleRate, 0.55f, 0.45f) {}
    std::string name;
    SoundBuffer mix;
    Reverb room;
    std::uint32_t seed = 1;
};

const Chord kProgression[kBars] = {kC, kG, kAm, kF, kC, kG, kAm, kF, kDm, kEm, kF, kG, kC, kG, kF, kG};

// Pad and bass of one bar.
void AddHarmony(Render& r, int bar) {
    const double t0 = bar * kBar;
    const Chord& chord = kProgression[bar];
    const bool last = bar == kBars - 1;
    // Pad: the chord held through the bar, overlapping into the next one.
    for (int midi : chord.voicing) {
        AddPad(r.mix,
               {t0, last ? kBar - 0.55 : kBar, static_cast<double>(midi), 0.10f, (midi % 3 - 1) * 0.5f});
    }
    // Bass: root, root, fifth, octave, fifth on a bouncy rhythm.
    const double bassBeats[][2] = {{0, 1}, {1.5, 0.5}, {2, 1}, {3, 0.5}, {3.5, 0.5}};
    const int bassOffsets[] = {0, 0, 7, 12, 7};
    for (int i = 0; i < 5; ++i) {
        if (last && i == 4) break;
        AddBass(r.mix, {t0 + bassBeats[i][0] * kBeat, bassBeats[i][1] * kBeat * 0.85,
                        static_cast<double>(chord.root + bassOffsets[i]), 0.32f, 0.0f});
    }
}

// Arpeggio and drums of one bar.
void AddRhythm(Render& r, int bar) {
    const double t0 = bar * kBar;
    const Chord& chord = kProgression[bar];
    const bool last = bar == kBars - 1;
    // Plucked arpeggio in sixteenths, up and down the chord an octave higher.
    const int arpOrder[] = {0, 1, 2, 1};
    for (int step = 0; step < (last ? 12 : 16); ++step) {
        const int midi = chord.voicing[arpOrder[step % 4]] + 12;
        AddPluck(r.mix,
                 {t0 + step * kBeat / 4, kBeat / 4 * 0.9, static_cast<double>(midi),
                  step % 4 == 0 ? 0.16f : 0.11f, 0.45f},
                 r.seed++);
    }
    // Drums: kick on 1 and 3 (and the "and" of 3 every other bar), snare on 2 and 4, hats on eighths.
    AddKick(r.mix, t0, 0.55f);
    AddKick(r.mix, t0 + 2 * kBeat, 0.5f);
    if (bar % 2 == 1 && !last) AddKick(r.mix, t0 + 2.5 * kBeat, 0.35f);
    AddSnare(r.mix, t0 + kBeat, 0.22f, r.seed++);
    if (!last) AddSnare(r.mix, t0 + 3 * kBeat, 0.22f, r.seed++);
    for (int eighth = 0; eighth < (last ? 6 : 8); ++eighth) {
        AddHat(r.mix, t0 + eighth * kBeat / 2, eighth % 2 ? 0.09f : 0.05f, 0.3f, r.seed++);
    }
}

// Melody notes [from, to) of one 4-bar section.
void AddMelody(Render& r, int section, std::size_t from, std::size_t to) {
    const std::vector<MelodyNote>* phrases[4] = {&kPhraseA, &kPhraseA2, &kPhraseB, &kPhraseA3};
    const std::vector<MelodyNote>& phrase = *phrases[section];
    const double s0 = section * 4 * kBar;
    for (std::size_t i = from; i < to && i < phrase.size(); ++i) {
        const MelodyNote& n = phrase[i];
        AddBell(r.mix,
                {s0 + n.beat * kBeat, n.beats * kBeat * 0.92, static_cast<double>(n.midi), 0.22f, -0.25f});
    }
}

}  // namespace

std::vector<std::function<void()>> SandboxMusicSteps(int sampleRate, const std::string& name,
                                                     std::shared_ptr<eng::AudioClip> out) {
    auto r = std::make_shared<Render>(sampleRate, name);
    std::vector<std::function<void()>> steps;
    for (int bar = 0; bar < kBars; ++bar) {
        steps.emplace_back([r, bar] { AddHarmony(*r, bar); });
        steps.emplace_back([r, bar] { AddRhythm(*r, bar); });
    }
    // Melody: one 4-bar phrase per section, each in two halves.
    for (std::size_t section = 0; section < 4; ++section) {
        steps.emplace_back([r, section] { AddMelody(*r, static_cast<int>(section), 0, 10); });
        steps.emplace_back([r, section] { AddMelody(*r, static_cast<int>(section), 10, 100); });
    }
    // The room runs through the loop twice (its tail rings into the start), in slices.
    constexpr int kSlices = 8;
    const std::size_t frames = r->mix.Frames();
    const std::size_t slice = (frames + kSlices - 1) / kSlices;
    for (int i = 0; i < kSlices; ++i)
        steps.emplace_back([r, i, slice] { r->room.Prime(r->mix, i * slice, (i + 1) * slice); });
    for (int i = 0; i < kSlices; ++i)
        steps.emplace_back([r, i, slice] { r->room.Mix(r->mix, 0.9f, i * slice, (i + 1) * slice); });
    steps.emplace_back([r] { r->mix.Normalize(0.0f); });
    // Saturation glues the mix and rounds off the drum peaks.
    constexpr int kSaturateSlices = 4;
    const std::size_t satSlice = (frames + kSaturateSlices - 1) / kSaturateSlices;
    for (int i = 0; i < kSaturateSlices; ++i)
        steps.emplace_back([r, i, satSlice] { r->mix.Saturate(1.2f, i * satSlice, (i + 1) * satSlice); });
    steps.emplace_back([r] {
        // 10 ms ramps: the first play starts from silence and the loop seam jumps by far less than one step.
        r->mix.FadeIn(0.01);
        r->mix.FadeOut(0.01);
        r->mix.Normalize(-1.0f);
    });
    steps.emplace_back([r, out] {
        if (out) *out = r->mix.ToClip(r->name, /*asInt16=*/true);
    });
    return steps;
}

eng::AudioClip BuildSandboxMusic(int sampleRate, const std::string& name) {
    auto clip = std::make_shared<eng::AudioClip>();
    for (auto& step : SandboxMusicSteps(sampleRate, name, clip)) step();
    return *clip;
}

}  // namespace content

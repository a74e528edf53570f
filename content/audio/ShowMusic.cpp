#include <array>

#include "content/audio/Instruments.h"
#include "content/audio/Music.h"
#include "content/audio/Reverb.h"

namespace content {
namespace {

constexpr double kBeat = 60.0 / 90.0;  // 90 beats per minute
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 24;
constexpr double kTail = 2.0;  // the last chord rings out after the final bar

struct Chord {
    int root;
    std::array<int, 3> voicing;
};

constexpr Chord kAm{45, {57, 60, 64}}, kF{41, {57, 60, 65}}, kC{48, {55, 60, 64}}, kG{43, {55, 59, 62}},
    kDm{50, {57, 62, 65}}, kE{40, {56, 59, 64}}, kEm{40, {55, 59, 64}};

// Sections: 0 intro, 1 theme, 2 bright theme with drums, 3 finale.
int Section(int bar) {
    return bar < 4 ? 0 : bar < 12 ? 1 : bar < 20 ? 2 : 3;
}

}  // namespace

eng::AudioClip BuildShowMusic(int sampleRate, const std::string& name) {
    SoundBuffer mix(sampleRate, 2, kBars * kBar + kTail);
    const Chord progression[kBars] = {kAm, kF, kC,  kG,  kAm, kF, kC,  kG, kDm, kAm, kF,  kE,
                                      kC,  kG, kAm, kEm, kF,  kC, kDm, kG, kF,  kG,  kAm, kAm};
    std::uint32_t seed = 100;

    for (int bar = 0; bar < kBars; ++bar) {
        const double t0 = bar * kBar;
        const Chord& chord = progression[bar];
        const int section = Section(bar);
        const bool finalChord = bar >= kBars - 2;
        if (finalChord && bar == kBars - 1) continue;  // the final chord is held over two bars

        // Strings hold the chord; in the finale they double an octave up.
        const double hold = finalChord ? 2 * kBar : kBar;
        const float strings = section == 0 ? 0.16f : section == 3 ? 0.1f : 0.085f;
        for (int midi : chord.voicing) {
            AddStrings(mix, {t0, hold, static_cast<double>(midi), strings, (midi % 3 - 1) * 0.6f}, seed++);
            if (section >= 2) {
                AddStrings(mix,
                           {t0, hold, static_cast<double>(midi + 12), strings * 0.5f, (1 - midi % 3) * 0.6f},
                           seed++);
            }
        }
        // Music box: eighth-note arpeggio two octaves up (quieter under the finale).
        const int arp[] = {0, 1, 2, 1, 0, 2, 1, 2};
        const int steps = finalChord ? 4 : 8;
        for (int step = 0; step < steps; ++step) {
            const int midi = chord.voicing[arp[step]] + 12;
            AddBell(mix,
                    {t0 + step * kBeat / 2, kBeat * 0.8, static_cast<double>(midi),
                     section == 3   ? 0.06f
                     : section == 0 ? 0.16f
                                    : 0.09f,
                     0.5f},
                    4.0, 1.1);
        }
        // Bass from the theme on: half notes on the root and fifth.
        if (section >= 1) {
            AddBass(mix, {t0, 2 * kBeat * 0.9, static_cast<double>(chord.root), 0.28f, 0.0f});
            AddBass(mix, {t0 + 2 * kBeat, finalChord ? 4 * kBeat : 2 * kBeat * 0.9,
                          static_cast<double>(finalChord ? chord.root : chord.root + 7), 0.26f, 0.0f});
            AddTimpani(mix, t0, chord.root, bar % 4 == 0 ? 0.35f : 0.22f, seed++);
        }
        // Light drums in the bright theme.
        if (section == 2) {
            for (int beat = 0; beat < 4; ++beat) {
                if (beat % 2 == 0) AddKick(mix, t0 + beat * kBeat, 0.38f);
                if (beat % 2 == 1) AddSnare(mix, t0 + beat * kBeat, 0.14f, seed++);
                AddHat(mix, t0 + beat * kBeat, 0.05f, -0.3f, seed++);
                AddHat(mix, t0 + (beat + 0.5) * kBeat, 0.07f, -0.3f, seed++);
            }
        }
        // Melody from the theme on: a motif on the chord tones an octave up, varied bar by bar.
        if (section == 1 || section == 2) {
            const double rhythm[] = {1.5, 0.5, 1.0, 1.0};
            const int shapes[4][4] = {{2, 1, 0, 1}, {0, 1, 2, 2}, {1, 2, 1, 0}, {2, 2, 1, 0}};
            double beat = 0;
            for (int i = 0; i < 4; ++i) {
                const int midi = chord.voicing[shapes[bar % 4][i]] + 12 + (section == 2 ? 12 : 0) * (i == 0);
                AddBell(mix,
                        {t0 + beat * kBeat, rhythm[i] * kBeat * 0.95, static_cast<double>(midi),
                         section == 2 ? 0.16f : 0.13f, -0.2f},
                        1.0, 0.9);
                beat += rhythm[i];
            }
        }
    }
    // Finale: a swell into bar 20, a timpani roll and a last big hit.
    AddSwell(mix, 19 * kBar, kBar, 0.12f, 7);
    for (int hit = 0; hit < 16; ++hit) {
        AddTimpani(mix, 20 * kBar + hit * kBeat / 2, 45 + (hit % 2) * 7, 0.1f + 0.012f * hit, seed++);
    }
    AddSwell(mix, 21 * kBar, kBar, 0.14f, 9);
    AddTimpani(mix, 22 * kBar, 33, 0.55f, seed++);
    AddKick(mix, 22 * kBar, 0.6f);

    Reverb hall(sampleRate, 0.8f, 0.35f);
    hall.Apply(mix, 1.2f, /*loop=*/false);
    mix.Normalize(0.0f);
    mix.Saturate(1.1f);
    mix.FadeIn(0.05);
    mix.FadeOut(kTail + 1.0);
    mix.Normalize(-1.0f);
    return mix.ToClip(name, /*asInt16=*/true);
}

}  // namespace content

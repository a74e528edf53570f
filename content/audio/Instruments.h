#pragma once
// Synthesized instruments that render single notes into a SoundBuffer for the game's music.

#include <cstdint>

#include "content/audio/SoundBuffer.h"

namespace content {

/// One note: start and held length in seconds, pitch as a MIDI number, linear gain and stereo pan (-1..1).
struct Note {
    double start = 0;
    double length = 0;
    double midi = 60;
    float gain = 1.0f;
    float pan = 0.0f;
};

/// Warm pad: three detuned band-limited saws through a low-pass, slow attack and release.
void AddPad(SoundBuffer& out, const Note& note, float cutoffHz = 1600.0f, double attack = 0.25,
            double release = 0.5);
/// String section: five detuned saws with a gentle vibrato and a very slow attack.
void AddStrings(SoundBuffer& out, const Note& note, std::uint32_t seed);
/// Round bass: a sine with two soft harmonics and a plucked envelope.
void AddBass(SoundBuffer& out, const Note& note);
/// Bell-like lead: two-operator FM whose brightness fades after the strike.
void AddBell(SoundBuffer& out, const Note& note, double ratio = 2.0, double brightness = 2.2);
/// Plucked string (delay-line synthesis); rings out naturally and is damped at the end of the note.
void AddPluck(SoundBuffer& out, const Note& note, std::uint32_t seed);
/// Kick drum at `start`: a sine falling from 150 Hz to 48 Hz.
void AddKick(SoundBuffer& out, double start, float gain);
/// Snare at `start`: band-passed noise over a short tone.
void AddSnare(SoundBuffer& out, double start, float gain, std::uint32_t seed);
/// Closed hi-hat at `start` (`decay` seconds for an open one).
void AddHat(SoundBuffer& out, double start, float gain, float pan, std::uint32_t seed, double decay = 0.025);
/// Timpani-like low drum: a damped sine with a little pitch drop and a soft mallet noise.
void AddTimpani(SoundBuffer& out, double start, double midi, float gain, std::uint32_t seed);
/// Cymbal swell over `length` seconds: high noise rising to its end, then a short ring.
void AddSwell(SoundBuffer& out, double start, double length, float gain, std::uint32_t seed);

}  // namespace content

/*
 * Renders notes and drum hits sample by sample and adds them to a shared buffer. Each instrument
 * turns its start time into a first frame, works out how many frames it sounds for, and then
 * shapes an oscillator or noise source with an envelope. Oscillator phases, filters and noise
 * generators live only for one call, so notes share nothing but the buffer, and a given seed
 * repeats the same sound.
 */
#include "content/audio/Instruments.h"

#include <cmath>
#include <vector>

#include "content/audio/Biquad.h"
#include "content/audio/Envelope.h"
#include "content/audio/Noise.h"
#include "content/audio/OnePole.h"

namespace content {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Correction that removes most aliasing from the jump of a naive saw.
double PolyBlep(double t, double dt) {
    // Just after the wrap the correction climbs from -1 to 0, and just before it from 0 to 1.
    // Saw::Next subtracts it, so phase 0 gives -1 - (-1) = 0, the middle of the jump. The two
    // ranges stay apart while dt is below 0.5.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

struct Saw {
    double phase = 0;
    float Next(double increment) {
        phase += increment;
        // One subtraction is enough to keep the phase in [0, 1) as long as the increment is below
        // 1, that is, the pitch is below the sample rate.
        if (phase >= 1.0) phase -= 1.0;
        return static_cast<float>(2.0 * phase - 1.0 - PolyBlep(phase, increment));
    }
};

}  // namespace

void AddPad(SoundBuffer& out, const Note& note, float cutoffHz, double attack, double release) {
    const double rate = out.SampleRate();
    const double hz = NoteHz(note.midi);
    const double detune[] = {-0.09, 0.0, 0.11};  // semitones
    Saw saws[3];
    // Staggered phases (0, 0.31, 0.62) keep the three saws from jumping together at the start of
    // the note.
    for (int i = 0; i < 3; ++i) saws[i].phase = 0.31 * i;
    Biquad filter;
    filter.SetLowpass(cutoffHz, 0.7f, static_cast<float>(rate));
    const std::size_t first = out.FrameAt(note.start);
    // The release comes on top of the held length: at 44100 Hz, a 1 s note with a 0.5 s release
    // takes 66150 frames.
    const auto count = static_cast<std::size_t>((note.length + release) * rate);
    double increment[3];
    // Semitones become a frequency ratio: 0.11 gives 2^(0.11/12), about 1.0064, so a 440 Hz note
    // gets a voice near 442.8 Hz that beats slowly against the centre one.
    for (int k = 0; k < 3; ++k) increment[k] = hz * std::pow(2.0, detune[k] / 12.0) / rate;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = i / rate;
        float v = 0;
        for (int k = 0; k < 3; ++k) v += saws[k].Next(increment[k]);
        v = filter.Process(v / 3.0f);
        out.Add(first + i, v * note.gain * Adsr(t, note.length, attack, 0.4, 0.8, release), note.pan);
    }
}

void AddStrings(SoundBuffer& out, const Note& note, std::uint32_t seed) {
    const double rate = out.SampleRate();
    const double hz = NoteHz(note.midi);
    const double release = 0.9;
    Noise noise(seed);
    Saw saws[5];
    double increment[5];
    double vibratoDepth[5];
    for (int k = 0; k < 5; ++k) {
        // Each voice draws its phase, detune and vibrato depth from the noise in this order;
        // changing the order changes the sound of every seed.
        saws[k].phase = noise.Unit();
        // The voices sit at -0.12, -0.06, 0, 0.06 and 0.12 semitones, each shifted at random by up
        // to 0.02.
        const double detune = (k - 2) * 0.06 + 0.02 * noise.Next();  // semitones
        increment[k] = hz * std::pow(2.0, detune / 12.0) / rate;
        vibratoDepth[k] = 0.08 * (0.6 + 0.4 * noise.Next());  // players of a section never bend in unison
    }
    const double vibratoPhase = kTwoPi * noise.Unit();
    // A vibrato of a few hundredths of a semitone scales the rate almost linearly: 2^(x/12) ~ 1 + x*ln2/12.
    constexpr double kSemitone = 0.057762265;
    Biquad filter;
    filter.SetLowpass(2400.0f, 0.6f, static_cast<float>(rate));
    OnePole body(180.0f, static_cast<float>(rate));
    const std::size_t first = out.FrameAt(note.start);
    const auto count = static_cast<std::size_t>((note.length + release) * rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = i / rate;
        float v = 0;
        // The vibrato grows in over the first 0.8 s, so at 0.4 s it has half its depth.
        const double lfo = std::sin(kTwoPi * 5.2 * t + vibratoPhase) * std::fmin(t / 0.8, 1.0);
        for (int k = 0; k < 5; ++k)
            v += saws[k].Next(increment[k] * (1.0 + kSemitone * vibratoDepth[k] * lfo));
        v = filter.Process(v / 5.0f);
        v = body.High(v);  // leaves the low end to the bass
        out.Add(first + i, v * note.gain * Adsr(t, note.length, 0.6, 0.5, 0.85, release), note.pan);
    }
}

void AddBass(SoundBuffer& out, const Note& note) {
    const double rate = out.SampleRate();
    const double hz = NoteHz(note.midi);
    const double release = 0.06;
    const std::size_t first = out.FrameAt(note.start);
    const auto count = static_cast<std::size_t>((note.length + release) * rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = i / rate;
        // The pitch is constant, so the phase can come straight from the time; AddKick and
        // AddTimpani bend the pitch and have to accumulate it.
        const double p = kTwoPi * hz * t;
        // The second harmonic fades within a few tenths of a second, which leaves the attack
        // brighter than the held note.
        const double tone =
            std::sin(p) + 0.35 * std::sin(2 * p) * std::exp(-t / 0.15) + 0.12 * std::sin(3 * p);
        // Dividing by tanh(1.4), about 0.885, maps a tone of 1 back to 1; higher peaks are
        // squeezed below about 1.13.
        const float v = static_cast<float>(std::tanh(1.4 * tone) / std::tanh(1.4));
        out.Add(first + i, v * note.gain * Adsr(t, note.length, 0.006, 0.3, 0.55, release), note.pan);
    }
}

void AddBell(SoundBuffer& out, const Note& note, double ratio, double brightness) {
    const double rate = out.SampleRate();
    const double hz = NoteHz(note.midi);
    const double release = 0.12;
    const std::size_t first = out.FrameAt(note.start);
    const auto count = static_cast<std::size_t>((note.length + release) * rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = i / rate;
        // With the default brightness the modulation index falls from 2.45 towards 0.25, so some
        // overtones remain to the end.
        const double index = brightness * std::exp(-t / 0.18) + 0.25;
        const double v = std::sin(kTwoPi * hz * t + index * std::sin(kTwoPi * hz * ratio * t));
        // The first envelope is the decay of the strike; the second holds at full level and only
        // shapes the note's edges.
        const double amp = Percussive(t, 0.004, 0.7) * Adsr(t, note.length, 0.001, 0.0, 1.0, release);
        out.Add(first + i, static_cast<float>(v * amp) * note.gain, note.pan);
    }
}

void AddPluck(SoundBuffer& out, const Note& note, std::uint32_t seed) {
    const double rate = out.SampleRate();
    // The delay line's length sets the pitch, which must stay below the sample rate: an empty line
    // would make the modulo below divide by zero.
    const double period = rate / NoteHz(note.midi);
    const auto length = static_cast<std::size_t>(period);
    const double fraction = period - static_cast<double>(length);  // tuned by a one-sample all-pass
    // At 44100 Hz, a 440 Hz note has a period of 100.227 samples: the line holds 100, and a
    // coefficient of about 0.63 makes the all-pass delay low frequencies by the other 0.227.
    const float allPass = static_cast<float>((1.0 - fraction) / (1.0 + fraction));
    Noise noise(seed);
    std::vector<float> line(length);
    OnePole soften(3500.0f, static_cast<float>(rate));
    for (float& s : line) s = soften.Low(noise.Next());
    const double release = 0.08;
    const std::size_t first = out.FrameAt(note.start);
    const auto count = static_cast<std::size_t>((note.length + release) * rate);
    std::size_t pos = 0;
    float previous = 0, apIn = 0, apOut = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = i / rate;
        const float current = line[pos];
        // Averaging neighbouring samples damps high partials faster than low ones on each trip
        // round the line, and 0.996 makes the whole string die away.
        const float averaged = 0.996f * 0.5f * (current + previous);
        previous = current;
        // apIn still holds the previous input here, so it may be updated only after this line.
        apOut = allPass * (averaged - apOut) + apIn;
        apIn = averaged;
        line[pos] = apOut;
        pos = (pos + 1) % length;
        // A 3 ms ramp keeps the burst of noise at the start from clicking.
        const float amp = Adsr(t, note.length, 0.003, 0.0, 1.0, release);
        out.Add(first + i, current * note.gain * amp, note.pan);
    }
}

void AddKick(SoundBuffer& out, double start, float gain) {
    const double rate = out.SampleRate();
    const std::size_t first = out.FrameAt(start);
    const auto count = static_cast<std::size_t>(0.45 * rate);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = i / rate;
        const double hz = 48.0 + 102.0 * std::exp(-t / 0.035);
        // Summing the phase keeps the wave continuous while the pitch falls; multiplying the
        // current hz by t would give a wrong pitch.
        phase += kTwoPi * hz / rate;
        // The linear factor nears zero at the last frame, so cutting the sound off there does not
        // click. The snare, hat and timpani end the same way.
        const double amp = Percussive(t, 0.0015, 0.16) * (1.0 - t / 0.45);
        out.Add(first + i, static_cast<float>(std::sin(phase) * amp) * gain);
    }
}

void AddSnare(SoundBuffer& out, double start, float gain, std::uint32_t seed) {
    const double rate = out.SampleRate();
    Noise noise(seed);
    Biquad band;
    band.SetBandpass(2200.0f, 0.7f, static_cast<float>(rate));
    const std::size_t first = out.FrameAt(start);
    const auto count = static_cast<std::size_t>(0.3 * rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = i / rate;
        const float rattle = band.Process(noise.Next()) * Percussive(t, 0.001, 0.07);
        const float tone = static_cast<float>(std::sin(kTwoPi * 185.0 * t) * Percussive(t, 0.001, 0.045));
        const float fade = static_cast<float>(1.0 - t / 0.3);
        out.Add(first + i, (1.4f * rattle + 0.5f * tone) * gain * fade, 0.05f);
    }
}

void AddHat(SoundBuffer& out, double start, float gain, float pan, std::uint32_t seed, double decay) {
    const double rate = out.SampleRate();
    Noise noise(seed);
    OnePole low(7000.0f, static_cast<float>(rate));
    const std::size_t first = out.FrameAt(start);
    // The length follows the decay, so an open hat is not cut short: the default 0.025 s gives 0.2
    // s of sound.
    const double length = decay * 8;
    const auto count = static_cast<std::size_t>(length * rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = i / rate;
        const float v =
            low.High(noise.Next()) * Percussive(t, 0.0008, decay) * static_cast<float>(1.0 - t / length);
        out.Add(first + i, v * gain, pan);
    }
}

void AddTimpani(SoundBuffer& out, double start, double midi, float gain, std::uint32_t seed) {
    const double rate = out.SampleRate();
    const double hz = NoteHz(midi);
    Noise noise(seed);
    OnePole mallet(600.0f, static_cast<float>(rate));
    const std::size_t first = out.FrameAt(start);
    const double length = 2.2;
    const auto count = static_cast<std::size_t>(length * rate);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = i / rate;
        // The drum starts 6% sharp, about a semitone, and settles with a time constant of 50 ms.
        phase += kTwoPi * hz * (1.0 + 0.06 * std::exp(-t / 0.05)) / rate;
        // The phase is left unwrapped on purpose: taking off a full turn would shift 1.5 * phase
        // by one and a half turns and flip the overtone's sign.
        const double body = (std::sin(phase) + 0.3 * std::sin(1.5 * phase)) * Percussive(t, 0.003, 0.6);
        const double hit = mallet.Low(noise.Next()) * Percussive(t, 0.002, 0.03) * 2.0;
        const double fade = 1.0 - t / length;
        out.Add(first + i, static_cast<float>((body + hit) * fade) * gain);
    }
}

void AddSwell(SoundBuffer& out, double start, double length, float gain, std::uint32_t seed) {
    const double rate = out.SampleRate();
    // Different seeds give the two sides unrelated noise, which makes the swell sound wide.
    Noise left(seed), right(seed + 7);
    OnePole lowL(5000.0f, static_cast<float>(rate)), lowR(5000.0f, static_cast<float>(rate));
    const std::size_t first = out.FrameAt(start);
    const double ring = 1.2;
    const auto count = static_cast<std::size_t>((length + ring) * rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = i / rate;
        // The cubed rise holds back the loudness: halfway through it is only 0.125. Rise and ring
        // both equal 1 at `length`, so they join without a step, and a zero length skips the
        // division.
        const double x = t < length ? t / length : 1.0;
        const double amp =
            t < length ? x * x * x : std::exp(-(t - length) / 0.3) * (1.0 - (t - length) / ring);
        out.Add(first + i, lowL.High(left.Next()) * static_cast<float>(amp) * gain, -0.5f);
        out.Add(first + i, lowR.High(right.Next()) * static_cast<float>(amp) * gain, 0.5f);
    }
}

}  // namespace content

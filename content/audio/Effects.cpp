/*
 * Each builder here computes one mono clip sample by sample: it makes a buffer, sums a few
 * enveloped layers of sines and filtered noise into it, and hands it to the shared finishing step
 * for fades and peak level. Oscillator phases, filters and noise generators are local to a call,
 * so builders share no state. Within a call these carry history from one sample to the next, so
 * frames must be computed in order, and an extra noise draw shifts every later one. The two
 * loudest, driest sounds are also saturated before finishing.
 */
#include "content/audio/Effects.h"

#include <cmath>

#include "content/audio/Biquad.h"
#include "content/audio/Envelope.h"
#include "content/audio/Noise.h"
#include "content/audio/OnePole.h"
#include "content/audio/SoundBuffer.h"

namespace content {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Common finishing: silent first and last samples, peak at `peakDb`.
eng::AudioClip Finish(SoundBuffer& buffer, const std::string& name, double fadeIn, double fadeOut,
                      float peakDb = -1.0f) {
    // Fades come before the peak scaling: they can lower the loudest sample, and scaling first
    // would then leave the clip below `peakDb`.
    buffer.FadeIn(fadeIn);
    buffer.FadeOut(fadeOut);
    buffer.Normalize(peakDb);
    return buffer.ToClip(name, /*asInt16=*/false);
}

}  // namespace

eng::AudioClip BuildCreatePop(int sampleRate, const std::string& name) {
    const double rate = sampleRate;
    SoundBuffer out(sampleRate, 1, 0.22);
    // Phases are summed step by step because the pitch moves; sin(2 * pi * hz * t) with a changing
    // hz would give the wrong frequency.
    double phase = 0, phase2 = 0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = i / rate;
        // Starts at 380 Hz and approaches 1000 Hz: after 0.03 s it is 380 + 620 * 0.632, about 772
        // Hz.
        const double hz = 380.0 + 620.0 * (1.0 - std::exp(-t / 0.03));  // a quick upward glide
        phase += kTwoPi * hz / rate;
        phase2 += kTwoPi * hz * 1.5 / rate;
        const double body = std::sin(phase) + 0.25 * std::sin(phase2) * std::exp(-t / 0.02);
        out.Add(i, static_cast<float>(body * Percussive(t, 0.002, 0.045)));
    }
    return Finish(out, name, 0.001, 0.02);
}

eng::AudioClip BuildClick(int sampleRate, const std::string& name) {
    const double rate = sampleRate;
    SoundBuffer out(sampleRate, 1, 0.06);
    Noise noise(11);
    OnePole low(6000.0f, static_cast<float>(rate));
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = i / rate;
        // The pitch is constant, so the phase can come straight from t without an accumulator.
        const double tone = std::sin(kTwoPi * 1900.0 * t) * Percussive(t, 0.0005, 0.008);
        const double tick = low.Low(noise.Next()) * Percussive(t, 0.0003, 0.002);
        out.Add(i, static_cast<float>(0.8 * tone + tick));
    }
    return Finish(out, name, 0.0005, 0.01);
}

eng::AudioClip BuildMissileWhoosh(int sampleRate, const std::string& name) {
    const double rate = sampleRate;
    const double length = 1.6;
    SoundBuffer out(sampleRate, 1, length);
    Noise noise(21);
    Biquad band;
    OnePole rumble(140.0f, static_cast<float>(rate));
    double phase = 0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = i / rate;
        // Retuning every 32 samples saves a sine, cosine and power per sample. It also runs at i =
        // 0, before the first Process, which would otherwise pass the noise unfiltered.
        // SetBandpass replaces only the coefficients and keeps the filter's history, so the sweep
        // stays continuous.
        if (i % 32 == 0) {
            const double sweep = 350.0 * std::pow(8.0, std::fmin(t / 0.9, 1.0));  // 350 Hz up to 2.8 kHz
            band.SetBandpass(static_cast<float>(sweep), 1.2f, static_cast<float>(rate));
        }
        const double n = noise.Next();
        // Held for 0.5 s and released over the remaining 1.1 s, so the hiss reaches zero exactly
        // at the clip's end; change `length` and the release follows.
        const double hiss = band.Process(static_cast<float>(n)) * Adsr(t, 0.5, 0.06, 0.3, 0.7, length - 0.5);
        const double roar = rumble.Low(static_cast<float>(n)) * 3.0 * Adsr(t, 0.3, 0.02, 0.2, 0.5, 1.0);
        phase += kTwoPi * (90.0 + 60.0 * std::exp(-t / 0.05)) / rate;
        const double thump = std::sin(phase) * Percussive(t, 0.002, 0.07);
        out.Add(i, static_cast<float>(1.6 * hiss + roar + 0.7 * thump));
    }
    return Finish(out, name, 0.002, 0.25);
}

eng::AudioClip BuildExplosionNear(int sampleRate, const std::string& name, std::uint32_t seed) {
    const double rate = sampleRate;
    const double length = 3.2;
    SoundBuffer out(sampleRate, 1, length);
    Noise noise(seed);
    Biquad debris;
    OnePole rumble(120.0f, static_cast<float>(rate));
    OnePole rumble2(120.0f, static_cast<float>(rate));
    OnePole crackleTone(2500.0f, static_cast<float>(rate));
    // Takes the first noise value, so the seed sets the boom's pitch as well as the noise texture.
    const double pitch = 1.0 + 0.08 * noise.Next();  // variants differ a little in size
    double phase = 0;
    float crackle = 0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = i / rate;
        if (i % 32 == 0) {
            const double cutoff = 150.0 + 4000.0 * std::exp(-t / 0.12);  // the blast darkens as it spreads
            debris.SetLowpass(static_cast<float>(cutoff), 0.8f, static_cast<float>(rate));
        }
        const float n = noise.Next();
        const double crack = n * Percussive(t, 0.0005, 0.012);
        const double blast = debris.Process(n) * Percussive(t, 0.003, 0.35);
        phase += kTwoPi * pitch * (32.0 + 55.0 * std::exp(-t / 0.12)) / rate;
        const double boom = std::sin(phase) * Percussive(t, 0.004, 0.45);
        // Two low-passes in series cut the highs more steeply than one; the factor 14 makes up for
        // the level they remove. The slow sine swings the roll between 0.65 and 1.35 times its
        // level.
        const double roll = rumble2.Low(rumble.Low(n)) * 14.0 * Adsr(t, 0.25, 0.05, 0.3, 0.8, length - 0.25) *
                            (1.0 + 0.35 * std::sin(kTwoPi * 2.3 * t));
        // Sparse crackles of falling debris in the first second and a half.
        if (t > 0.08 && t < 1.5 && noise.Unit() < 0.0016) crackle = 0.9f * noise.Next();
        // Decay is per sample, not per second: a burst halves in about 46 samples, so it is
        // shorter in time at higher sample rates.
        crackle *= 0.985f;
        // The weight falls to zero at 1.5 s and is negative afterwards, so it must match the time
        // limit on new bursts above.
        const double debrisCrackle = crackleTone.Low(crackle) * (1.5 - t) / 1.5;
        out.Add(i, static_cast<float>(0.6 * crack + 1.3 * blast + 1.1 * boom + roll + 0.5 * debrisCrackle));
    }
    // Saturation depends on the input level, so the mix is first brought to a known peak. Finish
    // then scales again, since saturating changes that peak.
    out.Normalize(0.0f);
    out.Saturate(1.6f);  // weight without hard clipping
    return Finish(out, name, 0.0005, 0.6);
}

// Distance comes from attacks of 30 ms and more, fixed muffling and a peak of -5 dB instead of the
// default -1. The roll's hold ends at 0.6 s, midway through its decay, at level 1 - 0.3 * 0.35 /
// 0.5 = 0.79; Adsr releases from that level, so there is no jump.
eng::AudioClip BuildExplosionFar(int sampleRate, const std::string& name, std::uint32_t seed) {
    const double rate = sampleRate;
    const double length = 3.8;
    SoundBuffer out(sampleRate, 1, length);
    Noise noise(seed);
    Biquad muffle;
    muffle.SetLowpass(380.0f, 0.7f, static_cast<float>(rate));
    OnePole rumble(90.0f, static_cast<float>(rate));
    OnePole rumble2(90.0f, static_cast<float>(rate));
    const double pitch = 1.0 + 0.06 * noise.Next();
    double phase = 0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = i / rate;
        const float n = noise.Next();
        const double thud = muffle.Process(n) * Percussive(t, 0.03, 0.4);
        phase += kTwoPi * pitch * (26.0 + 22.0 * std::exp(-t / 0.2)) / rate;
        const double boom = std::sin(phase) * Percussive(t, 0.035, 0.6);
        // The roll comes back from far surfaces: it swells a little after the onset.
        const double roll = rumble2.Low(rumble.Low(n)) * 16.0 * Adsr(t, 0.6, 0.25, 0.5, 0.7, length - 0.6) *
                            (1.0 + 0.4 * std::sin(kTwoPi * 1.4 * t + 1.0));
        out.Add(i, static_cast<float>(1.2 * thud + boom + roll));
    }
    return Finish(out, name, 0.01, 0.8, -5.0f);
}

eng::AudioClip BuildFuseHiss(int sampleRate, const std::string& name) {
    const double rate = sampleRate;
    SoundBuffer out(sampleRate, 1, 2.5);
    Noise noise(31);
    OnePole high(2500.0f, static_cast<float>(rate));
    OnePole soften(8000.0f, static_cast<float>(rate));
    OnePole flutter(8.0f, static_cast<float>(rate));
    OnePole sparkTone(5000.0f, static_cast<float>(rate));
    float spark = 0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        // The hiss has no envelope of its own: only the fades in Finish shape its ends. This draw
        // and the one for the flutter are separate, so the level does not follow the hiss itself.
        const float n = noise.Next();
        // The hiss breathes: slow random changes of level.
        const float level = 0.6f + 2.5f * flutter.Low(noise.Next());
        if (noise.Unit() < 0.0009f) spark = noise.Next();
        // Halves a spark in about 17 samples, leaving a tick rather than a tone.
        spark *= 0.96f;
        out.Add(i, 0.5f * soften.Low(high.High(n)) * level + 0.8f * sparkTone.Low(spark));
    }
    return Finish(out, name, 0.03, 0.3);
}

eng::AudioClip BuildTurretShot(int sampleRate, const std::string& name) {
    const double rate = sampleRate;
    SoundBuffer out(sampleRate, 1, 0.4);
    Noise noise(41);
    Biquad band;
    band.SetBandpass(1400.0f, 0.9f, static_cast<float>(rate));
    OnePole low(900.0f, static_cast<float>(rate));
    double phase = 0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = i / rate;
        const float n = noise.Next();
        const double crack = band.Process(n) * Percussive(t, 0.0005, 0.025) * 2.0;
        const double tail = low.Low(n) * Percussive(t, 0.002, 0.09) * 1.5;
        phase += kTwoPi * (60.0 + 110.0 * std::exp(-t / 0.02)) / rate;
        const double body = std::sin(phase) * Percussive(t, 0.001, 0.06);
        // The two partials are not in a whole-number ratio (about 1.58), which makes the ring
        // sound metallic rather than like a note.
        const double ring = (std::sin(kTwoPi * 2350.0 * t) + 0.6 * std::sin(kTwoPi * 3710.0 * t)) *
                            Percussive(t, 0.001, 0.05) * 0.15;
        out.Add(i, static_cast<float>(crack + tail + body + ring));
    }
    out.Normalize(0.0f);
    out.Saturate(2.0f);
    return Finish(out, name, 0.0005, 0.08);
}

eng::AudioClip BuildBombWhistle(int sampleRate, const std::string& name) {
    const double rate = sampleRate;
    const double length = 2.2;
    SoundBuffer out(sampleRate, 1, length);
    Noise noise(51);
    Biquad breath;
    double phase = 0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = i / rate;
        // The glide is exponential, an even fall in musical pitch: halfway, at 1.1 s, it is at
        // about 1010 Hz, not the 1150 Hz of a straight line. The last factor adds a 0.6% vibrato.
        const double hz =
            1700.0 * std::pow(600.0 / 1700.0, t / length) * (1.0 + 0.006 * std::sin(kTwoPi * 6.0 * t));
        // Follows the whistle's own pitch, so the breath noise stays centred on the tone as it
        // falls.
        if (i % 32 == 0) breath.SetBandpass(static_cast<float>(hz), 8.0f, static_cast<float>(rate));
        phase += kTwoPi * hz / rate;
        const double x = t / length;
        const double level = 0.25 + 0.75 * x;  // louder as it comes closer
        const double tone = std::sin(phase) + 0.08 * std::sin(2 * phase);
        out.Add(i, static_cast<float>((tone + 1.5 * breath.Process(noise.Next())) * level));
    }
    // The level starts at 0.25 and ends at its loudest, so these fades alone keep both ends from
    // clicking; the short fade-out preserves the final swell.
    return Finish(out, name, 0.15, 0.04);
}

}  // namespace content

/*
 * Synthesizes one clip per weapon number, computing each sample from oscillators, seeded noise
 * through filters, and envelopes. BuildWeaponSound picks a recipe and its parameters. The one-shot
 * recipes end in Done, which fades and normalizes, while the looping ones fill a one-second buffer
 * and only normalize it. Filters, noise and phase carry state from frame to frame, so frames must
 * be computed in order.
 */
#include "content/audio/WeaponSounds.h"

#include <cmath>
#include <string>

#include "content/audio/Biquad.h"
#include "content/audio/Envelope.h"
#include "content/audio/Noise.h"
#include "content/audio/OnePole.h"
#include "content/audio/SoundBuffer.h"

namespace content {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Fades come before normalizing, so the peak is measured on what remains after them and the
// finished clip reaches the requested level.
eng::AudioClip Done(SoundBuffer& b, const std::string& name, double fadeIn, double fadeOut, float peakDb) {
    b.FadeIn(fadeIn);
    b.FadeOut(fadeOut);
    b.Normalize(peakDb);
    return b.ToClip(name, false);
}

/// A gun report: a band-passed noise crack, a falling thump and a metallic ring.
eng::AudioClip Gunshot(int rate, const std::string& name, double length, float crackHz, double thumpHz,
                       double decay, double ringHz, unsigned seed) {
    SoundBuffer out(rate, 1, length);
    Noise noise(seed);
    Biquad band;
    band.SetBandpass(crackHz, 0.8f, static_cast<float>(rate));
    OnePole low(700.0f, static_cast<float>(rate));
    double phase = 0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        double t = i / static_cast<double>(rate);
        // One noise value per frame feeds both the band-passed crack and the low-passed tail, so
        // the two layers stem from the same noise.
        float n = noise.Next();
        double crack = band.Process(n) * Percussive(t, 0.0004, decay * 0.3) * 2.2;
        double tail = low.Low(n) * Percussive(t, 0.002, decay) * 1.6;
        // The pitch changes over time, so phase is accumulated rather than computed from t, which
        // would distort the glide. A 90 Hz thump starts at 225 Hz and settles towards 90 with a 15
        // ms time constant.
        phase += kTwoPi * (thumpHz * (1.0 + 1.5 * std::exp(-t / 0.015))) / rate;
        double thump = std::sin(phase) * Percussive(t, 0.001, decay * 0.8);
        double ring = std::sin(kTwoPi * ringHz * t) * Percussive(t, 0.001, decay * 1.5) * 0.12;
        out.Add(i, static_cast<float>(crack + tail + thump + ring));
    }
    // Saturation runs on the raw mix, before Done scales it, so the layer weights above decide how
    // hard the peaks are rounded.
    out.Saturate(1.8f);
    return Done(out, name, 0.0003, length * 0.3, -2);
}

/// A laser: a sine that glides from `fromHz` to `toHz`, with a buzzing upper partial.
eng::AudioClip Zap(int rate, const std::string& name, double length, double fromHz, double toHz,
                   double buzz) {
    SoundBuffer out(rate, 1, length);
    double phase = 0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        double t = i / static_cast<double>(rate), x = t / length;
        // The glide is geometric, covering equal musical intervals in equal times: from 900 to 160
        // Hz it passes about 379 Hz at the midpoint. Both ends must be positive.
        double hz = fromHz * std::pow(toHz / fromHz, x);
        phase += kTwoPi * hz / rate;
        // The buzz is a square wave, made from the sign of the second harmonic. The 3.01 ratio is
        // slightly off a whole multiple, so that partial drifts against the others.
        double s =
            std::sin(phase) + buzz * (std::sin(2 * phase) > 0 ? 0.5 : -0.5) + 0.3 * std::sin(3.01 * phase);
        out.Add(i, static_cast<float>(s * Percussive(t, 0.002, length * 0.45)));
    }
    return Done(out, name, 0.001, length * 0.3, -3);
}

/// A guided rocket leaving: a noise whoosh whose band rises, over a low rumble.
eng::AudioClip Launch(int rate, const std::string& name) {
    const double length = 0.8;
    SoundBuffer out(rate, 1, length);
    Noise noise(77);
    Biquad band;
    OnePole rumble(180.0f, static_cast<float>(rate));
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        double t = i / static_cast<double>(rate);
        // The filter is retuned every 64 frames rather than at each one. Frame 0 is included, so
        // the band is set before its first use; the centre then moves from 500 Hz towards 3000 Hz.
        if (i % 64 == 0)
            band.SetBandpass(static_cast<float>(500.0 + 2500.0 * t / length), 1.4f, static_cast<float>(rate));
        float n = noise.Next();
        // A linear 30 ms attack multiplied by an exponential decay, so the level reaches about
        // 0.92 when the attack ends and falls from there.
        double env = std::min(1.0, t / 0.03) * std::exp(-t / 0.35);
        out.Add(i, static_cast<float>((band.Process(n) * 1.6 + rumble.Low(n) * 2.5) * env));
    }
    return Done(out, name, 0.002, 0.2, -3);
}

/// The railgun: a rising charge whine, then a hard electric crack.
eng::AudioClip Rail(int rate, const std::string& name) {
    const double length = 0.9;
    SoundBuffer out(rate, 1, length);
    Noise noise(91);
    Biquad hiss;
    hiss.SetBandpass(5200.0f, 0.7f, static_cast<float>(rate));
    double phase = 0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        double t = i / static_cast<double>(rate);
        // The pitch starts at 2540 Hz and drops towards 140 Hz, passing about 1023 Hz after 0.12
        // s.
        phase += kTwoPi * (2400.0 * std::exp(-t / 0.12) + 140.0) / rate;
        double tone = (std::sin(phase) + 0.4 * std::sin(2.02 * phase)) * Percussive(t, 0.001, 0.25);
        double crack = hiss.Process(noise.Next()) * Percussive(t, 0.0003, 0.05) * 3.0;
        out.Add(i, static_cast<float>(tone + crack));
    }
    out.Saturate(1.5f);
    return Done(out, name, 0.0003, 0.25, -2);
}

/// One second that loops without a seam: every partial completes whole cycles in it.
SoundBuffer LoopBuffer(int rate) {
    return SoundBuffer(rate, 1, 1.0);
}

// The base frequency must be a whole number of hertz, so that the tone and its two harmonics end
// the second in the phase they began it. Done is not used, because its fades would leave a dip at
// each repeat.
eng::AudioClip Hum(int rate, const std::string& name, double baseHz, double grit, unsigned seed) {
    SoundBuffer out = LoopBuffer(rate);
    Noise noise(seed);
    Biquad band;
    band.SetBandpass(static_cast<float>(baseHz * 8), 2.0f, static_cast<float>(rate));
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        double t = i / static_cast<double>(rate);
        // Six whole cycles per second, so the wobble also meets itself at the loop point. It
        // swings only the third harmonic, between 0.75 and 1.25 of its level.
        double wobble = 1.0 + 0.25 * std::sin(kTwoPi * 6.0 * t);
        double s = std::sin(kTwoPi * baseHz * t) + 0.5 * std::sin(kTwoPi * baseHz * 2 * t) +
                   0.25 * std::sin(kTwoPi * baseHz * 3 * t) * wobble;
        out.Add(i, static_cast<float>(s * 0.6 + grit * band.Process(noise.Next()) * 3.0));
    }
    out.Normalize(-6);
    return out.ToClip(name, false);
}

eng::AudioClip Crackle(int rate, const std::string& name) {
    SoundBuffer out = LoopBuffer(rate);
    Noise noise(123);
    Biquad band;
    band.SetBandpass(3000.0f, 0.6f, static_cast<float>(rate));
    float burst = 0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        double t = i / static_cast<double>(rate);
        // A new trigger resets the burst to full instead of adding to it, so the noise gain stays
        // below 2.75 however close together triggers fall.
        if (noise.Unit() < 0.0015f) burst = 1.0f;
        // The decay is per frame, so its duration depends on the sample rate: the burst halves in
        // about 866 frames, roughly 20 ms at 44100 Hz.
        burst *= 0.9992f;
        double buzz = std::sin(kTwoPi * 100.0 * t) * 0.25;
        out.Add(i, static_cast<float>(band.Process(noise.Next()) * (0.25 + 2.5 * burst) + buzz));
    }
    out.Normalize(-5);
    return out.ToClip(name, false);
}

eng::AudioClip Roar(int rate, const std::string& name) {
    SoundBuffer out = LoopBuffer(rate);
    Noise noise(321);
    OnePole low(900.0f, static_cast<float>(rate));
    OnePole slow(3.0f, static_cast<float>(rate));
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        float n = noise.Next();
        // A second noise draw, smoothed by the 3 Hz filter, slowly moves the loudness around a
        // base of 0.7. Both draws come from one generator, so swapping their order changes the
        // sound.
        double level = 0.7 + 6.0 * slow.Low(noise.Next());
        out.Add(i, static_cast<float>(low.Low(n) * level));
    }
    out.Normalize(-5);
    return out.ToClip(name, false);
}

}  // namespace

// Seeds are fixed per weapon, and the number also forms the clip name, such as "weapon_3". Cases 6
// to 9 use the loop recipes, so a new continuous weapon needs one of those rather than a recipe
// that fades out.
eng::AudioClip BuildWeaponSound(int weapon, int rate) {
    const std::string name = "weapon_" + std::to_string(weapon);
    switch (weapon) {
        case 0:
            return Gunshot(rate, name, 0.16, 2200.0f, 90, 0.03, 3100, 11);
        case 1:
            return Gunshot(rate, name, 0.6, 1100.0f, 55, 0.12, 1800, 13);
        case 2:
            return Gunshot(rate, name, 0.9, 3200.0f, 70, 0.09, 4200, 17);
        case 3:
            return Launch(rate, name);
        case 4:
            return Rail(rate, name);
        case 5:
            return Zap(rate, name, 0.35, 900, 160, 0.6);
        case 6:
            return Hum(rate, name, 110, 0.2, 31);
        case 7:
            return Hum(rate, name, 70, 0.8, 37);
        case 8:
            return Crackle(rate, name);
        case 9:
            return Roar(rate, name);
        case 10:
            return Zap(rate, name, 0.18, 2200, 700, 0.2);
        default:
            return {};
    }
}

}  // namespace content

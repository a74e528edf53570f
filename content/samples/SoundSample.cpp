// The synthesized sounds: one pad per sound of the game; every two seconds the next one plays, its pad
// lights up and the label names it. The music loops quietly underneath.

#include <string>

#include "content/audio/GameSounds.h"
#include "content/audio/SoundNames.h"
#include "content/samples/SampleStage.h"
#include "content/samples/Samples.h"
#include "engine_api/Audio.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"

namespace content {

namespace {

constexpr eng::Color kPadIdle{0.3f, 0.32f, 0.38f, 1};
constexpr eng::Color kPadLit{1, 0.75f, 0.2f, 1};

// Lights and plays one pad at a time, for ever. The builder must fill `pads` with at least one pad
// before the cycle starts, since the index both reads from it and wraps by its size; `label` may
// stay unset.
class SoundCycle : public eng::ComponentT<SoundCycle> {
  public:
    std::vector<eng::SceneObject> pads;
    eng::Ref<eng::Text> label;
    void Start() override { StartCoroutine(Cycle(), "Cycle"); }

  private:
    eng::Coroutine Cycle() {
        // Lives in the coroutine's frame, so it lasts across the waits for as long as the cycle
        // runs.
        GameSounds sounds;
        // The two music pieces are long: the cycle plays the short effects.
        for (size_t i = 0;; i = (i + 1) % pads.size()) {
            // Pad i stands for entry i + 2. BuildSoundSample uses the same offset for the pad
            // names, so the two must change together.
            std::string_view name = sounds::kAll[i + 2];
            // Repainting all pads at each step puts the previous one back to idle without having
            // to remember it.
            for (size_t p = 0; p < pads.size(); ++p)
                if (auto r = pads[p].GetComponent<eng::MeshRenderer>()) r->tint = p == i ? kPadLit : kPadIdle;
            if (auto source = pads[i].GetComponent<eng::AudioSource>()) source->PlayOneShot(sounds.Get(name));
            if (label) label->text = "Playing <b>" + std::string(name) + "</b>";
            co_await eng::WaitForSeconds{2};
        }
    }
};

}  // namespace

void BuildSoundSample(eng::Engine& e) {
    BuildSampleStage(e, "Sound", "each synthesized sound in turn; the music loops underneath", {0, 5, -12},
                     {0, 0.5f, 0});
    GameSounds sounds;
    eng::SceneObject cycleObject = e.CreateObject("SoundCycle");
    auto cycle = cycleObject.AddComponent<SoundCycle>();
    // Leaves out the two music pieces at the front of the list. The count is unsigned, so the list
    // must hold more than two entries.
    const size_t count = sounds::kAll.size() - 2;
    for (size_t i = 0; i < count; ++i) {
        // Centres the row on x = 0: five pads would run from -3.2 to 3.2. Halving as a float keeps
        // an even count centred too. Pads 1.2 wide at a spacing of 1.6 leave gaps of 0.4.
        float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 1.6f;
        eng::SceneObject pad = SampleBlock(e, {x, 0.25f, 0}, eng::Color::White(), {1.2f, 0.5f, 1.2f}, false);
        pad.SetName("Pad_" + std::string(sounds::kAll[i + 2]));
        pad.GetComponent<eng::MeshRenderer>()->tint = kPadIdle;
        pad.AddComponent<eng::AudioSource>()->SetVolume(0.8f);
        cycle->pads.push_back(pad);
    }

    // BuildSampleStage made this canvas, so it has to run before this lookup.
    eng::SceneObject canvas = e.Find("SampleCanvas");
    eng::SceneObject labelObject = e.CreateObject("SoundName", canvas);
    auto rt = labelObject.AddComponent<eng::RectTransform>();
    rt->Place({0.5f, 0}, {0, 120}, {700, 60});
    rt->pivot = {0.5f, 0.5f};
    cycle->label = labelObject.AddComponent<eng::Text>();
    cycle->label->fontSize = 32;
    cycle->label->alignment = eng::TextAnchor::MiddleCenter;

    auto music = e.CreateObject("SampleMusic").AddComponent<eng::AudioSource>();
    music->clip = sounds.Get(sounds::kSandboxMusic);
    music->loop = true;
    music->SetVolume(0.25f);
    // The source starts by itself and loops, so the cycle never has to touch the music.
    music->playOnAwake = true;
}

}  // namespace content

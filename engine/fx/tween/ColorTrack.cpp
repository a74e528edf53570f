/*
 * Fades one colour on an object from whatever it shows at Begin to a fixed end colour. Begin and
 * Apply try the components in the same order, so the colour read and the colour written belong
 * together while the object keeps its components.
 */
#include "engine/fx/tween/ColorTrack.h"

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Widgets.h"

namespace eng::tween_detail {

void ColorTrack::Begin(Engine&) {
    if (auto r = target_.GetComponent<MeshRenderer>())
        from_ = r->tint;
    else if (auto i = target_.GetComponent<Image>())
        from_ = i->color;
    else if (auto t = target_.GetComponent<Text>())
        from_ = t->color;
}

void ColorTrack::Apply(float p) {
    Color c = Color::Lerp(from_, to_, p);
    if (auto r = target_.GetComponent<MeshRenderer>())
        r->tint = c;
    else if (auto i = target_.GetComponent<Image>())
        i->color = c;
    else if (auto t = target_.GetComponent<Text>())
        t->color = c;
}

// The start colour is not passed on, so a copy needs its own Begin before Apply.
std::unique_ptr<Track> ColorTrack::Clone() const {
    return std::make_unique<ColorTrack>(target_, to_);
}

void ColorTrack::Remap(const CloneMap& map) {
    target_ = map.Map(target_);
}

}  // namespace eng::tween_detail

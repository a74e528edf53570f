#pragma once
// Hands an interpolated float to a setter: the tween of anything the other tracks do not cover.

#include <functional>

#include "engine_api/Tween.h"

namespace eng::tween_detail {

class ValueTrack : public Track {
  public:
    ValueTrack(float from, float to, std::function<void(float)> setter)
        : from_(from), to_(to), setter_(std::move(setter)) {}
    void Begin(Engine&) override {}
    void Apply(float p) override {
        if (setter_) setter_(from_ + (to_ - from_) * p);
    }
    std::unique_ptr<Track> Clone() const override { return std::make_unique<ValueTrack>(*this); }
    void Remap(const CloneMap&) override {}

  private:
    float from_, to_;
    std::function<void(float)> setter_;
};

}  // namespace eng::tween_detail

#pragma once
// Puts what a RewindBuffer view shows onto the scene: bodies at their recorded poses, bodies that did
// not exist yet hidden. It remembers how it found each object it touched, so that the live scene can be
// put back exactly (a replay) or left where the view stands (a rewind that resumes from there).

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine_api/Graphics.h"
#include "engine_api/Math.h"
#include "engine_api/SceneObject.h"
#include "game/timecontrol/RewindBuffer.h"

namespace game {

class ScenePoseView {
  public:
    /// Shows the view's state of each slot in `slots` on its object.
    void Apply(const RewindBuffer& buffer, const std::vector<int>& slots);
    /// Puts every touched object back as it was found (local pose bit for bit, renderers as they were)
    /// and forgets them.
    void RestoreLive();
    /// Shows the hidden objects again and forgets every touched object, leaving the poses shown.
    void Keep();
    /// Slots touched since the last RestoreLive or Keep.
    std::vector<int> touchedSlots() const;
    /// Whether the slot's object is hidden now.
    bool hidden(int slot) const;

  private:
    struct Saved {
        eng::SceneObject object;
        eng::Vector3 localPosition;
        eng::Quaternion localRotation;
        std::vector<std::pair<eng::Ref<eng::MeshRenderer>, bool>> renderers;
        bool hidden = false;
        bool moved = false;
    };
    Saved& Touch(int slot, eng::SceneObject o);
    static void SetHidden(Saved& s, bool hide);
    std::unordered_map<int, Saved> saved_;
};

}  // namespace game

#pragma once
// The pictures on the prop buttons: each prop's template drawn once per engine into a small texture,
// kept on a template so that every load of the game scene shares them.

#include <map>
#include <string>

#include "engine_api/Component.h"
#include "engine_api/Graphics.h"

namespace content {

class PropPictureCache : public eng::ComponentT<PropPictureCache> {
  public:
    PropPictureCache() { receivesUpdates_ = false; }
    std::map<std::string, eng::Texture> pictures;
};

/// The picture of the template `templateName` in the pose it is placed in (turned by `turn`), drawn on
/// first use; none when there is no such template or it draws nothing.
eng::Texture PropPicture(eng::Engine& engine, const std::string& templateName,
                         eng::Quaternion turn = eng::Quaternion::Identity());
/// The turn a second-panel prop is placed with: -90 degrees about x for limited props other than 1
/// and 41 and above, none otherwise.
eng::Quaternion SecondPanelTurn(int number, int limit);

/// Draws the pictures of every prop of the first and second panels that has none yet; returns how
/// many were drawn.
int DrawAllPropPictures(eng::Engine& engine);
/// The same for at most `most` of them (a load draws a few per frame); returns how many were drawn.
int DrawPropPictures(eng::Engine& engine, int most);
/// How many props of the first and second panels have no picture yet.
int MissingPropPictures(eng::Engine& engine);

}  // namespace content

#pragma once
// Small pictures of the stages for the stage panel's buttons, painted in code: the stage's sky, its
// ground and the silhouettes a player recognises it by.

#include "engine_api/Graphics.h"

namespace content::stages {

/// The picture of stage `stage` (0-based); a plain sky-and-ground picture for an unknown stage.
eng::Texture StagePicture(int stage);
/// The picture of the break game: a camera path sweeping past a target tower.
eng::Texture BreakGamePicture();

}  // namespace content::stages

#pragma once
// The stage arenas, one builder per stage, each filling a template root with its floor (tagged
// "Floor"), its clean-up volume, its light and its scenery. The middle of every arena (x and z within
// 30 of the origin) is flat, open ground for building, so the structure panel's clearing box meets
// only the floor there.

#include "content/stages/StageKit.h"

namespace content::stages {

void BuildToyPlain(stagekit::Kit& k);
void BuildCityBlock(stagekit::Kit& k);
void BuildDesert(stagekit::Kit& k);
void BuildSnowField(stagekit::Kit& k);
void BuildHarbour(stagekit::Kit& k);
void BuildSpacePlatform(stagekit::Kit& k);
void BuildStadium(stagekit::Kit& k);

}  // namespace content::stages

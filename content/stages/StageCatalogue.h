#pragma once
// The stages in panel order: the template each one is built from and the caption of its button. The
// index is the stage number the stage statics hold (0 is the first start's stage); other parts of the
// game read stage-specific values by that number (the tank's bounds for stages 0 and 6), so keep the
// order.

#include <array>

#include "content/stages/StageArenas.h"

namespace content::stages {

struct StageEntry {
    const char* templateName;
    const char* caption;
    void (*build)(stagekit::Kit&);
};

inline constexpr std::array<StageEntry, 7> kStages{{
    {"StageToyPlain", "Toy Plain", BuildToyPlain},
    {"StageCityBlock", "City Block", BuildCityBlock},
    {"StageDesert", "Desert", BuildDesert},
    {"StageSnowField", "Snow Field", BuildSnowField},
    {"StageHarbour", "Harbour", BuildHarbour},
    {"StageSpacePlatform", "Space", BuildSpacePlatform},
    {"StageStadium", "Stadium", BuildStadium},
}};

}  // namespace content::stages

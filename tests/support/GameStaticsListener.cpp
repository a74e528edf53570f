// Resets the game's statics before each test, so that no test sees what the one before it left.

#include <gtest/gtest.h>

#include "game/core/GlobalVariables.h"
#include "game/core/TurretManager.h"
#include "game/core/createCube.h"
#include "game/stages/StageManager.h"
#include "support/GameStatics.h"

namespace testsupport {

void ResetGameStatics() {
    game::createCube::ResetStatics();
    game::GlobalVariables::ResetStatics();
    game::TurretManager::ResetStatics();
    game::StageManager::ResetStatics();
}

namespace {

class GameStaticsListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetGameStatics(); }
    void OnTestEnd(const ::testing::TestInfo&) override { ResetGameStatics(); }
};

// Registered while the binary starts, before the test runner reads the listener list; the runner owns it.
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new GameStaticsListener);
    return true;
}();

}  // namespace
}  // namespace testsupport

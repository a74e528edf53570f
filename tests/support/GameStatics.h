#pragma once
// The game's process-wide statics, put back to their start values: before every test of a suite that
// links the game (by the listener in GameStaticsListener.cpp), and by tests that simulate a restart.

namespace testsupport {

/// Resets every static of the game (placement counters and flags, camera and shake flags, speed, the
/// turret limit, the stage and cinema mode). A static added to the game gets its reset here.
void ResetGameStatics();

}  // namespace testsupport

#pragma once
// The game's entry point: command line, engine set-up, the frame loop.

namespace sandbox {
/// Runs the game with the given command line; returns the process exit status.
int RunApp(int argc, char** argv);
}  // namespace sandbox

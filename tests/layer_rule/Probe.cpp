// One translation unit compiled as game code, with the header under test given by the build
// (PROBE_HEADER). The allowed probe must compile; every other probe must fail on its include.
#include PROBE_HEADER

int LayerProbe() { return 0; }

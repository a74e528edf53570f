#pragma once
// Internal: OpenGL 3.3 core entry points, resolved by the system GL library (Mesa/GLVND).
// Included only by engine .cpp files; public headers use opaque ids instead of GL types.

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>

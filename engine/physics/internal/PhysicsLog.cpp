/*
 * Prints a warning to standard error between a fixed prefix and a newline, so callers' formats
 * need neither.
 */
#include "engine/physics/internal/PhysicsLog.h"

#include <cstdarg>
#include <cstdio>

namespace eng::phys::physics {

void LogWarning(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::fputs("[physics] ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
}

}  // namespace eng::phys::physics

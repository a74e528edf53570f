#pragma once
// Reports bad input to the physics layer; the caller then returns a safe value.

namespace eng::phys::physics {

/// Writes one printf-style warning line to standard error.
void LogWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace eng::phys::physics

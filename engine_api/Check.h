#pragma once
// Checks for a programmer's mistake that must not pass silently in any build. A failed check prints
// the condition and where it is to standard error; in a debug build (NDEBUG not defined, as in the
// sanitizer test build) it then aborts, so the tests stop at the fault. In a release build the caller
// returns a safe value instead and the game keeps running.
//
//   ENG_CHECK(index < size(), 0.0f);   // returns 0.0f from the enclosing function when false
//   ENG_CHECK(widget != nullptr);      // returns from a void function when false
//
// Bad content or input is not a programmer's mistake: log it and return a safe value without a check.

#include <cstdio>
#include <cstdlib>

namespace eng::detail {

/// Reports a failed check; aborts the process in a debug build, returns in a release build.
[[gnu::cold, gnu::noinline]] inline void CheckFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "check failed: %s (%s:%d)\n", condition, file, line);
#ifndef NDEBUG
    std::fflush(stderr);
    std::abort();
#endif
}

}  // namespace eng::detail

/// Checks `condition`; when false, reports it (aborting in a debug build) and returns the optional
/// second argument (nothing for void functions) from the enclosing function.
#define ENG_CHECK(condition, ...)                                       \
    do {                                                                \
        if (!(condition)) [[unlikely]] {                                \
            ::eng::detail::CheckFailed(#condition, __FILE__, __LINE__); \
            return __VA_ARGS__;                                         \
        }                                                               \
    } while (0)

#pragma once
// Memory figures of this process as the operating system and the allocator report them, for the
// diagnostics overlays. Reading them is cheap (one small file read and one allocator query) but not
// free: sample them, do not read them per object.

#include <cstdint>

namespace eng {

class Engine;

/// One reading of the process's memory figures (a copy).
struct MemoryStats {
    /// Pages of this process held in RAM, in bytes (0 when the system does not say).
    int64_t residentBytes = 0;
    /// Address space of this process, in bytes (0 when the system does not say).
    int64_t virtualBytes = 0;
    /// Bytes handed out by the allocator and not yet freed.
    int64_t heapUsedBytes = 0;
    /// Bytes the allocator holds from the system (in use or free for reuse).
    int64_t heapReservedBytes = 0;
    /// Physical memory of the machine, in bytes (0 when unknown).
    int64_t systemBytes = 0;
    /// Graphics memory in use, in bytes, where the driver reports it; else 0.
    int64_t gpuBytes = 0;
    /// Garbage collections run so far; native code has none, so always 0.
    int64_t collectionCount = 0;
};

/// Reads the figures now; fields the platform cannot report are 0.
MemoryStats ReadMemoryStats(Engine& engine);

}  // namespace eng

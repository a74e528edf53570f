// Memory figures from Linux: /proc/self/statm for the process's pages, mallinfo2 for the allocator,
// sysconf for the machine's memory. Other systems report zeros for what they lack.

#include <unistd.h>

#include <fstream>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Profiler.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

MemoryStats ReadMemoryStats(Engine& engine) {
    MemoryStats s;
    const long page = sysconf(_SC_PAGESIZE);
    if (std::ifstream statm("/proc/self/statm"); statm) {
        long long size = 0, resident = 0;
        if (statm >> size >> resident) {
            s.virtualBytes = size * page;
            s.residentBytes = resident * page;
        }
    }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    struct mallinfo2 mi = mallinfo2();
    s.heapUsedBytes = static_cast<int64_t>(mi.uordblks + mi.hblkhd);
    s.heapReservedBytes = static_cast<int64_t>(mi.arena + mi.hblkhd);
#endif
    const long pages = sysconf(_SC_PHYS_PAGES);
    if (pages > 0 && page > 0) s.systemBytes = static_cast<int64_t>(pages) * page;
    s.gpuBytes = engine.graphics().gpuMemoryBytes();
    return s;
}

}  // namespace eng

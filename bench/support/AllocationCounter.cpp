/*
 * Replaces the global operator new and delete with malloc and free versions that count allocations
 * and, while tracing is on, print their call stacks. The count and the switch are shared by all
 * threads.
 */
#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
std::atomic<bool> g_tracing{false};
thread_local bool t_inTrace = false;

/// Writes the call stack of an allocation to stderr without allocating itself.
void TraceAllocation(std::size_t size) {
    // An allocation made on this thread during a trace would re-enter here without end; it is
    // still counted.
    if (t_inTrace) return;
    t_inTrace = true;
    char line[64];
    int n = 0;
    const char* prefix = "allocation of ";
    while (prefix[n] != '\0') {
        line[n] = prefix[n];
        ++n;
    }
    char digits[24];
    int d = 0;
    // Digits come out last first, so 305 is stored as 5, 0, 3 and copied backwards; do-while gives
    // size 0 its one digit.
    do {
        digits[d++] = static_cast<char>('0' + size % 10);
        size /= 10;
    } while (size > 0 && d < 24);
    while (d > 0) line[n++] = digits[--d];
    line[n++] = '\n';
    ssize_t written = ::write(STDERR_FILENO, line, static_cast<std::size_t>(n));
    (void)written;
    void* frames[32];
    const int depth = ::backtrace(frames, 32);
    ::backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    t_inTrace = false;
}

}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_tracing.load(std::memory_order_relaxed)) TraceAllocation(size);
    // malloc(0) may return null, which would look like exhausted memory, so one byte is requested.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace bench {

long Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

void TraceAllocations(bool on) {
    g_tracing.store(on, std::memory_order_relaxed);
}

bool AllocationTraceAsked() {
    return std::getenv("BENCH_TRACE_ALLOCATIONS") != nullptr;
}

}  // namespace bench

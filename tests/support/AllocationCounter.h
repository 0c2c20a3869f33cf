#pragma once

namespace testing_support {

/// Allocations made by this test program so far. Test programs get a counting operator new
/// from the support library; the sanitizer build keeps its own allocator and counts nothing.
long AllocationCount();
bool AllocationsCounted();

}  // namespace testing_support

// Heap allocations made by the benchmark program so far: the program replaces the global
// operator new (allocations.cpp) and counts every call.
#pragma once

#include <cstddef>

namespace bench_support {

std::size_t allocationCount();

}  // namespace bench_support

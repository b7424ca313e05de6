#pragma once

#include <cstddef>

// Counts the bytes the program holds on the heap, for memory figures of benchmarks.
// Linking AllocCounter.cpp replaces the global operator new and delete.
namespace hq::bench {

size_t HeapInUse();
size_t HeapPeak();
void ResetHeapPeak(); // the peak starts again from what is in use now

} // namespace hq::bench

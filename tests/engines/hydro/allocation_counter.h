// Counts every global allocation of a test program that links
// allocation_counter.cpp (it replaces the global operator new and delete).
#pragma once

namespace hydro_test {

// Allocations made so far by this program, the engine library included.
long allocationCount();

} // namespace hydro_test

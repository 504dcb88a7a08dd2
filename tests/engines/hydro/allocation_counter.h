// Counts every global allocation of a test program that links
// allocation_counter.cpp (it replaces the global operator new and delete),
// and makes them fail on demand.
#pragma once

namespace hydro_test {

// Allocations made so far by this program, the engine library included.
long allocationCount();

// While one exists, every global allocation of the program throws
// std::bad_alloc (the engine's out-of-memory paths).
class FailingAllocations {
public:
    FailingAllocations();
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
};

} // namespace hydro_test

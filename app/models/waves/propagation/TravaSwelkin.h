// The process-wide lock of the Swelkin library. The library keeps one run's
// arrays for the whole process, from INREF to its release export, so a run
// holds this lock over that stretch; a standalone run and a coupled script
// that start together take turns instead of sharing the library's state.
#pragma once

#include <mutex>

class TravaSwelkin {
public:
    // Waits until no other run holds the library.
    TravaSwelkin();
    ~TravaSwelkin();
    TravaSwelkin(const TravaSwelkin&) = delete;
    TravaSwelkin& operator=(const TravaSwelkin&) = delete;

    // Whether some run holds the library now.
    static bool EmUso();

private:
    std::unique_lock<std::mutex> fTrava;
};

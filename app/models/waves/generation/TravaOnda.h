// The run lock of the onda engine: the engine keeps one run's arrays for the
// whole process, so the run that holds this lock (from its set-up to its
// release) owns them and a second run is refused.
#pragma once

#include <memory>

class TravaOnda {
public:
    // The lock, or null when another run holds it.
    static std::unique_ptr<TravaOnda> Adquire();
    ~TravaOnda();
    TravaOnda(const TravaOnda&) = delete;
    TravaOnda& operator=(const TravaOnda&) = delete;

private:
    TravaOnda() = default;
};

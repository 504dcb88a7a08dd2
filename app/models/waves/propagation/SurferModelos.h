// The model classes' own automation object of the map program, used for
// gridding by the wave models in whatever thread builds or runs them; the
// windows use the data module's. One gridding at a time holds its lock.
#pragma once

#include <mutex>

class TAppSurfer;

// The process-wide instance (made on first use with the standard servers).
TAppSurfer& SurferModelos();
// Held around a connection, a gridding and the disconnection.
std::mutex& TravaSurferModelos();

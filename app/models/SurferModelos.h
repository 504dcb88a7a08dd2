// The model unit's one automation object of the map program, made with the
// unit and kept until the program ends: the model classes' own, for gridding
// and map files in whatever thread builds or runs a model (the wave
// propagation models connect and disconnect it around each use). The windows
// use the data module's. One use at a time holds its lock.
#pragma once

#include <memory>
#include <mutex>

class TAppSurfer;

// The model unit's instance (with the standard servers unless one was put in
// its place).
TAppSurfer& SurferModelos();
// Puts another object in place of the model unit's (a test's, with its own
// servers); null gives back one with the standard servers.
void DefineSurferModelos(std::unique_ptr<TAppSurfer> surfer);
// Held around a connection, a gridding and the disconnection.
std::mutex& TravaSurferModelos();

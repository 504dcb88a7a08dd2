/*
 * Keeps one gridding object and its lock as function-local statics, built on first call; callers
 * take the lock themselves.
 */
#include "SurferModelos.h"

#include "TAppSurfer.h"

TAppSurfer& SurferModelos()
{
    static TAppSurfer surfer;
    return surfer;
}

std::mutex& TravaSurferModelos()
{
    static std::mutex trava;
    return trava;
}

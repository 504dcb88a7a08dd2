#include "SurferModelos.h"

#include "TAppSurfer.h"

namespace {

// Never freed: a map server still attached when the program ends is left to
// the end of the process, not torn down after the application object.
std::unique_ptr<TAppSurfer>& surferSlot()
{
    static auto* s = new std::unique_ptr<TAppSurfer>(std::make_unique<TAppSurfer>());
    return *s;
}

// Made with the unit, before any model asks for it.
[[maybe_unused]] const bool criadoComAUnidade = (surferSlot(), true);

} // namespace

TAppSurfer& SurferModelos()
{
    auto& s = surferSlot();
    if (!s)
        s = std::make_unique<TAppSurfer>();
    return *s;
}

void DefineSurferModelos(std::unique_ptr<TAppSurfer> surfer)
{
    surferSlot() = std::move(surfer);
}

std::mutex& TravaSurferModelos()
{
    static std::mutex trava;
    return trava;
}

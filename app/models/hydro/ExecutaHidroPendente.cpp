// Placeholder of the hydrodynamic time loop until it is built in
// ExecutaHidro.cpp (which replaces this file in the library's sources).
#include "THidro.h"

#include <stdexcept>

void THidro::Executa()
{
    Setexecutando(false);
    throw std::logic_error("THidro::Executa is not built yet");
}

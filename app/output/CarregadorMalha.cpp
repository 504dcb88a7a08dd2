/*
 * Holds one replaceable boundary-node callback, empty until DefineListaNosFronteira sets it, and
 * registers a check of whether it is set.
 */
#include "CarregadorMalha.h"
#include "ProgramHooks.h"

namespace {

TListaNosFronteira& lista()
{
    static TListaNosFronteira l;
    return l;
}
PROGRAM_HOOK("DefineListaNosFronteira", [] { return static_cast<bool>(lista()); });

} // namespace

void DefineListaNosFronteira(TListaNosFronteira l)
{
    lista() = std::move(l);
}

const TListaNosFronteira& ListaNosFronteiraDoPrograma()
{
    return lista();
}

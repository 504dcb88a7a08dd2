#include "CarregadorMalha.h"
#include "ProgramHooks.h"

namespace {

TCarregaMalhaSimples& carrega()
{
    static TCarregaMalhaSimples c;
    return c;
}

TListaNosFronteira& lista()
{
    static TListaNosFronteira l;
    return l;
}
PROGRAM_HOOK("DefineCarregaMalhaSimples", [] { return static_cast<bool>(carrega()); });
PROGRAM_HOOK("DefineListaNosFronteira", [] { return static_cast<bool>(lista()); });

} // namespace

void DefineCarregaMalhaSimples(TCarregaMalhaSimples c)
{
    carrega() = std::move(c);
}

const TCarregaMalhaSimples& CarregaMalhaSimplesDoPrograma()
{
    return carrega();
}

void DefineListaNosFronteira(TListaNosFronteira l)
{
    lista() = std::move(l);
}

const TListaNosFronteira& ListaNosFronteiraDoPrograma()
{
    return lista();
}

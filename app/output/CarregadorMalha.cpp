#include "CarregadorMalha.h"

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

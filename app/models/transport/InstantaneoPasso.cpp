/*
 * Keeps pointers to registered arrays and scalars beside a copy of their values. Register first,
 * then call Guarda before each attempt and Restaura after a failed one.
 */
#include "InstantaneoPasso.h"

#include <algorithm>

void InstantaneoPasso::Limpa()
{
    fVetores.clear();
    fEscalares.clear();
    fValoresEscalares.clear();
}

void InstantaneoPasso::Acompanha(std::vector<double>& v)
{
    // The copy starts as zeros, so Restaura before any Guarda would clear the array.
    fVetores.push_back({&v, std::vector<double>(v.size())});
}

void InstantaneoPasso::Acompanha(double& x)
{
    fEscalares.push_back(&x);
    fValoresEscalares.push_back(x);
}

void InstantaneoPasso::Guarda()
{
    for (Copia& c : fVetores) {
        c.valores.resize(c.origem->size());
        std::copy(c.origem->begin(), c.origem->end(), c.valores.begin());
    }
    for (std::size_t k = 0; k < fEscalares.size(); ++k)
        fValoresEscalares[k] = *fEscalares[k];
}

void InstantaneoPasso::Restaura()
{
    for (Copia& c : fVetores) {
        // An array resized since Guarda gets its saved length back too.
        c.origem->resize(c.valores.size());
        std::copy(c.valores.begin(), c.valores.end(), c.origem->begin());
    }
    for (std::size_t k = 0; k < fEscalares.size(); ++k)
        *fEscalares[k] = fValoresEscalares[k];
}

std::size_t InstantaneoPasso::tamanho() const
{
    // Counts the saved lengths: one array of 100 and two scalars give 102.
    std::size_t n = fEscalares.size();
    for (const Copia& c : fVetores)
        n += c.valores.size();
    return n;
}

/*
 * Turns a model kind and its salinity and temperature switches into an ordered list of substance
 * codes and the inverse table of positions. The order of the add calls is the order of the list,
 * so moving one changes both outputs.
 */
#include "SubstanceList.h"

namespace {

struct Builder {
    std::vector<int>& codigos;
    std::vector<int>& posicoes;
    int& n;

    void add(TTipoSubstancia t)
    {
        codigos[n] = CodigoSubstancia(t);
        posicoes[static_cast<int>(t)] = n;
        ++n;
    }
};

bool oneOf(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (k == kind)
            return true;
    return false;
}

} // namespace

void MontaListaSubstancias(int tipoModelo, int comSal, int comTemp, int& n, std::vector<int>& codigos,
                           std::vector<int>& posicoes)
{
    using T = TTipoSubstancia;
    // Builder writes by index, so the slots must exist beforehand; the longest lists, kinds 1 and
    // 10 with salinity and temperature, take 11.
    codigos.assign(12, 0);
    posicoes.assign(kNumTiposSubstancia, 0);
    n = 0;
    if (tipoModelo == 0) {
        codigos = {CodigoSubstancia(T::Euleriano)};
        n = 1;
        return;
    }
    Builder b{codigos, posicoes, n};
    if (comSal == 1)
        b.add(T::Sal);
    if (comTemp == 1)
        b.add(T::Temp);
    if (oneOf(tipoModelo, {1, 3, 8, 10})) {
        b.add(T::NitOrg);
        b.add(T::Amonia);
        b.add(T::Nitrato);
        if (tipoModelo == 1) {
            b.add(T::FosfOrg);
            b.add(T::FosfInorg);
        }
        b.add(T::Clorofila);
        b.add(T::Zooplancton);
        if (tipoModelo == 10) {
            b.add(T::Detrito);
            b.add(T::DBO);
            b.add(T::CarbonoInorganico);
            b.add(T::OD);
        }
    }
    // Kind 8 gets its phosphorus here, after zooplankton, while kind 1 already has it before
    // chlorophyll.
    if (oneOf(tipoModelo, {7, 8})) {
        b.add(T::FosfOrg);
        b.add(T::FosfInorg);
    }
    if (oneOf(tipoModelo, {1, 2})) {
        b.add(T::DBO);
        b.add(T::OD);
    }
    if (tipoModelo == 9) {
        b.add(T::CarbonoOrganico);
        b.add(T::OD);
    }
    codigos.resize(n);
}

QChar LetraSubstancia(TTipoSubstancia t)
{
    static const char letras[] = "STANZGIFDOCREKLPX";
    const int i = static_cast<int>(t);
    // The terminating null is not counted, so ordinals 17 and 18 have no letter.
    return i >= 0 && i < static_cast<int>(sizeof letras) - 1 ? QChar::fromLatin1(letras[i]) : QChar();
}

/*
 * Turns a substance slot into the number of its editor control: the slot's family place is added
 * to a base, the three control lookups differ only in that base, and a slot without a family gives
 * 0.
 */
#include "ControlesSubstancia.h"

#include "Substancias.h"

namespace {

// Slot (TTipoSubstancia ordinal) to family place; the generic substance of
// the single-substance models sits in the first place.
int familia(int subst)
{
    switch (static_cast<TTipoSubstancia>(subst)) {
    case TTipoSubstancia::Sal:
    case TTipoSubstancia::Euleriano:
        return 0;
    case TTipoSubstancia::Temp:
        return 1;
    case TTipoSubstancia::Amonia:
        return 2;
    case TTipoSubstancia::Zooplancton:
        return 3;
    case TTipoSubstancia::Nitrato:
        return 4;
    case TTipoSubstancia::NitOrg:
        return 5;
    case TTipoSubstancia::FosfInorg:
        return 6;
    case TTipoSubstancia::FosfOrg:
        return 7;
    case TTipoSubstancia::OD:
        return 8;
    case TTipoSubstancia::DBO:
        return 9;
    default:
        return -1;
    }
}

int controle(int base, int subst)
{
    const int f = familia(subst);
    // The -1 must be caught before adding: with base 39 it would give 38, which is another
    // control's code.
    return f < 0 ? 0 : base + f;
}

} // namespace

int FamiliaSubstancia(int subst)
{
    return familia(subst);
}

int ControleFronteiraTerra(int subst)
{
    // The ten places fill 39 to 48, and those of the sources 49 to 58, so an eleventh place would
    // run into the next range.
    return controle(39, subst);
}

int ControleFronteiraAberta(int subst)
{
    return controle(250, subst);
}

int ControleFonte(int subst)
{
    return controle(49, subst);
}

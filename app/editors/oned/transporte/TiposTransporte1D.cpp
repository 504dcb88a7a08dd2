#include "TiposTransporte1D.h"

namespace {

const TTipoTransporte1D kTipos[] = {
    {0, nullptr},  {1, "TPTODOS"},   {2, "TPOD_DBO"},  {3, "TPNIT_BIO"}, {4, "TPSAL"},    {5, "TPSAL_TEMP"},
    {6, "TPTEMP"}, {7, "TPFOSFORO"}, {8, "TPFOS_NIT"}, {9, "TPOD_COD"},  {10, "TPTODOS"},
};

} // namespace

const TTipoTransporte1D* TipoTransporte1D(int tipo)
{
    for (const auto& t : kTipos)
        if (t.tipo == tipo)
            return &t;
    return nullptr;
}

QString SubDiretorioPadraoTransp1D(int tipo, int mt1id)
{
    return (tipo == 0 ? QStringLiteral("ME1D") : QStringLiteral("SORVEL")) + QString::number(mt1id);
}

#include "TiposTransporte1D.h"

QString SubDiretorioPadraoTransp1D(int tipo, int mt1id)
{
    return (tipo == 0 ? QStringLiteral("ME1D") : QStringLiteral("SORVEL")) + QString::number(mt1id);
}

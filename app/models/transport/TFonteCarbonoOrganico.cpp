/*
 * Extends the point source with rates and stock-scaled fractions, read once at construction for
 * kind 4 sources; for other kinds both arrays stay empty.
 */
#include "TFonteCarbonoOrganico.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

TFonteCarbonoOrganico::TFonteCarbonoOrganico(TModTransporte& modTransp, TTipoSubstancia tipoSbs)
    : TFonteEuleriano(modTransp, tipoSbs)
{
    if (fTipo != 4 || numNos == 0)
        return;
    fKOXF.assign(3 * static_cast<std::size_t>(numNos), 0.0);
    fCOPF.assign(3 * static_cast<std::size_t>(numNos), 0.0);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT F.FOETAXAOXIDACAO,F.FOETAXALIXIVIACAO,F.FOETAXAMINERALIZACAO,"
                                 "F.FOEFRACAOFITOOXIDACAO,F.FOEFRACAOFITOLIXIVIACAO,F.FOEFRACAOFITOMINERALIZACAO FROM "
                                 "FONTEBRISOL F WHERE %1 ORDER BY F.NONUMERO")
                      .arg(filtro()));
    q.Open();
    // Rows match the base class's nodes because filter and order are the same. With 5 nodes, b = 1
    // and i = 2 fill index 7.
    for (int i = 0; !q.Eof() && i < numNos; q.Next(), ++i)
        for (int b = 0; b < 3; ++b) {
            const std::size_t k = static_cast<std::size_t>(b) * numNos + i;
            fKOXF[k] = q.Fields(b).AsFloat();
            fCOPF[k] = q.Fields(3 + b).AsFloat() * valor(2, i);
        }
}

// The transport window's boundary and initial-condition imports for the
// importers' fuzzing (see ImporterFuzzing.h).
#include "ImporterFuzzing.h"

#include "ColunasSubstancia1D.h"
#include "CondicaoInicialTransporte.h"
#include "DatabaseError.h"
#include "FronteiraTransp1D.h"
#include "ImportaCondInicialTransp1D.h"
#include "ImportaFronteiraTransporte.h"
#include "TdmKqz.h"

#include <QStringList>

namespace corvane::fuzz {

// The salinity boundaries of transport model 24: land and open node values,
// the two series matrices, and the initial condition with delta h.
void importTransportBoundaries(const QStringList& lines)
{
    TADOConnectionZV& c = ProjectConnection();
    const TColunasFronteira& colunas = ColunasFronteira(TTipoSubstancia::Sal);
    try {
        (void)ImportaValoresTerra(c, kTransportModel, colunas, lines);
        (void)ImportaValoresAberta(c, kTransportModel, colunas, lines);
        for (bool aberta : {false, true})
            (void)ImportaSerieFronteira(c, aberta, kTransportModel, 1, QLatin1Char('S'), lines);
        (void)ImportaCondicaoInicial(c, kTransportModel, 1, ColunaCondicaoInicial(TTipoSubstancia::Sal), true, lines,
                                     15);
    } catch (const ComponentError&) {
    }
}

// The salinity series of the last section at each boundary kind, then the
// salinity initial condition by section name.
void importTransport1D(const QStringList& lines)
{
    TADOConnectionZV& c = ProjectConnection();
    const TColunasSubstancia1D& colunas = ColunasSubstancia1D(TTipoSubstancia::Sal);
    try {
        for (TFronteiraTransp1D tipo : {TFronteiraTransp1D::Montante, TFronteiraTransp1D::Aberta})
            (void)ImportaValoresFronteiraTransp1D(c, lines, kTransportModel1D, kModel1D + 3, tipo,
                                                  QString::fromLatin1(colunas.serie));
        (void)ImportaCondInicialArquivoTransp1D(c, lines, kTransportModel1D, kModel1D,
                                                QString::fromLatin1(colunas.condInicial));
    } catch (const ComponentError&) {
    }
}

} // namespace corvane::fuzz

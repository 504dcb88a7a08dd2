// The transport window's boundary, initial-condition, source, absorption and
// infiltration imports for the importers' fuzzing (see ImporterFuzzing.h).
#include "ImporterFuzzing.h"

#include "ColunasSubstancia1D.h"
#include "CondicaoInicialTransporte.h"
#include "DatabaseError.h"
#include "EstacoesTransporte.h"
#include "FontesTransporte.h"
#include "FronteiraTransp1D.h"
#include "ImportaAbsorcao.h"
#include "ImportaCondInicialTransp1D.h"
#include "ImportaFronteiraTransporte.h"
#include "InfiltracaoTransporte.h"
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

// The salinity sources of transport model 24 of each type, then the series
// of its source at node 3; each refuses in its own box.
void importTransportSources(const QStringList& lines, const TImportacaoUi& ui)
{
    const TFontesSubstancia salinidade{kTransportModel, 1, QStringLiteral("S")};
    for (QChar tipo : {QLatin1Char('P'), QLatin1Char('T'), QLatin1Char('S')})
        ImportaFontes(lines, tipo, salinidade, ui);
    ImportaValoresFonte(lines, kTransportSource, ui);
}

// The concentrations of the absorption group of transport model 24 (kind 20).
void importTransportAbsorption(const QStringList& lines, const TImportacaoUi& ui)
{
    ImportaConcentracoesAbsorcao(lines, kAbsorptionGroup, 20, ui);
}

// The permanent stations at points and at nodes, a station with its series,
// node stations with their series, and the series of one node station.
void importInfiltration(const QStringList& lines, const TImportacaoUi& ui)
{
    for (bool porNo : {false, true})
        ImportaEstacoesPermanentesInfiltracao(lines, porNo, kInfiltration, 1, ui);
    (void)ImportaEstacaoSerieInfiltracao(lines, kInfiltration, ui);
    ImportaNosSerieInfiltracao(lines, kInfiltration, 1, ui);
    ImportaSerieNoInfiltracao(lines, kInfiltrationNodeStation, ui);
}

// Every line as the stations page reads it (the page's dataset then checks
// the node against the mesh).
void readTransportStations(const QStringList& lines)
{
    for (const QString& line : lines) {
        try {
            (void)LeLinhaEstacao(line);
        } catch (const ComponentError&) {
        }
    }
}

} // namespace corvane::fuzz

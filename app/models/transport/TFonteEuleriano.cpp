/*
 * Loads the point sources of one substance and keeps their table `cnf` current for the engine. The
 * constructor reads the kind first, since it decides whether nodes are read and whether a series
 * is prepared. For a series, Recupera moves a time window that reads stored steps through lePasso,
 * then writes the values for the model time into the table. fNos, sorted by node number, links the
 * rows of every query to the table's positions.
 */
#include "TFonteEuleriano.h"

#include "ModelMessages.h"
#include "SchemaColumns.h"
#include "SubstanceList.h"
#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TModTransporte.h"
#include "TdmKqz.h"

#include <algorithm>

namespace {

// Kind, interval, carbon ratio and solubilisation rate of a substance.
struct ColunasFonte {
    const char* tipo;
    const char* intervalo;
    const char* razao;
    const char* taxa;
};

// Picks the four column names that hold a substance's source parameters, so that one query in
// leParametros serves all substances.
ColunasFonte colunas(TTipoSubstancia t)
{
    switch (t) {
    case TTipoSubstancia::Temp:
        return {col::PARAMFONTEMODTRANSP::PFTTIPODAFONTETEMP, col::PARAMFONTEMODTRANSP::PFTINTTEMPOFONTETEMP,
                col::PARAMFONTEMODTRANSP::PFTRAZAOSUBSTCARBOXTEMP, col::PARAMFONTEMODTRANSP::PFTTAXASOLUBCARBONOTEMP};
    case TTipoSubstancia::Amonia:
        return {col::PARAMFONTEMODTRANSP::PFTTIPODAFONTEAMONIA, col::PARAMFONTEMODTRANSP::PFTINTTEMPOFONTEAMONIA,
                col::PARAMFONTEMODTRANSP::PFTRAZAOSUBSTCARBOXAMONIA,
                col::PARAMFONTEMODTRANSP::PFTTAXASOLUBCARBONOAMONIA};
    case TTipoSubstancia::Nitrato:
        return {col::PARAMFONTEMODTRANSP::PFTTIPODAFONTENITRATO, col::PARAMFONTEMODTRANSP::PFTINTTEMPOFONTENITRATO,
                col::PARAMFONTEMODTRANSP::PFTRAZAOSUBSTCARBOXNITRATO,
                col::PARAMFONTEMODTRANSP::PFTTAXASOLUBCARBONONITRATO};
    case TTipoSubstancia::Zooplancton:
        return {col::PARAMFONTEMODTRANSP::PFTTIPODAFONTEZOOPLANCTON,
                col::PARAMFONTEMODTRANSP::PFTINTTEMPOFONTEZOOPLANCTON, col::PARAMFONTEMODTRANSP::PFTRAZAOSUBSTCARBOXZOO,
                col::PARAMFONTEMODTRANSP::PFTTAXASOLUBCARBONOZOO};
    case TTipoSubstancia::NitOrg:
        return {col::PARAMFONTEMODTRANSP::PFTTIPODAFONTENITORG, col::PARAMFONTEMODTRANSP::PFTINTTEMPOFONTENITORG,
                col::PARAMFONTEMODTRANSP::PFTRAZAOSUBSTCARBOXNITORG,
                col::PARAMFONTEMODTRANSP::PFTTAXASOLUBCARBONONITORG};
    case TTipoSubstancia::FosfInorg:
        return {col::PARAMFONTEMODTRANSP::PFTTIPODAFONTEFOSFINORG, col::PARAMFONTEMODTRANSP::PFTINTTEMPOFONTEFOSFINORG,
                col::PARAMFONTEMODTRANSP::PFTRAZAOSUBSTCARBOXFOSFINORG,
                col::PARAMFONTEMODTRANSP::PFTTAXASOLUBCARBONOFOSFINORG};
    case TTipoSubstancia::FosfOrg:
        return {col::PARAMFONTEMODTRANSP::PFTTIPODAFONTEFOSFORG, col::PARAMFONTEMODTRANSP::PFTINTTEMPOFONTEFOSFORG,
                col::PARAMFONTEMODTRANSP::PFTRAZAOSUBSTCARBOXFOSFORG,
                col::PARAMFONTEMODTRANSP::PFTTAXASOLUBCARBONOFOSFORG};
    // Organic carbon has no columns of its own here and shares those of DBO.
    case TTipoSubstancia::DBO:
    case TTipoSubstancia::CarbonoOrganico:
        return {col::PARAMFONTEMODTRANSP::PFTTIPODAFONTEDBO, col::PARAMFONTEMODTRANSP::PFTINTTEMPOFONTEDBO,
                col::PARAMFONTEMODTRANSP::PFTRAZAOSUBSTCARBOXDBO, col::PARAMFONTEMODTRANSP::PFTTAXASOLUBCARBONODBO};
    case TTipoSubstancia::OD:
        return {col::PARAMFONTEMODTRANSP::PFTTIPODAFONTEOD, col::PARAMFONTEMODTRANSP::PFTINTTEMPOFONTEOD,
                col::PARAMFONTEMODTRANSP::PFTRAZAOSUBSTCARBOXOD, col::PARAMFONTEMODTRANSP::PFTTAXASOLUBCARBONOOD};
    case TTipoSubstancia::Clorofila:
        return {col::PARAMFONTEMODTRANSP::PFTTIPODAFONTECLOROFILA, col::PARAMFONTEMODTRANSP::PFTINTTEMPOFONTECLOROFILA,
                col::PARAMFONTEMODTRANSP::PFTRAZAOSUBSTCARBOXCLOROFILA,
                col::PARAMFONTEMODTRANSP::PFTTAXASOLUBCARBONOCLOROFILA};
    default:
        return {col::PARAMFONTEMODTRANSP::PFTTIPODAFONTE, col::PARAMFONTEMODTRANSP::PFTINTTEMPOFONTE,
                col::PARAMFONTEMODTRANSP::PFTRAZAOSUBSTCARBOXSAL, col::PARAMFONTEMODTRANSP::PFTTAXASOLUBCARBONOSAL};
    }
}

// Turns the stored letter into the kind number used throughout: "v" gives 1, the series. Empty
// text counts as "I" (6, no nodes), while an unknown letter falls back to 0, the same as "P".
uint8_t tipoDaLetra(const QString& s)
{
    const QChar c = s.isEmpty() ? QLatin1Char('I') : s.at(0).toUpper();
    switch (c.toLatin1()) {
    case 'P':
        return 0;
    case 'V':
        return 1;
    case 'T':
        return 2;
    case 'C':
        return 3;
    case 'S':
        return 4;
    case 'I':
        return 6;
    default:
        return 0;
    }
}

} // namespace

TFonteEuleriano::TFonteEuleriano(TModTransporte& modTransp, TTipoSubstancia tipoSbs) : fTipoSubst(tipoSbs)
{
    leParametros(modTransp.MT2ID());
    // Without a mesh just the parameters are read, and there are no source nodes.
    if (modTransp.temMalha()) {
        // The condition names the alias F, so each query that uses it must call FONTEBRISOL by
        // that alias. Models other than water quality look for the letter E.
        fFiltro = QStringLiteral("F.MT2ID=%1 AND F.MALID=%2 AND F.FOETIPOCONC='%3'")
                      .arg(modTransp.MT2ID())
                      .arg(modTransp.Malha().malid)
                      .arg(modTransp.ehQualidade() ? QString(LetraSubstancia(tipoSbs)) : QStringLiteral("E"));
        if (fTipo != 6) // every kind but "I" has nodes
            leNos(modTransp);
        // Must follow leNos, because the window is sized by numNos.
        if (fTipo == 1)
            preparaSerie(modTransp);
    }
}

TFonteEuleriano::~TFonteEuleriano() = default;

void TFonteEuleriano::leParametros(int mt2id)
{
    const ColunasFonte c = colunas(fTipoSubst);
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT %1,%2,%3,%4 FROM PARAMFONTEMODTRANSP WHERE MT2ID=:MT2ID")
                                            .arg(QString::fromLatin1(c.tipo), QString::fromLatin1(c.intervalo),
                                                 QString::fromLatin1(c.razao), QString::fromLatin1(c.taxa)));
    q.SetParam(QStringLiteral("MT2ID"), mt2id, ftInteger);
    q.Open();
    // Without a parameter row the members keep their initial values.
    if (q.Eof())
        return;
    fTipo = tipoDaLetra(q.Fields(0).AsString().trimmed());
    fIntervaloTempo = q.Fields(1).AsFloat();
    fRazaoSubstCarbono = q.Fields(2).AsFloat();
    // Converts a rate per day to one per second: 0.0864 becomes 0.000001.
    fTaxaSolubCarbono = q.Fields(3).AsFloat() / 86400.0;
}

// The table by kind: node, concentration (or stock), dilution (a kind "S"
// source of the Eulerian engine: its start time, -1 not started; of the
// water-quality engine: a copy of the stock), daily hours, daily maximum and
// minimum, least water column.
void TFonteEuleriano::leNos(const TModTransporte& mt)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT F.NONUMERO,F.FOECONCENTRACAO,F.FOEFATORDILUICAO,F.FOEHORAINICIAL,"
                                 "F.FOEHORAFINAL,F.FOECONCMAX,F.FOECONCMIN,F.FOECOLUNAAGUAMINIMA,F.FOETEMPOINICIAL "
                                 "FROM FONTEBRISOL F WHERE %1 ORDER BY F.NONUMERO")
                      .arg(fFiltro));
    q.Open();
    numNos = q.RecordCount();
    // Eight columns stored one after another, each numNos long: with 10 nodes, column 2 of the
    // node at index 3 is element 23. Columns that a kind does not fill stay 0.
    cnf.assign(8 * static_cast<std::size_t>(numNos), 0.0);
    auto at = [this](int c, int i) -> double& { return cnf[static_cast<std::size_t>(c) * numNos + i]; };
    for (int i = 0; !q.Eof(); q.Next(), ++i) {
        // The query's order leaves fNos ascending, which the binary search in lePasso needs.
        fNos.push_back(q.Fields(0).AsInteger());
        at(0, i) = q.Fields(0).AsInteger();
        at(1, i) = q.Fields(1).AsFloat();
        at(2, i) = q.Fields(2).AsFloat();
        if (fTipo == 4) {
            // For the Eulerian engine a null start time becomes -1, so that a source not yet
            // started differs from one started at time 0.
            at(2, i) = mt.ehQualidade() ? at(1, i) : (q.Fields(8).IsNull() ? -1.0 : q.Fields(8).AsFloat());
            at(7, i) = q.Fields(7).AsFloat();
        } else if (fTipo != 1) {
            // Table columns 3 to 7 have the same numbers as the query's fields. A series source
            // skips them, and its columns 1 and 2 are overwritten by Recupera.
            for (int c = 3; c < 8; ++c)
                at(c, i) = q.Fields(c).AsFloat();
        }
    }
}

void TFonteEuleriano::preparaSerie(const TModTransporte& mt)
{
    // Takes the longest series among the nodes: counts of 24 and 30 give 30 steps.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MAX(N) FROM (SELECT COUNT(C.VCFVALOR) AS N FROM FONTEBRISOL F, "
                                 "VALORCONCFONTE C WHERE F.FOEID=C.FOEID AND %1 GROUP BY F.NONUMERO)")
                      .arg(fFiltro));
    q.Open();
    fNumMaxInf = q.Eof() ? 0 : q.Fields(0).AsInteger();
    fQry = std::make_unique<TConsultaAmostra>(
        ProjectConnection().fileName(),
        QStringLiteral("SELECT F.NONUMERO,C.VCFDILUICAO,C.VCFVALOR FROM FONTEBRISOL F, VALORCONCFONTE C WHERE "
                       "F.FOEID=C.FOEID AND %1 AND C.VCFPASSOTEMPO=:PASSOTEMPO ORDER BY F.NONUMERO")
            .arg(fFiltro));
    // Two values per node: the concentrations of all nodes first, then their dilutions, counted
    // from the model's initial time.
    fJanela.define(2 * numNos, fNumMaxInf, mt.TempoInicialModelo(), fIntervaloTempo);
}

// Reads one stored step into `valores`. A node without a row for this step leaves its two entries
// untouched.
void TFonteEuleriano::lePasso(int32_t passo, std::vector<double>& valores)
{
    fQry->abre(passo);
    while (fQry->proxima()) {
        const auto no = static_cast<int32_t>(fQry->valor(0));
        const auto it = std::lower_bound(fNos.begin(), fNos.end(), no);
        // lower_bound gives the first node not below `no`, which may be a different one, so
        // equality is tested before the position is used.
        if (it == fNos.end() || *it != no)
            continue;
        const auto i = static_cast<std::size_t>(it - fNos.begin());
        // The query gives dilution before value, while the window wants the value first: with 4
        // nodes, the one at index 1 fills entries 1 and 5.
        valores[i] = fQry->valor(2);
        valores[static_cast<std::size_t>(numNos) + i] = fQry->valor(1);
    }
    fQry->fecha();
}

// The window advances until it covers the time, however long the model step.
void TFonteEuleriano::Recupera(const TModTransporte&, double tempoModelo)
{
    // Other kinds keep the table as leNos filled it; an interval of 0 or less cannot place the
    // steps in time.
    if (numNos == 0 || fTipo != 1 || fIntervaloTempo <= 0)
        return;
    fJanela.cobre(tempoModelo, [this](int32_t passo, std::vector<double>& v) { lePasso(passo, v); });
    // The window's two halves go to table columns 1 and 2, so the engine finds a series in the
    // same place as a constant source.
    for (int i = 0; i < numNos; ++i) {
        cnf[static_cast<std::size_t>(numNos) + i] = fJanela.valor(i, tempoModelo);
        cnf[2 * static_cast<std::size_t>(numNos) + i] = fJanela.valor(numNos + i, tempoModelo);
    }
}

// The result is true on every return; a refused interval is made known through TestaCondicao, not
// through the return value.
bool TFonteEuleriano::Verifica(TModTransporte& modTransp) const
{
    if (fTipo != 1)
        return true;
    // The Eulerian model has one substance and leaves its name out of the message.
    const QString s =
        fTipoSubst == TTipoSubstancia::Euleriano ? QString() : QStringLiteral(" de ") + NomeSubstancia(fTipoSubst);
    modTransp.TestaCondicao(fIntervaloTempo <= 0, 0, 0,
                            QStringLiteral("O intervalo de tempo entre os valores%1 da %2 deve ver preenchido com um "
                                           "valor maior que 0.")
                                .arg(QStringLiteral(" ") + s, QStringLiteral("fonte")),
                            ModelMessage::Erro, mbYes);
    return true;
}

/*
 * Supplies the defaults of a new wind row, the SQL of its series and node points, and the
 * parameters that SQL needs. The three series queries come from one builder, which computes the
 * time columns in SQLite from the step number, so no time is stored. ParametrosTempoVento fills in
 * the start and the intervals; opening the queries is left to the caller.
 */
#include "VentoConsultas.h"

#include "JetSql.h"
#include "SchemaColumns.h"
#include "SqlDataset.h"
#include "TADOQueryZv.h"

#include <QDateTime>

void ValoresNovoVento(corvane::SqlDataset& v)
{
    const auto poe = [&v](const char* campo, const QVariant& valor) {
        v.FieldByName(QString::fromLatin1(campo)).setValue(valor);
    };
    // Only sets fields of the current row; posting it is up to the caller.
    poe(col::VENTO::VENTIPODISTGERAL, 0);
    poe(col::VENTO::VENTIPODISTESPECIFICO, 14);
    poe(col::VENTO::VENTIPODIRECAOESPECIFICO, 1);
    poe(col::VENTO::VENTIPODIRECAOGERAL, 1);
    poe(col::VENTO::VENPOTENCIA, 2.0);
    poe(col::VENTO::VENDISTMINIMA, 1.0);
    poe(col::VENTO::VENPARAMETROCWESPECIFICO, 1.0);
    poe(col::VENTO::VENPARAMETROCWGERAL, 1.0);
}

namespace {

// The four time columns of a series row: `tempo` is its seconds of model time.
QString colunasTempo(const QString& tempo)
{
    // One arg call replaces every %1, while %d, %m and the other strftime codes are no
    // placeholders to QString and stay. Step 3 with an interval of 1800 and T0 0 gives TEMPO 3600
    // and TEMPOHRS 1.0; with D0 at midnight, TEMPODTHR ends in 01:00. A null D0 makes only
    // TEMPODTHR null.
    return QStringLiteral(
               "%1 AS TEMPO, (%1) / 3600.0 AS TEMPOHRS, (%1) / 86400.0 AS TEMPODIAS, "
               "strftime('%d/%m/%Y %H:%M', julianday(:D0) + (%1) / 86400.0) AS TEMPODTHR")
        .arg(tempo);
}

QString serie(const QString& tabela, const QString& chave, const QString& passo, const QString& intervalo)
{
    // A null interval or T0 counts as 0, so without an interval every step falls at T0 instead of
    // having no time. The factor 1.0 makes the result real even from integers.
    const QString tempo = QStringLiteral("((S.%1 - 1) * IFNULL(%2, 0) + IFNULL(:T0, 0)) * 1.0").arg(passo, intervalo);
    // The key column also names the parameter, so the caller must supply a parameter called like
    // the column, for example :VENID.
    return QStringLiteral("SELECT S.*, %1 FROM %2 S WHERE S.%3 = :%3 ORDER BY S.%4")
        .arg(colunasTempo(tempo), tabela, chave, passo);
}

} // namespace

QString SqlVentoVariavelTempo()
{
    return serie(QStringLiteral("VENTOVARIAVELNOTEMPO"), col::VENTOVARIAVELNOTEMPO::VENID,
                 col::VENTOVARIAVELNOTEMPO::VVTPASSOTEMPO, QStringLiteral(":VENINTTEMPOGERAL"));
}

QString SqlVentoVarTempoEstacao()
{
    return serie(QStringLiteral("ESTACAOVENTOVARTEMPO"), col::ESTACAOVENTOVARTEMPO::EVHID,
                 col::ESTACAOVENTOVARTEMPO::EVTPASSOTEMPO, QStringLiteral(":INTERVALO"));
}

QString SqlVentoVarTempoNoEsp()
{
    return serie(QStringLiteral("VENTOVARTEMPONOESP"), col::VENTOVARTEMPONOESP::EVEID,
                 col::VENTOVARTEMPONOESP::VVEPASSOTEMPO, QStringLiteral(":INTERVALO"));
}

QString SqlEstacaoVentoEsp()
{
    // Subqueries instead of a join keep a point in the list, with null coordinates, when its node
    // is not in the mesh table. The brackets quote NO, which is an SQL keyword.
    return QStringLiteral(
        "SELECT E.*, (SELECT N.NOCOORDENADAX FROM [NO] N WHERE N.MALID = E.MALID AND N.NONUMERO = E.NONUMERO) AS "
        "COORDX, (SELECT N.NOCOORDENADAY FROM [NO] N WHERE N.MALID = E.MALID AND N.NONUMERO = E.NONUMERO) AS COORDY "
        "FROM ESTACAOVENTONOESP E WHERE E.VENID = :VENID");
}

QString SqlModoVarMet()
{
    return QStringLiteral(
        "SELECT CAST(CICODIGO AS INTEGER) AS CODIGO, CIDESCRICAO AS TIPO FROM CODIGOSINTERNOS WHERE CITIPO = 'VARMET' "
        "AND CILINGUAGEM = :LINGUA ORDER BY CISEQ");
}

QVariant ValorCampoVento(const corvane::SqlDataset& ds, const char* campo)
{
    if (!ds.Active() || ds.IsEmpty())
        return {};
    const TField* f = ds.FindField(QString::fromLatin1(campo));
    return f ? f->Value() : QVariant();
}

void ParametrosTempoVento(const QVariant& t0, const QVariant& d0, const corvane::SqlDataset& vento,
                          TADOQueryZv& uniforme, TADOQueryZv& estacoes, TADOQueryZv& nos)
{
    // The date is passed as text, which julianday can parse; a null date stays null.
    const QVariant data = d0.isNull() ? QVariant() : QVariant(corvane::sqlDateTimeText(d0.toDateTime()));
    for (TADOQueryZv* ds : {&uniforme, &estacoes, &nos}) {
        ds->SetParam(QStringLiteral("T0"), t0, ftFloat);
        ds->SetParam(QStringLiteral("D0"), data, ftString);
    }
    // Stations use the general interval and node points the specific one. The uniform query is
    // given none here, as it reads :VENINTTEMPOGERAL instead.
    estacoes.SetParam(QStringLiteral("INTERVALO"), ValorCampoVento(vento, col::VENTO::VENINTTEMPOGERAL), ftFloat);
    nos.SetParam(QStringLiteral("INTERVALO"), ValorCampoVento(vento, col::VENTO::VENINTTEMPOESPECIFICO), ftFloat);
}

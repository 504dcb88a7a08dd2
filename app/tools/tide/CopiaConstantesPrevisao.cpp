/*
 * Creates a forecast station from an analysed one and copies its harmonic constants to it.
 * CopiaConstantesPrevisao reads the analysis, asks for confirmation when a forecast station
 * already lies at that place, then inserts the station and its constants. An outer savepoint
 * covers all the writes, and an inner one around each constant lets a single failure be reported
 * without losing the rest.
 */
#include "CopiaConstantesPrevisao.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>

namespace {

QString txt(const char* s)
{
    return QCoreApplication::translate("Corvane", s);
}

struct EstacaoAnalise {
    int estid = 0;
    QString nome;
    double lat = 0, lon = 0;
};

EstacaoAnalise leEstacao(TADOConnectionZV& c, int anmid)
{
    TADOQueryZv q(&c, QStringLiteral("SELECT ESTID,ANMNOMEESTACAO,ANMLATITUDE,ANMLONGITUDE FROM ANALISEMARE "
                                     "WHERE ANMID=:ANMID"));
    q.SetParam(QStringLiteral("ANMID"), anmid);
    q.Open();
    if (q.IsEmpty())
        throw corvane::ComponentError(txt("A análise de maré %1 não existe.").arg(anmid));
    return {q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsFloat(), q.Fields(3).AsFloat()};
}

// The question to ask before creating the station; empty when none lies there.
QString perguntaVizinha(TADOConnectionZV& c, const EstacaoAnalise& e)
{
    // Searches only stations with the same ESTID. A difference of 0.0001 degrees is about 11 m of
    // latitude, the margin named in the second message.
    TADOQueryZv q(&c, QStringLiteral("SELECT PRMID,PRMNOMEESTACAO,PRMLATITUDE,PRMLONGITUDE FROM PREVISAOMARE WHERE "
                                     "ESTID=:ESTID AND (ABS(PRMLATITUDE-:LAT)<=0.0001) AND "
                                     "(ABS(PRMLONGITUDE-:LONG)<=0.0001)"));
    q.SetParam(QStringLiteral("ESTID"), e.estid);
    q.SetParam(QStringLiteral("LAT"), e.lat);
    q.SetParam(QStringLiteral("LONG"), e.lon);
    q.Open();
    if (q.IsEmpty())
        return {};
    // Decides only the wording, from the first row found: name and both coordinates must be equal
    // for the "exactly here" question. Either way a new station is created after a yes.
    if (q.Fields(1).AsString() == e.nome && q.Fields(2).AsFloat() == e.lat && q.Fields(3).AsFloat() == e.lon)
        return txt(
            "Já existe uma estação de previsão exatamente nesta localidade. Será criada uma nova estação com "
            "os dados desta analise. Confirma?");
    return txt(
        "Já existe uma estação de previsão nesta localidade (+-10m). Será criada uma nova estação com os "
        "dados desta analise. Confirma?");
}

int criaEstacao(TADOConnectionZV& c, const EstacaoAnalise& e)
{
    TADOQueryZv q(&c, QStringLiteral("INSERT INTO PREVISAOMARE (ESTID,PRMID,PRMNOMEESTACAO,PRMLATITUDE,PRMLONGITUDE) "
                                     "VALUES (:ESTID,:PRMID,:PRMNOMEESTACAO,:PRMLATITUDE,:PRMLONGITUDE) "));
    // PRMID is the one parameter not set here; it is declared as the id field, and its value is
    // read back after the insert to link the constants to the station.
    q.setIdField(QStringLiteral("PRMID"));
    q.setPostTries(5);
    q.SetParam(QStringLiteral("ESTID"), e.estid);
    q.SetParam(QStringLiteral("PRMNOMEESTACAO"), e.nome);
    q.SetParam(QStringLiteral("PRMLATITUDE"), e.lat);
    q.SetParam(QStringLiteral("PRMLONGITUDE"), e.lon);
    q.ExecSQL();
    return q.Parameters().ParamByName(QStringLiteral("PRMID")).Value.toInt();
}

// Copies the results; the names of the constants that could not be written.
QStringList copiaConstantes(TADOConnectionZV& c, int anmid, int prmid)
{
    // The inner join supplies the name used to report a failure; a result whose number has no row
    // in the name table is not copied.
    TADOQueryZv r(&c, QStringLiteral("SELECT RAMAMPLITUDE,RAMFASE,RAMCONSTANTE,NCMNOME FROM RESULANALISEMARE R, "
                                     "NOMECONSTANTEMARE N WHERE R.RAMCONSTANTE=N.NCMNUMERO AND R.ANMID=:ANMID"));
    r.SetParam(QStringLiteral("ANMID"), anmid);
    r.Open();
    TADOQueryZv ins(&c, QStringLiteral("INSERT INTO CONSTANTESDAPREVISAO (PRMID,CDAAMPLITUDE,CDAFASE,NCMNUMERO) "
                                       "VALUES (:PRMID,:CDAAMPLITUDE,:CDAFASE,:NCMNUMERO)"));
    QStringList falhas;
    for (; !r.Eof(); r.Next()) {
        ins.SetParam(QStringLiteral("PRMID"), prmid);
        ins.SetParam(QStringLiteral("CDAAMPLITUDE"), r.Fields(0).Value());
        ins.SetParam(QStringLiteral("CDAFASE"), r.Fields(1).Value());
        ins.SetParam(QStringLiteral("NCMNUMERO"), r.Fields(2).Value());
        // One savepoint per constant: a failed insert leaves it unreleased, its name goes to the
        // list, and the loop carries on. Only database errors are handled so; others end the whole
        // copy.
        corvane::Savepoint sp(c, QStringLiteral("copia_constante"));
        try {
            ins.ExecSQL();
            sp.release();
        } catch (const corvane::DatabaseError&) {
            falhas << r.Fields(3).AsString();
        }
    }
    return falhas;
}

} // namespace

QString CopiaConstantesPrevisao(int anmid, const std::function<bool(const QString&)>& confirma)
{
    TADOConnectionZV& c = ProjectConnection();
    const EstacaoAnalise e = leEstacao(c, anmid);
    const QString pergunta = perguntaVizinha(c, e);
    // Without a callback the question counts as refused. The empty text returned tells the caller
    // that nothing was written.
    if (!pergunta.isEmpty() && !(confirma && confirma(pergunta)))
        return {};
    corvane::Savepoint sp(c, QStringLiteral("copia_previsao"));
    const int prmid = criaEstacao(c, e);
    const QStringList falhas = copiaConstantes(c, anmid, prmid);
    // Released even when some constants failed: the station and the constants that went in are
    // kept, and the message lists the others.
    sp.release();
    if (!falhas.isEmpty())
        return Format(txt("Não foi possível copiar a(s) constante(s): %s"), {falhas.join(QLatin1Char(','))},
                      FormatoPrograma());
    return txt("Cópia concluída com sucesso.");
}

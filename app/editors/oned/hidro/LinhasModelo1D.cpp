/*
 * Keeps a model's condition rows in step with its mesh and counts the results its run has stored.
 * Rows are made by inserting straight from the section table and removed by model, so no section
 * list is held in memory. On a change of mesh the old rows must go before the new ones are laid,
 * since the insertion only adds what is missing and leaves rows of other sections in place.
 */
#include "LinhasModelo1D.h"

#include "ConstrutorForm.h"
#include "ResultLayouts.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TemposResultado.h"

#include <algorithm>
#include <cmath>

void LancaLinhasMalha1D(TADOConnectionZV& conn, int mh1id, int m1did)
{
    // All three inserts share these parameters. Their NOT EXISTS test lets the function run again
    // on the same model without duplicates or loss of values already typed.
    const TParametrosSql p = {{QStringLiteral("MH1ID"), mh1id}, {QStringLiteral("M1DID"), m1did}};
    ExecutaSql(conn,
               QStringLiteral("INSERT INTO CONDINICPRADUN (MH1ID, SE1ID, CIHELEVACAO, CIHVELOCIDADE) "
                              "SELECT :MH1ID, S.SE1ID, 0.0, 0.0 FROM SECAO1D S WHERE S.M1DID = :M1DID AND NOT EXISTS "
                              "(SELECT 1 FROM CONDINICPRADUN C WHERE C.MH1ID = :MH1ID AND C.SE1ID = S.SE1ID)"),
               p);
    ExecutaSql(
        conn,
        QStringLiteral("INSERT INTO FRONTMONTANTEPRADUN (MH1ID, SE1ID, FTMTALUDE, FTMVAZAO) "
                       "SELECT :MH1ID, S.SE1ID, 0.0, 0.0 FROM SECAO1D S WHERE S.M1DID = :M1DID AND S.SE1TIPO = 6 "
                       "AND NOT EXISTS (SELECT 1 FROM FRONTMONTANTEPRADUN F WHERE F.MH1ID = :MH1ID AND "
                       "F.SE1ID = S.SE1ID)"),
        p);
    ExecutaSql(conn,
               QStringLiteral("INSERT INTO FRONTABERTAPRADUN (MH1ID, SE1ID, FTAELEVACAO) "
                              "SELECT :MH1ID, S.SE1ID, 0.0 FROM SECAO1D S WHERE S.M1DID = :M1DID AND S.SE1TIPO = 1 "
                              "AND NOT EXISTS (SELECT 1 FROM FRONTABERTAPRADUN F WHERE F.MH1ID = :MH1ID AND "
                              "F.SE1ID = S.SE1ID)"),
               p);
}

void RemoveLinhasMalha1D(TADOConnectionZV& conn, int mh1id)
{
    // The series first: a series row belongs to its boundary row.
    for (const char* tabela : {"ELEVFRONTABERTAVARIAVELPRADUN", "VAZAOMONTANTEPRADUN", "ESTACAOPRADUN",
                               "CONDINICPRADUN", "FRONTMONTANTEPRADUN", "FRONTABERTAPRADUN"})
        ExecutaSql(conn, QStringLiteral("DELETE FROM %1 WHERE MH1ID = :MH1ID").arg(QLatin1String(tabela)),
                   {{QStringLiteral("MH1ID"), mh1id}});
}

int ContaResultados1D(const QString& pasta, double tempoInicial, double tempoFinal, double passo, double intervalo,
                      std::size_t secoes, QString* problema)
{
    // Fixes the prefix to that of the hydrodynamic files; the counting itself is in the overload
    // below.
    return ContaResultados1D(PrefixoResultado::Hidro1D, pasta, tempoInicial, tempoFinal, passo, intervalo, secoes,
                             problema);
}

int ContaResultados1D(const QString& prefixo, const QString& pasta, double tempoInicial, double tempoFinal,
                      double passo, double intervalo, std::size_t secoes, QString* problema)
{
    // Written as a negated comparison so that NaN is refused too, and the division below never
    // sees a zero step. An interval of 3600 with a step of 60 looks for a file every 60 steps; an
    // interval of 10 with that step rounds to 0 and is raised to 1.
    if (!(passo > 0) || !(intervalo > 0))
        return 0;
    // The times grow by repeated addition, as the run that wrote the files
    // made them.
    const CamposPorPassos r =
        ContaCamposPorPassos(pasta, prefixo, tempoInicial, tempoFinal, passo,
                             std::max(1LL, std::llround(intervalo / passo)), secoes, ItensCampo::Secoes);
    if (problema)
        *problema = r.problema;
    return r.n;
}

/*
 * Supplies the database side of a hydrodynamic model's life: the default column values of a new
 * one, the rows it needs in related tables, the check for other models that use its results, and
 * the SQL text that turns its steps or seconds into time columns. The row-laying and dependency
 * routines share two small helpers that bind named parameters, one counting and one executing. The
 * model's id ties all these rows together, and laying rows is guarded by counts, so tables already
 * filled for a model are left alone.
 */
#include "ModeloHidroRegistro.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "StudyFolders.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <QCoreApplication>
#include <QDir>
#include <stdexcept>

namespace {

// The statement must carry a :MDHID parameter and return its count in the first column; a result
// without rows counts as 0.
int contaLinhas(TADOConnectionZV& conn, const QString& sql, int mdhid)
{
    TADOQueryZv q(&conn, sql);
    q.SetParam(QStringLiteral("MDHID"), mdhid);
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsInteger();
}

// Each pair's name has to match a parameter of the statement, without the colon.
void executa(TADOConnectionZV& conn, const QString& sql, const ValoresColunas& params)
{
    TADOQueryZv q(&conn, sql);
    for (const auto& [nome, valor] : params)
        q.SetParam(nome, valor);
    q.ExecSQL();
}

} // namespace

// Builds the values without touching the database. The start date is hoje at midnight, so a model
// begun on 5 March has second 0 at 00:00 of that day until the date is edited.
ValoresColunas ValoresPadraoModelo(int estid, const QDate& hoje)
{
    return {
        {"ESTID", estid},
        {"MDHESTADOEXECUCAO", "NT"},
        {"MDHCALCINTVISCOSIDADE", 0},
        {"MDHCONDICAOLIMITE", "1"},
        {"MDHCALCULOPERFILVELOCIDADE", "NC"},
        {"MDHNUMPONTOSVERTICAL", 2},
        {"MDHTERMOEQEFI", "1"},
        {"MDHTERMOEQVFI", "1"},
        {"MDHTERMOEQEQF", "2"},
        {"MDHMODOEFI", "N"},
        {"MDHMODOVFI", "N"},
        {"MDHMODOEQF", "O"},
        {"MDHTIPOFRONTEIRAABERTA", "1"},
        {"MDHTIPOFRONTEIRATERRA", "1"},
        {"MDHFRONTEIRAABERTAHOMOGENIA", 0},
        {"MDHMODOVERTICESFRONTEIRATERRA", 0},
        {"MDHCOEFDESFRONTTERRA", 1.0},
        {"MDHMAXDECLIVNORMAL", 1.0},
        {"MDHTERMOEQADV", "Y"},
        {"MDHTERMOEQEDV", "Y"},
        {"MDHTERMOEQBST", "Y"},
        {"MDHTERMOEQSFI", "Y"},
        {"MDHTERMOEQTFI", "Y"},
        {"MDHTERMOEQCOR", "N"},
        {"MDHCONSTANTEVONKARMAN", 0.404},
        {"MDHESCALAFILTROESPACIALX", 1.0},
        {"MDHESCALAFILTROESPACIALY", 1.0},
        {"MDHESCALAFILTROTEMPORAL", 1.0},
        {"MDHESCALAVISCOSITURBULENTA", 1.0},
        {"MDHGEROUBASE", "F"},
        {"MDHCOMABSORCAO", "0"},
        {"MDHPESOPONDVAZAOELEV", 0.25},
        {"MDHPESOPONDELEV", 0.5},
        {"MDHPESOPONDVEL", 0.3333},
        {"MDHMQAACOPLADO", 0},
        {"MDHPERMEABILIDMEIOPOROSO", 0.04},
        {"MDHESPESSURAMEIOPOROSO", 2.0},
        {"MDHESPESSURAMEIOPOROSORUGOSO", 0.5},
        {"MDHESPESSURAZONATRANSICAO", 0.5},
        {"MDHTIPOALAGASECA", "3"},
        {"MDHCOMTOLVIK", "0"},
        {"MDHASSIMETRIATRANSICAO", 0.4},
        {"MDHVELNULAMEIOPOROSORUG", 0},
        {"MDHFATORRUGOSIDADE", 1.0},
        {"MDHINCLUIEFEITOONDAS", 0},
        {"MDHCALIBRADORCELERIADE", 0.0},
        {"MDHVALORLIMITEBATIMETRIA", 0.2},
        {"MDHCOMFILTROMPO", 1},
        {"MDHPESOPONDMPO", 0.5},
        {"MDHNUMVEZFILTRAMPO", 1},
        {"MDHDISTMINADMFA", 1.0},
        {"MDHPOTENCIAFA", 2.0},
        {"MDHUSAFORMFRONTGENERICAANTIGA", 0},
        {"MDHUTILIZAGNMD", 0},
        {"MDHCOMCONDINTERNA", 0},
        {"MDHCOMCONDINTERNAVELOCIDADE", 0},
        {"MDHUTILIZANIVELMEDIOFA", 0},
        {"MDHTIPOTRANSFVALORES", 0},
        {"MDHDATAINICIALMODELO", QDateTime(hoje, QTime(0, 0))},
    };
}

void LancaLinhasModeloNovo(TADOConnectionZV& conn, int mdhid, int malid)
{
    const ValoresColunas ids = {{"MDHID", mdhid}, {"MALID", malid}};
    // The inserts below form one unit under this savepoint. Its release is the last statement, so
    // an exception from any of them leaves the routine before reaching it.
    corvane::Savepoint sp(conn, QStringLiteral("modelo_novo"));
    // Keyed on the model's own rows, not on a filtered view of them: a model
    // whose mesh has no land boundary node would otherwise be laid twice.
    if (contaLinhas(conn, QStringLiteral("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=:MDHID"), mdhid) == 0) {
        // One row for each boundary node of the mesh, joined to the node table for its depth
        // coordinate. The flooding level starts as that coordinate with its sign changed: a node
        // with Z of 5.0 gets -5.0.
        executa(conn,
                QStringLiteral(
                    "INSERT INTO CONDICOESFRONTEIRA (CONID, MALID, NONUMERO, CFRTIPOFRONTEIRA, CFRPOSICAO, "
                    "CFRPOSICAOCONABERTO, MDHID, CFRDEFASAGEM, CFRANGNORMALX, CFRELEVACAOBASE, CFRDECLIVIDADE, "
                    "CFRVAZAO, CFRTEMPORADIACAO, CFRTIPONO, CFRTIPONOABERTO, CFRCOTAALAGAMENTO) "
                    "SELECT F.CONID, F.MALID, F.NONUMERO, F.FROTIPOFRONTEIRA, F.FROPOSICAO, F.FROPOSICAOCONABERTO, "
                    ":MDHID, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0, -N.NOCOORDENADAZ "
                    "FROM FRONTEIRA F INNER JOIN [NO] N ON F.MALID = N.MALID AND F.NONUMERO = N.NONUMERO "
                    "WHERE F.MALID = :MALID"),
                ids);
        // Unlike the boundary rows, these cover every node of the mesh, all starting from zero
        // elevation and velocity. A mesh of 500 nodes with 80 on the boundary gives 500 rows here.
        executa(conn,
                QStringLiteral("INSERT INTO CONDICAOINICIAL (MDHID, MALID, NONUMERO, CDIELEVACAO, CDIU, CDIV) "
                               "SELECT :MDHID, MALID, NONUMERO, 0.0, 0.0, 0.0 FROM [NO] WHERE MALID = :MALID"),
                ids);
    }
    if (contaLinhas(conn, QStringLiteral("SELECT COUNT(*) FROM VENTO WHERE MDHID=:MDHID"), mdhid) == 0)
        executa(conn,
                QStringLiteral("INSERT INTO VENTO (VENID, MDHID, VENTIPODISTGERAL, VENTIPODISTESPECIFICO, "
                               "VENTIPODIRECAOESPECIFICO, VENTIPODIRECAOGERAL, VENPOTENCIA, VENDISTMINIMA, "
                               "VENPARAMETROCWESPECIFICO, VENPARAMETROCWGERAL) "
                               "VALUES (:VENID, :MDHID, 0, 14, 1, 1, 2.0, 1.0, 1.0, 1.0)"),
                {{"VENID", static_cast<qint64>(NewClockId())}, {"MDHID", mdhid}});
    // Each of the three flux types is counted by itself, so a model that has just type 2 receives
    // types 1 and 3 and keeps its own row unchanged.
    for (int tipo = 1; tipo <= 3; ++tipo) {
        TADOQueryZv q(&conn,
                      QStringLiteral("SELECT COUNT(*) FROM FLUXOSPORAREA WHERE MDHID=:MDHID AND FLUTIPO=:FLUTIPO"));
        q.SetParam(QStringLiteral("MDHID"), mdhid);
        q.SetParam(QStringLiteral("FLUTIPO"), tipo);
        q.Open();
        if (!q.Eof() && q.Fields(0).AsInteger() > 0)
            continue;
        executa(conn,
                QStringLiteral("INSERT INTO FLUXOSPORAREA (FLUID, MDHID, FLUTIPO, FLUTIPODISTGERAL, "
                               "FLUTIPODISTESPECIFICO, FLUPOTENCIA, FLUDISTMINIMA) "
                               "VALUES (:FLUID, :MDHID, :FLUTIPO, 0, 14, 2, 1)"),
                {{"FLUID", static_cast<qint64>(NewClockId())}, {"MDHID", mdhid}, {"FLUTIPO", tipo}});
    }
    sp.release();
}

// Returns an empty text when nothing depends on the model, otherwise the refusal message with one
// line per kind found. Two rows of type 0 and one of type 20 give a line with 2 and a line with 1;
// kinds with no rows are left out.
QString ModelosDependentes(TADOConnectionZV& conn, int mdhid)
{
    struct Contagem {
        const char* sql;
        const char* texto;
    };
    // The three conditions on MT2TIPOMODELO (0, above 0 except 20, and 20) do not overlap, so no
    // transport model is counted under two headings. The texts are only marked for translation
    // here and translated when a line is built.
    static const Contagem contagens[] = {
        {"SELECT COUNT(*) FROM MODELOTRANSPORTE2DH WHERE MDHID=:MDHID AND MT2TIPOMODELO=0",
         QT_TRANSLATE_NOOP("Corvane", "%d Modelo(s) de Transporte Euleriano")},
        {"SELECT COUNT(*) FROM MODELOTRANSPORTE2DH WHERE MDHID=:MDHID AND MT2TIPOMODELO>0 AND MT2TIPOMODELO<>20",
         QT_TRANSLATE_NOOP("Corvane", "%d Modelo(s) de Qualidade de Água")},
        {"SELECT COUNT(*) FROM MODELOLAGRANGEANO WHERE MDHID=:MDHID",
         QT_TRANSLATE_NOOP("Corvane", "%d Modelo(s) de Transporte Lagrangeano")},
        {"SELECT COUNT(*) FROM MODELOSEDIMENTO WHERE MDHID=:MDHID",
         QT_TRANSLATE_NOOP("Corvane", "%d Modelo(s) de Sedimento Não Coesivos")},
        {"SELECT COUNT(*) FROM MODELOTRANSPORTE2DH WHERE MDHID=:MDHID AND MT2TIPOMODELO=20",
         QT_TRANSLATE_NOOP("Corvane", "%d Modelo(s) de Sedimento Coesivos")},
    };
    QString linhas;
    for (const Contagem& c : contagens)
        if (const int n = contaLinhas(conn, QString::fromLatin1(c.sql), mdhid); n > 0)
            linhas += Format(traduz(c.texto), {n}) + QLatin1Char('\r');
    if (linhas.isEmpty())
        return {};
    return traduz("O modelo não pode ser removido pois existe(m) modelo(s) usando os seus resultados: ") +
           QLatin1Char('\r') + linhas;
}

QString DiretorioPadrao(int mdhid)
{
    return QStringLiteral("MH") + QString::number(mdhid);
}

// Converts a step number counted from 1 into seconds, then passes that expression on to
// ColunasTempo. With an interval of 600 and an initial time of 1200, step 1 is 1200 and step 3 is
// 2 * 600 + 1200 = 2400. The argument intervalo is the name of a model column, not a number.
QString ColunasTempoSerie(const QString& passo, const QString& intervalo, const QString& mdhid)
{
    const QString modelo = QStringLiteral("FROM MODELOHIDRODINAMICO M WHERE M.MDHID = %1").arg(mdhid);
    // The outer parentheses keep the sum whole when ColunasTempo divides it; without them the
    // division would apply to the last term alone.
    return ColunasTempo(QStringLiteral("((%1 - 1) * (SELECT M.%2 %3) + (SELECT M.MDHTEMPOINICIALSIMULACAO %3))")
                            .arg(passo, intervalo, modelo),
                        mdhid);
}

// Takes t as an SQL expression in seconds and repeats it in four columns. A value of 5400 gives
// 1.5 hours and 0.0625 days, and on a model starting at 00:00 the date text reads 01:30 of that
// day. The decimal divisors keep SQLite from dividing integers, which would turn 1.5 hours into 1.
QString ColunasTempo(const QString& t, const QString& mdhid)
{
    const QString modelo = QStringLiteral("FROM MODELOHIDRODINAMICO M WHERE M.MDHID = %1").arg(mdhid);
    // Both texts go in through one arg call, which replaces the markers in a single pass, so a
    // percent sign inside t is not taken for another marker. The strftime and printf codes survive
    // because no digit follows their percent signs.
    return QStringLiteral(
               "%1 AS TEMPO, %1 / 3600.0 AS TEMPOHORAS, %1 / 86400.0 AS TEMPODIAS, (SELECT "
               "strftime('%d/%m/%Y %H:%M', M.MDHDATAINICIALMODELO, printf('%f seconds', %1)) %2) AS "
               "TEMPODATA")
        .arg(t, modelo);
}

/*
 * Decides what a model's run state permits and moves that state in the base. The plain functions
 * map a state or a number of vertical points to texts, list items or a yes/no. The others write
 * state columns: a verified model falls back to not run, a model and those it carries are marked
 * for debugging, and runs left behind become interrupted, after the records of live runs have been
 * consulted.
 */
#include "EstadoModelo.h"

#include "ConstrutorForm.h"
#include "EstadosExecucao.h"
#include "ExecucoesNaBase.h"
#include "ExecucoesVivas.h"
#include "ModelosCarregados.h"
#include "RunState.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <QCoreApplication>

namespace {
// Runs `sql` with the model key :MDHID and the run state :ESTADO bound
// where the statement names them.
int executa(TADOConnectionZV& conn, const QString& sql, int mdhid, const QString& estado = {})
{
    TADOQueryZv q(&conn, sql);
    q.SetParamIfExists(QStringLiteral("MDHID"), mdhid);
    q.SetParamIfExists(QStringLiteral("ESTADO"), estado);
    return q.ExecSQL();
}
} // namespace

QString TextoEstadoExecucao(const QString& codigo)
{
    const char* texto = TextoOriginalEstado(codigo);
    return texto ? traduz(texto) : QString();
}

bool PodeContinuarExecucao(const QString& estado, int temposGuardados)
{
    return temposGuardados > 0 && EstadoTemResultados(estado);
}

bool PodeEditar(const QString& estado, bool executando, bool inserindo, bool vazio)
{
    // The lock concerns existing records: inserindo or vazio opens the pages whatever the state,
    // even with executando set.
    const bool livre = estado == kEstadoNaoExecutado || estado == kEstadoVerificado || estado == kEstadoDebug;
    return (livre && !executando) || inserindo || vazio;
}

QStringList ItensNivelGrafico(int n)
{
    QStringList itens;
    if (n < 1)
        return itens;
    // The surface item comes first and the numbers stop at n-1, so n items result: n = 1 gives the
    // surface alone, n = 4 gives it plus 1, 2 and 3.
    itens << traduz("Superfície");
    for (int i = 1; i < n; ++i)
        itens << QString::number(i);
    return itens;
}

QString PerfilPorPontosVerticais(int n)
{
    // The change comes between 4 points (NC) and 5 (MA).
    return n > 4 ? QStringLiteral("MA") : QStringLiteral("NC");
}

bool InvalidaVerificacaoGravada(TADOConnectionZV& conn, int mdhid, int mgoid)
{
    // The old state in the WHERE clause makes test and change one statement: a model in another
    // state matches no row, keeps its state, and nothing is propagated.
    TADOQueryZv q(&conn, QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO=:NOVO, MDHGEROUBASE='F' "
                                        "WHERE MDHID=:MDHID AND MDHESTADOEXECUCAO=:ANTIGO"));
    q.SetParam(QStringLiteral("NOVO"), QString(kEstadoNaoExecutado));
    q.SetParam(QStringLiteral("ANTIGO"), QString(kEstadoVerificado));
    q.SetParam(QStringLiteral("MDHID"), mdhid);
    if (q.ExecSQL() == 0)
        return false;
    PropagaEstadoExecucao(mdhid, kEstadoNaoExecutado, mgoid,
                          {{TModelos::Kelvradinamico, static_cast<uint32_t>(mdhid)}});
    return true;
}

void MarcaDebug(TADOConnectionZV& conn, int mdhid)
{
    executa(conn, QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO=:ESTADO WHERE MDHID=:MDHID"), mdhid,
            kEstadoDebug);
    GravaEstadoCarregados(conn, ModelosMarcadosDebug(conn, mdhid), kEstadoDebug);
}

void MarcaExecucoesInterrompidas(TADOConnectionZV& conn, const char* tabela, const char* coluna)
{
    // A live run of another instance may carry any model (its coupled ones
    // too): while one goes on, no "EX" is taken for a run left behind.
    MarcaExecucoesInterrompidas(conn, tabela, coluna, nullptr);
}

void MarcaExecucoesInterrompidas(TADOConnectionZV& conn, const char* tabela, const char* coluna, const char* chave)
{
    // This test precedes the exclusion list because that list knows just this process's runs.
    if (OutraInstanciaExecutando(conn))
        return;
    // This process's runs: those its threads hold and those it recorded in
    // the base (a run whose window shows again).
    QList<int> vivas;
    if (chave) {
        vivas = ChavesVivas(QLatin1String(tabela));
        // A run may be both held by a thread and recorded in the base, so its key is added once.
        for (int k : ChavesReservadas(conn, QLatin1String(tabela)))
            if (!vivas.contains(k))
                vivas << k;
    }
    QString sql =
        QStringLiteral("UPDATE %1 SET %2=:NOVO WHERE %2=:ANTIGO").arg(QLatin1String(tabela), QLatin1String(coluna));
    TParametrosSql valores = {{QStringLiteral("NOVO"), QString(kEstadoInterrompido)},
                              {QStringLiteral("ANTIGO"), QString(kEstadoExecutando)}};
    // Each live key gets its own bound parameter: keys 7 and 9 add "NOT IN (:K0,:K1)" with K0 = 7
    // and K1 = 9. With no live key the clause is left out and the state alone selects the rows.
    if (!vivas.isEmpty()) {
        QStringList marcas;
        for (int i = 0; i < vivas.size(); ++i) {
            marcas << QStringLiteral(":K%1").arg(i);
            valores.emplace_back(QStringLiteral("K%1").arg(i), vivas[i]);
        }
        sql += QStringLiteral(" AND %1 NOT IN (%2)").arg(QLatin1String(chave), marcas.join(QLatin1Char(',')));
    }
    ExecutaSql(conn, sql, valores);
}

void MarcaExecucoesInterrompidas(TADOConnectionZV& conn)
{
    MarcaExecucoesInterrompidas(conn, "MODELOHIDRODINAMICO", "MDHESTADOEXECUCAO");
}

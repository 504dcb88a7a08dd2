/*
 * Writes a run state to the model rows tied to one hydrodynamic model and, if asked, to one wave
 * model. PropagaEstadoExecucao goes through kTables in order, building one UPDATE per table, and
 * then does the same for the 1D models coupled through ACOPLAMENTO1D. The caller's exceptions
 * narrow the updates by key. For the "VE" state it also removes result files, or collects their
 * folders for the caller, and rows still at "NT" keep their state.
 */
#include "RunState.h"

#include "EstadosExecucao.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

namespace {

// The first entry of the kind wins. 0 stands for no exclusion, so a row whose key is 0 cannot be
// excluded.
qint64 excluded(const TExcecoes& excecoes, TModelos kind)
{
    for (const TExcecao& e : excecoes)
        if (e.modelo == kind)
            return e.chaveExcluida;
    return 0;
}

// selectedBy is the column compared with the ID passed in: the table's own key, or a column that
// refers to the hydrodynamic model. These names are pasted into the SQL text, so they must remain
// fixed identifiers and never come from input.
struct ModelTable {
    TModelos kind;
    const char* table;
    const char* key;
    const char* folder;
    const char* state;
    const char* selectedBy;
};

// In the order the states are written.
const ModelTable kTables[] = {
    {TModelos::Kelvradinamico, "MODELOHIDRODINAMICO", "MDHID", "MDHDIRETORIO", "MDHESTADOEXECUCAO", "MDHID"},
    {TModelos::ModTranspEuleriano, "MODELOTRANSPORTE2DH", "MT2ID", "MT2DIRETORIO", "MT2ESTADOEXECUCAO", "MDHID"},
    {TModelos::Driftan, "MODELOLAGRANGEANO", "MTLID", "MTLDIRETORIO", "MTLESTADOEXECUCAO", "MDHID"},
    {TModelos::TolvikmentoNaoCoesivo, "MODELOSEDIMENTO", "MSDID", "MSDDIRETORIO", "MSDESTADOEXECUCAO", "MDHID"},
    {TModelos::ModGeracaoOnda, "MODGERACAOONDA", "MGOID", "MGODIRETORIO", "MGOESTADOEXECUCAO", "MGOID"},
};

QString q(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

void PropagaEstadoExecucao(int mdhid, const QString& estado, std::optional<int> mgoid, const TExcecoes& excecoes,
                           QStringList* pastasAdiadas)
{
    // With a list given, folders are only noted and deleting their files is left to the caller;
    // without one the files go at once, before the UPDATE of their table runs.
    const auto removeArquivos = [pastasAdiadas](const QString& pasta) {
        if (pastasAdiadas)
            pastasAdiadas->append(pasta);
        else
            corvane::deleteResultFiles(pasta);
    };
    const bool verified = estado == kEstadoVerificado;
    // "VE" says a model was checked: only a model that was checked or ran
    // before takes it; one never checked stays "NT" (its results go all the
    // same).
    const auto soVerificados = [verified](const char* coluna) {
        // This condition brings the parameter :NT into the statement only for "VE", so each
        // command that uses it must bind NT under the same test.
        return verified ? QStringLiteral(" AND %1<>:NT").arg(q(coluna)) : QString();
    };
    TADOQueryZv query(&ProjectConnection());

    for (const ModelTable& t : kTables) {
        const bool byWaveModel = t.kind == TModelos::ModGeracaoOnda;
        // The wave model is selected by its own key and cannot be found from mdhid, so it is left
        // alone unless the caller names it.
        if (byWaveModel && !mgoid)
            continue;
        const qint64 v = byWaveModel ? *mgoid : mdhid;
        const qint64 e = excluded(excecoes, t.kind);
        const bool selectedByKey = q(t.selectedBy) == q(t.key);
        // Here the selected row is itself the excluded one, so neither its state nor its files are
        // touched. With mdhid 7 and key 7 excluded for the first table, that table is skipped; a
        // table selected through MDHID still runs and leaves the excluded key out of its UPDATE.
        if (selectedByKey && e != 0 && v == e)
            continue;

        // Only "VE" removes results; every other state is written with the files left in place.
        if (verified) {
            query.Close();
            query.setSQLText(
                QStringLiteral("SELECT %1 FROM %2 WHERE %3=:V").arg(q(t.folder), q(t.table), q(t.selectedBy)));
            query.SetParam(QStringLiteral("V"), v);
            query.Open();
            for (query.First(); !query.Eof(); query.Next())
                removeArquivos(query.Fields(0).AsString());
            query.Close();
        }

        // The names come from the table above; every value is bound.
        TADOQueryZv comando(
            &ProjectConnection(),
            QStringLiteral("UPDATE %1 SET %2=:ESTADO WHERE %3=:V%4%5")
                .arg(q(t.table), q(t.state), q(t.selectedBy),
                     e != 0 ? QStringLiteral(" AND %1<>:E").arg(q(t.key)) : QString(), soVerificados(t.state)));
        // With "VE" and an excluded key, the second table's statement ends in WHERE MDHID=:V AND
        // MT2ID<>:E AND MT2ESTADOEXECUCAO<>:NT. E and NT are bound only when their clause is
        // present.
        comando.SetParam(QStringLiteral("ESTADO"), estado);
        comando.SetParam(QStringLiteral("V"), v);
        if (e != 0)
            comando.SetParam(QStringLiteral("E"), e);
        if (verified)
            comando.SetParam(QStringLiteral("NT"), QString(kEstadoNaoExecutado));
        comando.ExecSQL();
    }

    // The 1D hydrodynamic models coupled to this model.
    query.Close();
    // The coupling table links the two kinds of model. A 1D model coupled more than once comes
    // back more than once, and repeating its update changes nothing further.
    query.setSQLText(
        QStringLiteral("SELECT PRADUNIRETORIO,M.MH1ID FROM ACOPLAMENTO1D A,KELVRA1D M WHERE "
                       "A.MDHID=:MDHID AND A.MH1ID=M.MH1ID"));
    query.SetParam(QStringLiteral("MDHID"), mdhid);
    query.Open();
    const qint64 e1d = excluded(excecoes, TModelos::Kelvradinamico1D);
    for (query.First(); !query.Eof(); query.Next()) {
        // Each row gets a command of its own because query is still being read by this loop.
        TADOQueryZv comando(&ProjectConnection(),
                            QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO=:ESTADO WHERE MH1ID=:MH1ID") +
                                (e1d != 0 ? QStringLiteral(" AND MH1ID<>:E") : QString()) +
                                soVerificados("MH1ESTADOEXECUCAO"));
        comando.SetParam(QStringLiteral("ESTADO"), estado);
        // Fields follow the order of the SELECT: 0 is the folder, 1 the key.
        comando.SetParam(QStringLiteral("MH1ID"), query.Fields(1).AsInteger());
        if (e1d != 0)
            comando.SetParam(QStringLiteral("E"), e1d);
        if (verified)
            comando.SetParam(QStringLiteral("NT"), QString(kEstadoNaoExecutado));
        comando.ExecSQL();
        if (verified)
            removeArquivos(query.Fields(0).AsString());
    }
    query.Close();
}
